/*
 * Builds the rows of a design table. Each public constructor goes through one helper that fills
 * name, kind, text, rectangle and parent, then sets the one field its kind adds: font, input mode,
 * event handler or combo items. Every other field keeps its ControlDesign default.
 */
#include "toolkit/design.h"

namespace orvandel {

namespace {
// Every row starts here. Font, event, mode, items and selected keep their defaults: the window
// font, no handler, Normal, no items and -1.
ControlDesign control(const QString& name, Kind kind, const QString& text, QRect rect,
                      const QString& parent)
{
    ControlDesign c;
    c.name = name;
    c.kind = kind;
    c.text = text;
    c.rect = rect;
    c.parent = parent;
    return c;
}

// Edit boxes carry no caption, so their text stays empty; the input mode is the only thing that
// tells the four edit-box rows apart.
ControlDesign editBox(const QString& name, QRect rect, InputMode mode, const QString& parent)
{
    ControlDesign c = control(name, Kind::EditBox, {}, rect, parent);
    c.mode = mode;
    return c;
}
} // namespace

ControlDesign titleLabel(const QString& name, const QString& caption, QRect rect,
                         const QString& parent)
{
    ControlDesign c = control(name, Kind::Label, caption, rect, parent);
    // kTitleFont is 12 px bold, while fragment keeps pixel size 0, the window's default font.
    c.font = kTitleFont;
    return c;
}

ControlDesign fragment(const QString& name, const QString& caption, QRect rect,
                       const QString& parent)
{
    return control(name, Kind::Label, caption, rect, parent);
}

ControlDesign inputBox(const QString& name, QRect rect, const QString& parent)
{
    return editBox(name, rect, InputMode::Normal, parent);
}

ControlDesign digitsBox(const QString& name, QRect rect, const QString& parent)
{
    return editBox(name, rect, InputMode::DigitsOnly, parent);
}

ControlDesign integerBox(const QString& name, QRect rect, const QString& parent)
{
    return editBox(name, rect, InputMode::Integer, parent);
}

ControlDesign outputBox(const QString& name, const QString& group, QRect rect)
{
    // The group is passed as the parent, so an output box always sits inside a group box.
    return editBox(name, rect, InputMode::ReadOnly, group);
}

ControlDesign pushButton(const QString& name, const QString& caption, QRect rect,
                         Handler onClick, const QString& parent)
{
    ControlDesign c = control(name, Kind::Button, caption, rect, parent);
    c.event = std::move(onClick);
    return c;
}

ControlDesign groupBox(const QString& name, const QString& caption, QRect rect)
{
    // Group boxes and pictures take no parent, so they always sit on the window itself.
    return control(name, Kind::GroupBox, caption, rect, {});
}

ControlDesign comboBox(const QString& name, const QStringList& items, int selected,
                       QRect rect, const QString& parent)
{
    ControlDesign c = control(name, Kind::ComboBox, {}, rect, parent);
    c.items = items;
    c.selected = selected;
    return c;
}

ControlDesign timer(const QString& name, Handler onTick)
{
    // A timer has an empty caption and a null rectangle; only its name and tick handler matter.
    ControlDesign c = control(name, Kind::Timer, {}, {}, {});
    c.event = std::move(onTick);
    return c;
}

ControlDesign picture(const QString& name, const QString& resource, QRect rect)
{
    // The resource path travels in the text field.
    return control(name, Kind::Picture, resource, rect, {});
}

} // namespace orvandel

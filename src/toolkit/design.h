#pragma once

// A window's design: one row per control, the way the page tables read
// (name, kind, caption or initial text, rectangle, font, event). The builder
// in window.h turns a design into live widgets; pages are these tables plus
// a few short handlers.

#include <QHash>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace orvandel {

class Window;
struct WindowDesign;

// Handlers get the window whose control fired; all state lives in its controls.
using Handler = std::function<void(Window&)>;
using PageFactory = WindowDesign (*)();

enum class Kind { Label, EditBox, Button, GroupBox, ComboBox, Timer, Picture };

enum class InputMode {
    Normal,
    ReadOnly,   // output boxes: the program writes, the user selects and copies
    DigitsOnly, // typed printable characters other than digits and '-' are refused; digits stored as 0-9
    Integer,    // digits-only, normalised to a 32-bit integer when focus leaves
};

struct FontStyle {
    int pixelSize = 0; // 0: the window's default font
    bool bold = false;
};
inline constexpr FontStyle kDefaultFont{};
inline constexpr FontStyle kTitleFont{12, true};

struct ControlDesign {
    QString name;
    Kind kind = Kind::Label;
    QString text; // caption, initial text, or picture resource path
    QRect rect;   // relative to the client area, or to `parent`
    FontStyle font{};
    Handler event{}; // button click or timer tick
    QString parent{}; // group box holding the control; empty: the window
    InputMode mode = InputMode::Normal;
    QStringList items{}; // combo box items
    int selected = -1;   // combo box starting item; -1: nothing picked
};

// A leaf of the page menu; a null page shows the entry disabled.
struct MenuEntry {
    QStringList path;
    PageFactory page = nullptr;
};

struct WindowDesign {
    QString title;
    QSize outerSize; // outer size of a Windows frame, menu bar included
    std::vector<ControlDesign> controls;
    Handler onCreated{}; // runs once the controls exist, before the window shows
    bool draggableByClientArea = false;
    std::vector<MenuEntry> menu{};
    // What each input box holds, in the user's words: its tooltip and the
    // description a screen reader gives.
    QHash<QString, QString> hints{};
};

// Row constructors, so a design table reads like the page's control table.
ControlDesign titleLabel(const QString& name, const QString& caption, QRect rect,
                         const QString& parent = {});
ControlDesign fragment(const QString& name, const QString& caption, QRect rect,
                       const QString& parent = {});
ControlDesign inputBox(const QString& name, QRect rect, const QString& parent = {});
ControlDesign digitsBox(const QString& name, QRect rect, const QString& parent = {});
ControlDesign integerBox(const QString& name, QRect rect, const QString& parent = {});
ControlDesign outputBox(const QString& name, const QString& group, QRect rect);
ControlDesign pushButton(const QString& name, const QString& caption, QRect rect,
                         Handler onClick, const QString& parent = {});
ControlDesign groupBox(const QString& name, const QString& caption, QRect rect);
ControlDesign comboBox(const QString& name, const QStringList& items, int selected,
                       QRect rect, const QString& parent = {});
ControlDesign timer(const QString& name, Handler onTick);
ControlDesign picture(const QString& name, const QString& resource, QRect rect);

// The caption every output group box carries.
inline const QString kOutputGroupCaption = QStringLiteral("语句输出");

} // namespace orvandel

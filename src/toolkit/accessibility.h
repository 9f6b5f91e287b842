#pragma once

// What assistive technology (a screen reader over AT-SPI) is told about the
// controls, where Qt's own accessible interfaces say something other than
// what the screen shows:
// - a label with no caption shows nothing, so it is not exposed as showing;
// - a drop-down list keeps the name it was given (its row and role), with
//   the picked item as its value (or "未选择" while none is picked), where
//   Qt would name it by the item;
// - a read-only edit box (an output box) can be read, selected and copied,
//   but is neither editable nor writable through the accessibility
//   interfaces;
// - events about the controls of a window that is not shown are held back,
//   so a screen reader meets them only once they show.

#include <QString>

class QLabel;
class QWidget;

namespace orvandel {

class Window;

// Installs the interfaces above for every control created afterwards. Once
// is enough; later calls do nothing.
void installAccessibleInterfaces();

// Tells assistive technology that a label's caption went from blank to
// shown or back, which changes whether it is exposed as showing. (Qt itself
// announces the new name.)
void announceBlankness(QLabel* label, bool wasBlank);

// Has a screen reader read the focused control afresh after its caption or
// its picked item changed: Orca 43 says nothing of such a change on Qt 6.4
// (a name change arrives without the name, a label's is ignored, a list's
// pick is not looked up). The focus moves to the silent client area around
// the control and back, which Orca reads as a new focus. Does nothing for a
// control without the focus.
void presentAfresh(QWidget* control);

// Gives the keyboard focus to a control that takes none otherwise, such as a
// label whose caption keeps changing: screen readers present the changes of
// the focused control as they happen.
void focusForScreenReaders(Window& window, const QString& control);

} // namespace orvandel

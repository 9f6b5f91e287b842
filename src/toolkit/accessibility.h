#pragma once

// What assistive technology (a screen reader over AT-SPI) is told about the
// controls, where Qt's own accessible interfaces say something other than
// what the screen shows:
// - a label with no caption shows nothing, so it is not exposed as showing;
// - a drop-down list keeps the name it was given (its row and role), with
//   the picked item as its value, where Qt would name it by the item;
// - a read-only edit box (an output box) can be read, selected and copied,
//   but is neither editable nor writable through the accessibility
//   interfaces.

#include <QString>

class QLabel;

namespace orvandel {

class Window;

// Installs the interfaces above for every control created afterwards. Once
// is enough; later calls do nothing.
void installAccessibleInterfaces();

// Tells assistive technology that a label's caption went from blank to
// shown or back, which changes whether it is exposed as showing. (Qt itself
// announces the new name.)
void announceBlankness(QLabel* label, bool wasBlank);

// Gives the keyboard focus to a control that takes none otherwise, such as a
// label whose caption keeps changing: screen readers present the changes of
// the focused control as they happen.
void focusForScreenReaders(Window& window, const QString& control);

} // namespace orvandel

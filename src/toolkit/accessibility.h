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

class QLabel;

namespace orvandel {

// Installs the interfaces above for every control created afterwards. Once
// is enough; later calls do nothing.
void installAccessibleInterfaces();

// Tells assistive technology that a label's caption went from blank to
// shown or back, which changes whether it is exposed as showing. (Qt itself
// announces the new name.)
void announceBlankness(QLabel* label, bool wasBlank);

} // namespace orvandel

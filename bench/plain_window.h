#pragma once

// The benchmark's anchor for opening a page: a plain Qt window with the same
// controls as the page's design (the same kinds, rectangles, captions, items
// and fonts), built by plain code with none of Orvandel's work on top: no
// caption fitting, no rows, no names or descriptions for screen readers, no
// input modes. Opened and shown as a page is, what it costs is what Qt
// itself needs to create and show those controls.

#include "toolkit/design.h"

class QWidget;

namespace orvandel::bench {

// A new top-level window, not yet shown, as large as a page built from
// `design` would be.
QWidget* buildPlainWindow(const WindowDesign& design);

// Opens it as a page is opened from the menu: modal for every other window,
// centred, deleted on close; returns once it is closed.
void openPlainWindowModal(const WindowDesign& design);

} // namespace orvandel::bench

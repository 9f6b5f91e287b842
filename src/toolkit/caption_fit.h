#pragma once

// Keeps every caption readable inside its designed rectangle, whatever the
// font and scale: the rectangles never move; a caption that would not fit
// the part of its rectangle that shows is drawn smaller (never below 8 px)
// or aligned where the rectangle shows it.

#include <QRect>
#include <QRectF>
#include <QString>

class QFont;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QWidget;

namespace orvandel {

inline constexpr int kSmallestCaptionPixels = 8;

// Where the glyphs of `text` land when drawn into `box` with `flags`
// (alignment, and Qt::TextWrapAnywhere for a wrapping button caption), as
// QPainter::drawText lays them out; null for a caption with no glyphs.
QRectF captionInk(const QFont& font, const QString& text, const QRectF& box, int flags);

// The part of a control's rectangle that is not outside its window's client
// area nor under a box, button, list or picture stacked above it, in the
// control's own coordinates.
QRect shownPart(const QWidget* control);

// Fit one caption, starting from the size it was designed with; run again
// whenever the caption changes.
void fitCaption(QLabel* label);
void fitCaption(QPushButton* button);
// A group box sticking out of its window draws its title where it shows.
void fitCaption(QGroupBox* group);

// A menu bar keeps its designed height: where a font's menu titles would
// not fit it (they would go into an overflow menu), they get smaller.
void fitMenuBar(QMenuBar* bar);

// Fits every label, button and group box caption inside `client`.
void fitCaptions(QWidget* client);

// Fits the caption of a label or button after its text changed.
void refitCaption(QWidget* control);

} // namespace orvandel

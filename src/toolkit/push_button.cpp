/*
 * Paints the button as Qt does when its caption fits inside the rectangle inset 3 px sideways and
 * 2 px vertically; otherwise it draws the bare button and then the caption wrapped at any
 * character within that inset.
 */
#include "toolkit/push_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace orvandel {

void PushButton::paintEvent(QPaintEvent* event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect textArea = rect().adjusted(3, 2, -3, -2);
    if (fontMetrics().horizontalAdvance(text()) <= textArea.width()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    // With the text cleared the style draws only the frame, so the wrapped caption drawn next is
    // not overlaid on a one-line copy.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::ButtonText));
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextWrapAnywhere, text());
}

} // namespace orvandel

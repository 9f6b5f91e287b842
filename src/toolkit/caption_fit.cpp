#include "toolkit/caption_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace orvandel {

namespace {

constexpr char kDesignedPixels[] = "designedPixelSize";

QWidget* clientAreaOf(const QWidget* control)
{
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
        if (w->objectName() == QLatin1String("clientArea"))
            return w;
    }
    return nullptr;
}

// Widgets that hide what lies under them; labels and group boxes are
// transparent apart from their text.
bool hidesWhatIsUnder(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w)
        || qobject_cast<const QComboBox*>(w))
        return true;
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && !label->pixmap().isNull();
}

// The child of `ancestor` that `w` lies in.
const QObject* branchUnder(const QObject* ancestor, const QWidget* w)
{
    const QObject* o = w;
    while (o && o->parent() != ancestor)
        o = o->parent();
    return o;
}

// Later siblings paint over earlier ones; raise() moves a widget last.
bool stackedAbove(const QWidget* upper, const QWidget* lower)
{
    for (const QObject* ancestor = lower->parent(); ancestor; ancestor = ancestor->parent()) {
        const QObject* upperBranch = branchUnder(ancestor, upper);
        if (!upperBranch)
            continue;
        const QObject* lowerBranch = branchUnder(ancestor, lower);
        if (upperBranch == lowerBranch)
            return false; // one holds the other
        const QObjectList& children = ancestor->children();
        return children.indexOf(upperBranch) > children.indexOf(lowerBranch);
    }
    return false;
}

// What is left of `shown` beside `cover`: the largest of the four sides.
QRect besideCover(const QRect& shown, const QRect& cover)
{
    const std::array<QRect, 4> sides{
        QRect(QPoint(shown.left(), shown.top()), QPoint(cover.left() - 1, shown.bottom())),
        QRect(QPoint(cover.right() + 1, shown.top()), QPoint(shown.right(), shown.bottom())),
        QRect(QPoint(shown.left(), shown.top()), QPoint(shown.right(), cover.top() - 1)),
        QRect(QPoint(shown.left(), cover.bottom() + 1), QPoint(shown.right(), shown.bottom())),
    };
    QRect best;
    for (const QRect& side : sides) {
        const QRect part = side.intersected(shown);
        if (!part.isEmpty() && qint64(part.width()) * part.height() > qint64(best.width()) * best.height())
            best = part;
    }
    return best;
}

// The control's rectangle inside its window's client area and each holder.
QRect insideHolders(const QWidget* control)
{
    QRect shown = control->rect();
    const QWidget* client = clientAreaOf(control);
    for (const QWidget* holder = control->parentWidget(); holder; holder = holder->parentWidget()) {
        shown &= QRect(control->mapFrom(holder, QPoint(0, 0)), holder->size());
        if (holder == client)
            break;
    }
    return shown;
}

bool isShownControl(const QWidget* w, const QWidget* client)
{
    return !w->isHidden() && (!client || w->isVisibleTo(client));
}

QFont withPixels(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

int designedPixels(QWidget* control)
{
    const QVariant stored = control->property(kDesignedPixels);
    if (stored.isValid())
        return stored.toInt();
    const int pixels = control->font().pixelSize() > 0 ? control->font().pixelSize() : 12;
    control->setProperty(kDesignedPixels, pixels);
    return pixels;
}

bool holds(const QRectF& area, const QRectF& ink)
{
    constexpr qreal slack = 0.01; // rounding in the font engine
    return ink.isNull() || area.adjusted(-slack, -slack, slack, slack).contains(ink);
}

// The text area PushButton draws a wrapping caption into.
QRect buttonTextArea(const QPushButton* button)
{
    return button->rect().adjusted(3, 2, -3, -2);
}

// The caption of a button wraps only when one line is too wide.
int buttonFlags(const QFont& font, const QPushButton* button)
{
    const bool oneLine = QFontMetricsF(font).horizontalAdvance(button->text())
        <= buttonTextArea(button).width();
    return Qt::AlignCenter | (oneLine ? 0 : Qt::TextWrapAnywhere);
}

// Moves a group box's title right by as much as the box sticks out left of
// its window, so the whole title shows.
class ShiftedTitleStyle final : public QProxyStyle {
public:
    ShiftedTitleStyle(const QString& base, int shift)
        : QProxyStyle(base)
        , shift_(shift)
    {
    }
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl part, const QWidget* widget) const override
    {
        QRect r = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_GroupBox && (part == SC_GroupBoxLabel || part == SC_GroupBoxCheckBox))
            r.translate(shift_, 0);
        return r;
    }

private:
    int shift_;
};

} // namespace

QRectF captionInk(const QFont& font, const QString& text, const QRectF& box, int flags)
{
    QString laidOut = text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextOption option;
    option.setWrapMode((flags & Qt::TextWrapAnywhere) ? QTextOption::WrapAnywhere : QTextOption::ManualWrap);
    option.setAlignment(Qt::Alignment(flags & Qt::AlignHorizontal_Mask));
    QTextLayout layout(laidOut, font);
    layout.setTextOption(option);
    const QFontMetricsF metrics(font);
    // As QPainter::drawText: lines a leading apart, each starting on a whole
    // pixel and as high as the font's ascent and descent.
    qreal height = -metrics.leading();
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        height = std::ceil(height + metrics.leading());
        line.setPosition(QPointF(0, height));
        height += metrics.height();
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    qreal xOffset = 0;
    if (flags & Qt::TextWrapAnywhere)
        xOffset = 0; // wrapped lines are aligned within the box's width
    else if (flags & Qt::AlignRight)
        xOffset = box.width() - width;
    else if (flags & Qt::AlignHCenter)
        xOffset = (box.width() - width) / 2;
    qreal yOffset = 0;
    if (flags & Qt::AlignBottom)
        yOffset = box.height() - height;
    else if (flags & Qt::AlignVCenter)
        yOffset = (box.height() - height) / 2;
    QRectF ink;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QString piece = laidOut.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
        const QRectF glyphs = metrics.tightBoundingRect(piece);
        if (glyphs.isEmpty())
            continue;
        qreal x = line.x();
        if (!(flags & Qt::TextWrapAnywhere) && (flags & (Qt::AlignRight | Qt::AlignHCenter))) {
            // Each line of a multi-line caption is aligned within the block.
            const qreal spare = width - line.naturalTextWidth();
            x += (flags & Qt::AlignRight) ? spare : spare / 2;
        }
        ink |= glyphs.translated(box.left() + xOffset + x, box.top() + yOffset + line.y() + metrics.ascent());
    }
    return ink;
}

QRect shownPart(const QWidget* control)
{
    QRect shown = insideHolders(control);
    const QWidget* client = clientAreaOf(control);
    if (!client)
        return shown;
    const QList<QWidget*> others = client->findChildren<QWidget*>();
    for (const QWidget* other : others) {
        if (other == control || !hidesWhatIsUnder(other) || !isShownControl(other, client)
            || other->isAncestorOf(control) || control->isAncestorOf(other) || !stackedAbove(other, control))
            continue;
        const QRect cover(other->mapTo(client, QPoint(0, 0)) - control->mapTo(client, QPoint(0, 0)), other->size());
        if (cover.intersects(shown))
            shown = besideCover(shown, cover);
    }
    return shown;
}

void fitCaption(QLabel* label)
{
    if (!label->pixmap().isNull())
        return;
    const int designed = designedPixels(label);
    const QString text = label->text();
    const QRect rect = label->rect();
    QRect shown = shownPart(label);
    if (shown.isEmpty() && insideHolders(label) != shown) {
        // Nothing of it shows beside the control over it: draw over that.
        label->raise();
        shown = shownPart(label);
    }
    // Preferred first: the designed size and top-left alignment; then the
    // same size aligned elsewhere in what shows; then a pixel smaller.
    static constexpr std::array<int, 9> kAlignments{
        Qt::AlignLeft | Qt::AlignTop,     Qt::AlignLeft | Qt::AlignVCenter,     Qt::AlignLeft | Qt::AlignBottom,
        Qt::AlignHCenter | Qt::AlignTop,  Qt::AlignHCenter | Qt::AlignVCenter,  Qt::AlignHCenter | Qt::AlignBottom,
        Qt::AlignRight | Qt::AlignTop,    Qt::AlignRight | Qt::AlignVCenter,    Qt::AlignRight | Qt::AlignBottom,
    };
    const auto fitsAt = [&](const QRect& area, int pixels, int& alignment) {
        const QFont font = withPixels(label->font(), pixels);
        for (int candidate : kAlignments) {
            if (holds(area, captionInk(font, text, area, candidate))) {
                alignment = candidate;
                return true;
            }
        }
        return false;
    };
    int pixels = designed;
    int alignment = Qt::AlignLeft | Qt::AlignTop;
    bool fits = false;
    for (; pixels >= std::min(designed, kSmallestCaptionPixels) && !fits; --pixels)
        fits = fitsAt(shown, pixels, alignment);
    if (fits) {
        ++pixels;
    } else {
        // Not even the smallest size fits what shows: raised over what covers
        // it, the label has its whole rectangle.
        label->raise();
        shown = shownPart(label);
        for (pixels = designed; pixels >= kSmallestCaptionPixels && !fits; --pixels)
            fits = fitsAt(shown, pixels, alignment);
        pixels = fits ? pixels + 1 : std::min(designed, kSmallestCaptionPixels);
    }
    if (shown.isEmpty())
        shown = rect;
    label->setContentsMargins(shown.left(), shown.top(), rect.right() - shown.right(),
                              rect.bottom() - shown.bottom());
    label->setAlignment(Qt::Alignment(alignment));
    if (label->font().pixelSize() != pixels)
        label->setFont(withPixels(label->font(), pixels));
}

void fitCaption(QPushButton* button)
{
    const int designed = designedPixels(button);
    const QRect area = buttonTextArea(button);
    // Inside the frame: the wrapped lines may use the text area's margins.
    const QRect inside = button->rect().adjusted(2, 1, -2, -1) & shownPart(button);
    int pixels = designed;
    for (; pixels > kSmallestCaptionPixels; --pixels) {
        const QFont font = withPixels(button->font(), pixels);
        if (holds(inside, captionInk(font, button->text(), area, buttonFlags(font, button))))
            break;
    }
    if (button->font().pixelSize() != pixels)
        button->setFont(withPixels(button->font(), pixels));
}

void fitCaption(QGroupBox* group)
{
    const QWidget* client = clientAreaOf(group);
    const int outside = client ? -group->mapTo(client, QPoint(0, 0)).x() : 0;
    if (outside <= 0)
        return;
    auto* style = new ShiftedTitleStyle(QApplication::style()->name(), outside);
    style->setParent(group); // goes with the box
    group->setStyle(style);
}

void fitCaptions(QWidget* client)
{
    for (QGroupBox* group : client->findChildren<QGroupBox*>())
        fitCaption(group);
    for (QPushButton* button : client->findChildren<QPushButton*>())
        fitCaption(button);
    for (QLabel* label : client->findChildren<QLabel*>())
        fitCaption(label);
}

void fitMenuBar(QMenuBar* bar)
{
    const auto allShown = [bar] {
        const QList<QAction*> menus = bar->actions();
        return std::all_of(menus.begin(), menus.end(), [bar](QAction* menu) {
            const QRect item = bar->actionGeometry(menu);
            return !item.isEmpty() && bar->rect().contains(item);
        });
    };
    for (int pixels = designedPixels(bar); pixels >= kSmallestCaptionPixels; --pixels) {
        if (bar->font().pixelSize() != pixels)
            bar->setFont(withPixels(bar->font(), pixels));
        if (allShown())
            return;
    }
}

void refitCaption(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        fitCaption(label);
    else if (auto* button = qobject_cast<QPushButton*>(control))
        fitCaption(button);
}

} // namespace orvandel

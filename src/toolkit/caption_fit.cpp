#include "toolkit/caption_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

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

// Puts a label above the controls over it: a sibling goes just under it, so
// the order that assistive technology reads changes as little as it can.
void bringAboveCovers(QLabel* label)
{
    QWidget* holder = label->parentWidget();
    if (!holder)
        return;
    const QList<QWidget*> siblings = holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* sibling : siblings) {
        if (sibling != label && hidesWhatIsUnder(sibling) && stackedAbove(sibling, label)
            && sibling->geometry().intersects(label->geometry()))
            sibling->stackUnder(label);
    }
    if (insideHolders(label) != shownPart(label))
        label->raise(); // what covers it lies in another holder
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

constexpr qreal kSlack = 0.01; // rounding in the font engine

bool holds(const QRectF& area, const QRectF& ink)
{
    return ink.isNull() || area.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(ink);
}

struct Placement {
    int alignment = Qt::AlignLeft | Qt::AlignTop;
    QRect contents; // the label's contents rectangle
};

// Where the caption's glyphs at `pixels` fit inside `area` with the least
// move from its top-left corner: moved right or down by whole pixels (a
// contents margin), or up by centring or bottom alignment; none when the
// glyphs are larger than the area.
std::optional<Placement> placeInside(const QFont& font, const QString& text, const QRect& area, int pixels)
{
    const QFont sized = withPixels(font, pixels);
    const QRectF ink = captionInk(sized, text, area, Qt::AlignLeft | Qt::AlignTop);
    if (ink.isNull())
        return Placement{Qt::AlignLeft | Qt::AlignTop, area};
    if (ink.width() > area.width() + kSlack || ink.height() > area.height() + kSlack)
        return std::nullopt;
    const auto overhang = [](qreal outside, qreal edge) {
        return outside < edge - kSlack ? int(std::ceil(edge - outside - kSlack)) : 0;
    };
    const int right = overhang(ink.left(), area.left());
    const int down = overhang(ink.top(), area.top());
    for (const int vertical : {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom}) {
        const QRect contents = area.adjusted(right, vertical == Qt::AlignTop ? down : 0, 0, 0);
        if (holds(area, captionInk(sized, text, contents, Qt::AlignLeft | vertical)))
            return Placement{Qt::AlignLeft | vertical, contents};
    }
    return std::nullopt;
}

// The text area PushButton draws a wrapping caption into.
QRect buttonTextArea(const QPushButton* button)
{
    return button->rect().adjusted(3, 2, -3, -2);
}

// The caption of a button wraps only when one line is too wide, measured
// as PushButton measures it.
int buttonFlags(const QFont& font, const QPushButton* button)
{
    const bool oneLine = QFontMetrics(font).horizontalAdvance(button->text())
        <= buttonTextArea(button).width();
    return Qt::AlignCenter | (oneLine ? 0 : Qt::TextWrapAnywhere);
}

// Draws a group box's title further right by as much as the box sticks out
// left of its window's client area, so the whole title shows. One instance
// serves every such box.
class TitleInViewStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl part, const QWidget* widget) const override
    {
        QRect r = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_GroupBox && (part == SC_GroupBoxLabel || part == SC_GroupBoxCheckBox) && widget)
            r.translate(std::max(0, outsideOnTheLeft(widget)), 0);
        return r;
    }

    static int outsideOnTheLeft(const QWidget* widget)
    {
        const QWidget* client = clientAreaOf(widget);
        return client ? -widget->mapTo(client, QPoint(0, 0)).x() : 0;
    }
};

} // namespace

QRectF captionInk(const QFont& font, const QString& text, const QRectF& box, int flags)
{
    QString laidOut = text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextOption option;
    option.setWrapMode((flags & Qt::TextWrapAnywhere) ? QTextOption::WrapAnywhere : QTextOption::ManualWrap);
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
    // Each line is aligned within its block: the box's width when lines
    // wrap, else the widest line, itself aligned within the box.
    const qreal block = (flags & Qt::TextWrapAnywhere) ? box.width() : width;
    const auto aligned = [flags](qreal spare) {
        return (flags & Qt::AlignRight) ? spare : (flags & Qt::AlignHCenter) ? spare / 2 : 0;
    };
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
        const qreal x = aligned(box.width() - block) + aligned(block - line.naturalTextWidth());
        ink |= glyphs.translated(box.left() + x, box.top() + yOffset + line.y() + metrics.ascent());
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
        if (other == control || !isShownControl(other, client) || other->isAncestorOf(control)
            || control->isAncestorOf(other) || !stackedAbove(other, control))
            continue;
        const QPoint offset = other->mapTo(client, QPoint(0, 0)) - control->mapTo(client, QPoint(0, 0));
        QRect cover = other->rect().translated(offset);
        if (!cover.intersects(shown))
            continue;
        if (!hidesWhatIsUnder(other)) {
            // A caption above this one: only its glyphs are in the way.
            const auto* label = qobject_cast<const QLabel*>(other);
            if (!label || label->text().isEmpty())
                continue;
            cover = captionInk(label->font(), label->text(), label->contentsRect(),
                               int(label->alignment())).toAlignedRect().translated(offset);
        }
        if (cover.intersects(shown))
            shown = besideCover(shown, cover);
    }
    return shown;
}

void fitCaption(QLabel* label)
{
    if (!label->pixmap().isNull() || label->text().isEmpty())
        return; // nothing to fit until it has a caption
    const int designed = designedPixels(label);
    const auto largestFit = [&](const QRect& area, int& pixels) {
        for (pixels = designed; pixels >= kSmallestCaptionPixels; --pixels) {
            if (auto placed = placeInside(label->font(), label->text(), area, pixels))
                return placed;
        }
        pixels = std::min(designed, kSmallestCaptionPixels);
        return std::optional<Placement>{};
    };
    QRect shown = shownPart(label);
    if (shown.isEmpty() && insideHolders(label) != shown) {
        // Nothing of it shows beside the control over it: draw over that.
        bringAboveCovers(label);
        shown = shownPart(label);
    }
    int pixels = designed;
    std::optional<Placement> placed = largestFit(shown, pixels);
    if (!placed && shown != insideHolders(label)) {
        // Too little shows beside what covers it even at the smallest size:
        // raised above that, the label has its whole rectangle.
        bringAboveCovers(label);
        shown = shownPart(label);
        placed = largestFit(shown, pixels);
    }
    const Placement placement = placed.value_or(Placement{Qt::AlignLeft | Qt::AlignTop, label->rect()});
    const QRect& contents = placement.contents;
    const QRect rect = label->rect();
    label->setContentsMargins(contents.left(), contents.top(), rect.right() - contents.right(),
                              rect.bottom() - contents.bottom());
    label->setAlignment(Qt::Alignment(placement.alignment));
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
    if (TitleInViewStyle::outsideOnTheLeft(group) <= 0)
        return;
    static QPointer<TitleInViewStyle> style;
    if (!style || style->baseStyle()->name() != QApplication::style()->name()) {
        style = new TitleInViewStyle(QApplication::style()->name());
        style->setParent(qApp); // lives as long as the application
    }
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

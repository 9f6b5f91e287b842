#include "toolkit/caption_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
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
#include <vector>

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

// The controls of a window's client area, each with its rectangle there:
// whatever may cover a caption. Found once for all the captions of a window.
struct Surroundings {
    const QWidget* client = nullptr;
    std::vector<std::pair<const QWidget*, QRect>> controls;
};

Surroundings surroundingsIn(const QWidget* client)
{
    Surroundings around{client, {}};
    if (!client)
        return around;
    const QList<QWidget*> controls = client->findChildren<QWidget*>();
    around.controls.reserve(controls.size());
    for (const QWidget* control : controls)
        around.controls.emplace_back(control, QRect(control->mapTo(client, QPoint(0, 0)), control->size()));
    return around;
}

QRect shownPartAmong(const QWidget* control, const Surroundings& around);

// QRect::intersects, inline: asked for every control about every caption.
bool overlap(const QRect& a, const QRect& b)
{
    return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right()
        && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// A control moved in its holder's stacking order while captions are fitted:
// `moved` went just under `label`, or, without one, `label` went to the top.
struct Restacking {
    QWidget* moved = nullptr;
    QWidget* label = nullptr;
};

// Where the restackings of the fitting under way are written down, if anywhere.
std::vector<Restacking>*& restackingLog()
{
    static std::vector<Restacking>* log = nullptr;
    return log;
}

void restack(const Restacking& step)
{
    if (step.moved)
        step.moved->stackUnder(step.label);
    else
        step.label->raise();
    if (std::vector<Restacking>* log = restackingLog())
        log->push_back(step);
}

// Puts a label above the controls over it: a sibling goes just under it, so
// the order that assistive technology reads changes as little as it can.
void bringAboveCovers(QLabel* label, const Surroundings& around)
{
    QWidget* holder = label->parentWidget();
    if (!holder)
        return;
    const QList<QWidget*> siblings = holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* sibling : siblings) {
        if (sibling != label && hidesWhatIsUnder(sibling) && stackedAbove(sibling, label)
            && sibling->geometry().intersects(label->geometry()))
            restack({sibling, label});
    }
    if (insideHolders(label) != shownPartAmong(label, around))
        restack({nullptr, label}); // what covers it lies in another holder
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

// The size a control's caption was designed with: its font's, until a fit
// first changes that and keeps the designed size aside. (A control with no
// font of its own has never been fitted smaller.)
int designedPixels(const QWidget* control)
{
    if (control->testAttribute(Qt::WA_SetFont)) {
        if (const QVariant stored = control->property(kDesignedPixels); stored.isValid())
            return stored.toInt();
    }
    return control->font().pixelSize() > 0 ? control->font().pixelSize() : 12;
}

void setCaptionPixels(QWidget* control, int pixels)
{
    if (control->font().pixelSize() == pixels)
        return;
    if (!control->property(kDesignedPixels).isValid())
        control->setProperty(kDesignedPixels, designedPixels(control));
    control->setFont(withPixels(control->font(), pixels));
}

constexpr qreal kSlack = 0.01; // rounding in the font engine

bool holds(const QRectF& area, const QRectF& ink)
{
    return ink.isNull() || area.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(ink);
}

// What a measurement depends on: the font (family, size, weight and the
// like), the text, and for its ink or place the rectangle and the flags or
// size. It draws on no screen or other paint device, so nothing else enters it.
struct Measured {
    QFont font;
    QString text;
    std::array<qreal, 4> box{};
    int flags = 0;
    bool operator==(const Measured& other) const
    {
        return text == other.text && box == other.box && flags == other.flags && font == other.font;
    }
};

size_t qHash(const Measured& key, size_t seed)
{
    return qHashMulti(seed, key.font, key.text, key.box[0], key.box[1], key.box[2], key.box[3], key.flags);
}

// The designs never change, so every opening of a window measures the same
// captions in the same fonts and rectangles again, and laying text out is
// most of what fitting costs: each measurement is kept and reused. Another
// font (another family, a bolder or smaller caption) is another key. The
// store forgets everything when it is full, so it never grows without end.
template <class Value> class Remembered {
public:
    template <class Measure> Value operator()(const Measured& key, Measure measure)
    {
        if (const auto found = values_.constFind(key); found != values_.cend())
            return *found;
        if (values_.size() >= kLimit)
            values_.clear();
        const Value value = measure();
        values_.insert(key, value);
        return value;
    }

private:
    static constexpr qsizetype kLimit = 4096;
    QHash<Measured, Value> values_;
};

struct Placement {
    int alignment = Qt::AlignLeft | Qt::AlignTop;
    QRect contents; // the label's contents rectangle
};

// Where the caption's glyphs at `pixels` fit inside `area` with the least
// move from its top-left corner: moved right or down by whole pixels (a
// contents margin), or up by centring or bottom alignment; none when the
// glyphs are larger than the area.
std::optional<Placement> findPlacement(const QFont& font, const QString& text, const QRect& area, int pixels)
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

// The same, remembered: each opening asks it again of every caption.
std::optional<Placement> placeInside(const QFont& font, const QString& text, const QRect& area, int pixels)
{
    static Remembered<std::optional<Placement>> placements;
    const std::array<qreal, 4> box{qreal(area.x()), qreal(area.y()), qreal(area.width()), qreal(area.height())};
    return placements({font, text, box, pixels}, [&] { return findPlacement(font, text, area, pixels); });
}

int lineAdvance(const QFont& font, const QString& text);

// The text area PushButton draws a wrapping caption into.
QRect buttonTextArea(const QPushButton* button)
{
    return button->rect().adjusted(3, 2, -3, -2);
}

// The caption of a button wraps only when one line is too wide, measured
// as PushButton measures it.
int buttonFlags(const QFont& font, const QPushButton* button)
{
    const bool oneLine = lineAdvance(font, button->text()) <= buttonTextArea(button).width();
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

namespace {

// Lays the caption out as captionInk() says, measuring every glyph.
QRectF measureInk(const QFont& font, const QString& text, const QRectF& box, int flags)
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

// How wide a caption is on one line, as QFontMetrics measures it.
int lineAdvance(const QFont& font, const QString& text)
{
    static Remembered<int> advances;
    return advances({font, text}, [&] { return QFontMetrics(font).horizontalAdvance(text); });
}

} // namespace

QRectF captionInk(const QFont& font, const QString& text, const QRectF& box, int flags)
{
    static Remembered<QRectF> inks;
    const Measured key{font, text, {box.x(), box.y(), box.width(), box.height()}, flags};
    return inks(key, [&] { return measureInk(font, text, box, flags); });
}

namespace {

// Controls far from a caption cannot cover it: where they lie is looked at
// first, and how they are stacked only for those over the caption's rectangle.
QRect shownPartAmong(const QWidget* control, const Surroundings& around)
{
    QRect shown = insideHolders(control);
    const QWidget* client = around.client;
    if (!client)
        return shown;
    const QPoint origin = control->mapTo(client, QPoint(0, 0));
    QRect shownInClient = shown.translated(origin);
    for (const auto& [other, inClient] : around.controls) {
        if (!overlap(inClient, shownInClient))
            continue;
        const QPoint offset = inClient.topLeft() - origin;
        QRect cover = inClient.translated(-origin);
        if (other == control || !isShownControl(other, client) || other->isAncestorOf(control)
            || control->isAncestorOf(other) || !stackedAbove(other, control))
            continue;
        if (!hidesWhatIsUnder(other)) {
            // A caption above this one: only its glyphs are in the way.
            const auto* label = qobject_cast<const QLabel*>(other);
            if (!label || label->text().isEmpty())
                continue;
            cover = captionInk(label->font(), label->text(), label->contentsRect(),
                               int(label->alignment())).toAlignedRect().translated(offset);
        }
        if (cover.intersects(shown)) {
            shown = besideCover(shown, cover);
            shownInClient = shown.translated(origin);
        }
    }
    return shown;
}

void fitLabel(QLabel* label, const Surroundings& around)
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
    QRect shown = shownPartAmong(label, around);
    if (shown.isEmpty() && insideHolders(label) != shown) {
        // Nothing of it shows beside the control over it: draw over that.
        bringAboveCovers(label, around);
        shown = shownPartAmong(label, around);
    }
    int pixels = designed;
    std::optional<Placement> placed = largestFit(shown, pixels);
    if (!placed && shown != insideHolders(label)) {
        // Too little shows beside what covers it even at the smallest size:
        // raised above that, the label has its whole rectangle.
        bringAboveCovers(label, around);
        shown = shownPartAmong(label, around);
        placed = largestFit(shown, pixels);
    }
    const Placement placement = placed.value_or(Placement{Qt::AlignLeft | Qt::AlignTop, label->rect()});
    const QRect& contents = placement.contents;
    const QRect rect = label->rect();
    label->setContentsMargins(contents.left(), contents.top(), rect.right() - contents.right(),
                              rect.bottom() - contents.bottom());
    label->setAlignment(Qt::Alignment(placement.alignment));
    setCaptionPixels(label, pixels);
}

void fitButton(QPushButton* button, const Surroundings& around)
{
    const int designed = designedPixels(button);
    const QRect area = buttonTextArea(button);
    // Inside the frame: the wrapped lines may use the text area's margins.
    const QRect inside = button->rect().adjusted(2, 1, -2, -1) & shownPartAmong(button, around);
    int pixels = designed;
    for (; pixels > kSmallestCaptionPixels; --pixels) {
        const QFont font = withPixels(button->font(), pixels);
        if (holds(inside, captionInk(font, button->text(), area, buttonFlags(font, button))))
            break;
    }
    setCaptionPixels(button, pixels);
}

} // namespace

QRect shownPart(const QWidget* control)
{
    return shownPartAmong(control, surroundingsIn(clientAreaOf(control)));
}

void fitCaption(QLabel* label)
{
    fitLabel(label, surroundingsIn(clientAreaOf(label)));
}

void fitCaption(QPushButton* button)
{
    fitButton(button, surroundingsIn(clientAreaOf(button)));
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

namespace {

// Everything fitting a window's captions looks at, control by control: what
// each is, where it lies, how it is stacked and shown, its font and caption,
// and where a label draws it. Two windows alike in all of it are fitted alike.
struct CaptionScene {
    struct Control {
        const QMetaObject* kind = nullptr;
        qsizetype parent = -1; // index of its holder among the controls; -1: the client area
        QRect rect;
        bool hidden = false;
        QFont font;
        QString caption;
        int designed = 0;
        int alignment = 0;
        QMargins margins;
        bool operator==(const Control&) const = default;
    };
    QSize client;
    std::vector<Control> controls;
    bool operator==(const CaptionScene&) const = default;
};

CaptionScene sceneOf(const QWidget* client, const QList<QWidget*>& controls)
{
    CaptionScene scene{client->size(), {}};
    scene.controls.reserve(controls.size());
    for (const QWidget* control : controls) {
        CaptionScene::Control c;
        c.kind = control->metaObject();
        c.parent = controls.indexOf(control->parentWidget());
        c.rect = control->geometry();
        c.hidden = control->isHidden();
        c.font = control->font();
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            c.caption = label->pixmap().isNull() ? label->text() : QStringLiteral("\x1f(picture)");
            c.alignment = int(label->alignment());
            c.margins = label->contentsMargins();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            c.caption = button->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            c.caption = group->title();
        }
        c.designed = designedPixels(control);
        scene.controls.push_back(std::move(c));
    }
    return scene;
}

// Where fitting left a caption: its label's margins and alignment, its size.
struct FittedCaption {
    QMargins margins;
    int alignment = 0;
    int pixels = 0;
};

// The designs never change, so a page opened again is fitted as it was the
// last time: what fitting did is remembered for the last windows fitted, as
// each caption's place and size and the controls it restacked, in order.
struct RememberedFit {
    CaptionScene scene;
    std::vector<std::pair<qsizetype, FittedCaption>> captions; // by control index
    std::vector<std::pair<qsizetype, qsizetype>> restackings; // moved (-1: none), label
};

std::vector<RememberedFit>& rememberedFits()
{
    static std::vector<RememberedFit> fits;
    return fits;
}

constexpr std::size_t kRememberedWindows = 32;

void fitEveryCaption(QWidget* client)
{
    for (QGroupBox* group : client->findChildren<QGroupBox*>())
        fitCaption(group);
    // Fitting moves no control: where each lies is found once for all.
    const Surroundings around = surroundingsIn(client);
    for (QPushButton* button : client->findChildren<QPushButton*>())
        fitButton(button, around);
    for (QLabel* label : client->findChildren<QLabel*>())
        fitLabel(label, around);
}

RememberedFit fitAndRemember(QWidget* client, const QList<QWidget*>& controls, CaptionScene scene)
{
    std::vector<Restacking> restackings;
    restackingLog() = &restackings;
    fitEveryCaption(client);
    restackingLog() = nullptr;
    RememberedFit fit{std::move(scene), {}, {}};
    for (const Restacking& step : restackings)
        fit.restackings.emplace_back(controls.indexOf(step.moved), controls.indexOf(step.label));
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* control = controls.at(i);
        const auto* label = qobject_cast<const QLabel*>(control);
        if (label || qobject_cast<const QPushButton*>(control))
            fit.captions.emplace_back(i, FittedCaption{label ? label->contentsMargins() : QMargins(),
                                                       label ? int(label->alignment()) : 0,
                                                       control->font().pixelSize()});
    }
    return fit;
}

// Does to the controls what fitting did to a window built alike.
void fitAsRemembered(QWidget* client, const QList<QWidget*>& controls, const RememberedFit& fit)
{
    for (QGroupBox* group : client->findChildren<QGroupBox*>())
        fitCaption(group);
    for (const auto& [moved, label] : fit.restackings)
        restack({moved < 0 ? nullptr : controls.at(moved), controls.at(label)});
    for (const auto& [index, fitted] : fit.captions) {
        QWidget* control = controls.at(index);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setContentsMargins(fitted.margins);
            label->setAlignment(Qt::Alignment(fitted.alignment));
        }
        setCaptionPixels(control, fitted.pixels);
    }
}

} // namespace

void fitCaptions(QWidget* client)
{
    const QList<QWidget*> controls = client->findChildren<QWidget*>();
    CaptionScene scene = sceneOf(client, controls);
    std::vector<RememberedFit>& fits = rememberedFits();
    const auto remembered = std::find_if(fits.begin(), fits.end(),
                                         [&](const RememberedFit& fit) { return fit.scene == scene; });
    if (remembered != fits.end()) {
        fitAsRemembered(client, controls, *remembered);
        return;
    }
    if (fits.size() >= kRememberedWindows)
        fits.erase(fits.begin());
    fits.push_back(fitAndRemember(client, controls, std::move(scene)));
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
        setCaptionPixels(bar, pixels);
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

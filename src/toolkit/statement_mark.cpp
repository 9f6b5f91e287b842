#include "toolkit/statement_mark.h"

#include "toolkit/window.h"
#include "zenscript/checker.h"
#include "zenscript/kind_check.h"

#include <QAccessible>
#include <QAction>
#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace orvandel {
namespace {

const QString kMarkName = QStringLiteral("statementMark");
const char* const kSavedToolTip = "savedToolTip";
const char* const kSavedDescription = "savedDescription";

QAction* markOf(const QLineEdit& box)
{
    return box.findChild<QAction*>(kMarkName, Qt::FindDirectChildrenOnly);
}

// A red disc with a white "!": it keeps its contrast on a light and on a dark
// box alike, where a palette colour would fade into one of them.
QIcon warningIcon()
{
    constexpr int kSide = 32; // drawn large, scaled down by the box
    QPixmap picture(kSide, kSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor(0xC6, 0x28, 0x28));
    painter.drawEllipse(QRectF(1, 1, kSide - 2, kSide - 2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(kSide / 2.0 - 2.5, 6, 5, 13), 2, 2);
    painter.drawEllipse(QRectF(kSide / 2.0 - 2.5, 21.5, 5, 5));
    return QIcon(picture);
}

void announce(QLineEdit& box)
{
    QAccessibleEvent event(&box, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void unmark(QLineEdit& box)
{
    QAction* mark = markOf(box);
    if (!mark)
        return;
    box.setToolTip(mark->property(kSavedToolTip).toString());
    box.setAccessibleDescription(mark->property(kSavedDescription).toString());
    box.removeAction(mark);
    // This may run inside the text-changed slot the mark is the context of:
    // Qt keeps the running slot alive, and a deferred deletion could outlive
    // the application.
    delete mark;
    announce(box);
}

void mark(QLineEdit& box, const QString& message)
{
    QAction* mark = markOf(box);
    if (!mark) {
        mark = new QAction(warningIcon(), message, &box);
        mark->setObjectName(kMarkName);
        mark->setProperty(kSavedToolTip, box.toolTip());
        mark->setProperty(kSavedDescription, box.accessibleDescription());
        box.addAction(mark, QLineEdit::TrailingPosition);
        // Whatever writes the box next (a new statement, a clear) ends the mark.
        QObject::connect(&box, &QLineEdit::textChanged, mark, [&box] { unmark(box); });
    }
    mark->setText(message);
    mark->setToolTip(message);
    box.setToolTip(message);
    box.setAccessibleDescription(message);
    announce(box);
}

// The box as the user knows it: the start of its hint, such as "输入物品"
// of "输入物品，多个用逗号分隔（必填）". The hint is the box's tooltip, kept
// aside while the box is marked.
QString shownName(const QLineEdit& box)
{
    const QAction* mark = markOf(box);
    const QString hint = mark ? mark->property(kSavedToolTip).toString() : box.toolTip();
    qsizetype cut = hint.size();
    for (const QChar stop : {u'，', u'（', u'(', u',', u'；'}) {
        const qsizetype at = hint.indexOf(stop);
        if (at >= 0)
            cut = std::min(cut, at);
    }
    return hint.first(cut).trimmed();
}

// The input boxes whose text the problem's stretch of the statement covers.
QList<QLineEdit*> boxesBehind(const Window& window, const QString& outputBox,
                              const std::vector<StatementSource>& sources,
                              const zenscript::KindProblem& problem)
{
    QList<QLineEdit*> boxes;
    for (const StatementSource& source : sources) {
        const bool overlaps = source.begin < problem.end && problem.begin < source.end;
        auto* box = overlaps && source.control != outputBox
            ? window.controlAs<QLineEdit>(source.control)
            : nullptr;
        if (box && !boxes.contains(box))
            boxes << box;
    }
    return boxes;
}

// Marks the input boxes a skip comes from and clears the marks of the
// statement's other boxes, which this click found nothing wrong with.
void markInputBoxes(const Window& window, const QString& outputBox,
                    const std::vector<StatementSource>& sources,
                    const QHash<QLineEdit*, QStringList>& reasons)
{
    for (const StatementSource& source : sources) {
        auto* box = source.control != outputBox ? window.controlAs<QLineEdit>(source.control)
                                                : nullptr;
        if (box && !reasons.contains(box))
            unmark(*box);
    }
    for (auto it = reasons.begin(); it != reasons.end(); ++it)
        mark(*it.key(), it.value().join(u'\n'));
}

} // namespace

void markStatementProblems(Window& window, const QString& outputBox,
                           const std::vector<StatementSource>& sources)
{
    auto* box = window.controlAs<QLineEdit>(outputBox);
    Q_ASSERT_X(box, "markStatementProblems", qPrintable(outputBox));
    if (!box)
        return;
    const QString statement = box->text();
    const zenscript::CheckResult result = zenscript::checkLine(statement);
    if (!result.loads) {
        markInputBoxes(window, outputBox, sources, {});
        mark(*box, QStringLiteral("游戏无法加载这条语句。") + zenscript::describe(result));
        return;
    }
    const QList<zenscript::KindProblem> problems = zenscript::checkStatementKinds(statement);
    QStringList reasons;
    QHash<QLineEdit*, QStringList> boxReasons;
    for (const zenscript::KindProblem& problem : problems) {
        const QList<QLineEdit*> from = boxesBehind(window, outputBox, sources, problem);
        const QString subject = from.size() == 1 ? shownName(*from.first())
                                                 : zenscript::argumentSubject(problem);
        const QString reason = zenscript::describeSkip(problem, subject);
        reasons << reason;
        for (QLineEdit* input : from)
            boxReasons[input] << reason;
    }
    markInputBoxes(window, outputBox, sources, boxReasons);
    if (reasons.isEmpty())
        unmark(*box);
    else
        mark(*box, reasons.join(u'\n'));
}

QString statementMarkMessage(const QLineEdit& box)
{
    const QAction* mark = markOf(box);
    return mark ? mark->toolTip() : QString();
}

} // namespace orvandel

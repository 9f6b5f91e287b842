#include "toolkit/statement_mark.h"

#include "toolkit/window.h"
#include "zenscript/checker.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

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

} // namespace

void markUnloadableStatement(Window& window, const QString& outputBox)
{
    auto* box = window.controlAs<QLineEdit>(outputBox);
    Q_ASSERT_X(box, "markUnloadableStatement", qPrintable(outputBox));
    if (!box)
        return;
    const zenscript::CheckResult result = zenscript::checkLine(box->text());
    if (result.loads)
        unmark(*box);
    else
        mark(*box, QStringLiteral("游戏无法加载这条语句。") + zenscript::describe(result));
}

QString statementMarkMessage(const QLineEdit& box)
{
    const QAction* mark = markOf(box);
    return mark ? mark->toolTip() : QString();
}

} // namespace orvandel

// What a desktop user expects of every window beyond its statements: hints on
// every input box, Tab in reading order row by row, Enter doing what the
// row's output button does, Escape closing a page, and names a screen reader
// can speak.

#include "app/page_menu.h"
#include "app/splash_window.h"
#include "app/start_up.h"
#include "support/harness.h"
#include "toolkit/edit_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

// Every window of the program: the main window, the splash and each page of
// the menu, by its menu path.
WindowDesign designNamed(const QString& name)
{
    if (name == "main window")
        return mainWindowDesign();
    if (name == "splash")
        return splashWindow();
    for (const MenuEntry& entry : pageMenu()) {
        if (entry.path.join(" → ") == name)
            return entry.page();
    }
    qFatal("no window named %s", qPrintable(name));
}

std::unique_ptr<Window> buildNamed(const QString& name)
{
    return buildWindow(designNamed(name));
}

void addEveryWindow(bool withSplash)
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << QString("main window");
    if (withSplash)
        QTest::newRow("splash") << QString("splash");
    for (const MenuEntry& entry : pageMenu()) {
        const QString name = entry.path.join(" → ");
        QTest::newRow(qPrintable(name)) << name;
    }
}

bool isOutputBox(const EditBox* box)
{
    const auto* group = qobject_cast<const QGroupBox*>(box->parentWidget());
    return group && group->title() == "语句输出";
}

// The boxes the user types a statement's values into.
QList<EditBox*> inputBoxes(const Window& window)
{
    QList<EditBox*> boxes;
    for (const QString& name : window.controlNames()) {
        auto* box = window.controlAs<EditBox>(name);
        if (box && !isOutputBox(box))
            boxes << box;
    }
    return boxes;
}

// The row a control belongs to: its title, and its number since two rows
// may share a title.
QString rowOf(const QWidget* widget)
{
    const QString name = widget->accessibleName();
    return name.left(name.lastIndexOf(QChar(u' '))) + " #"
        + QString::number(widget->property("statementRow").toInt());
}

// The output button of the row a control stands in.
QAbstractButton* outputButtonOf(const Window& window, const QWidget* control)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().trimmed() == "输出语句" && rowOf(button) == rowOf(control))
            return button;
    }
    return nullptr;
}

// A control named "<menu path>|<control name>", or by its name alone on the
// main window, with the freshly built window that holds it.
struct Located {
    std::unique_ptr<Window> window;
    QWidget* control = nullptr;
};

Located locate(const QString& where)
{
    const QStringList parts = where.split('|');
    Located at{buildNamed(parts.size() == 2 ? parts.first() : "main window")};
    at.control = at.window->controlAs<QWidget>(parts.last());
    return at;
}

// Reading order: lines from top to bottom (tops within half a box's height
// stand on one line), left to right within a line.
QList<QWidget*> inReadingOrder(QList<QWidget*> widgets, const QWidget* window)
{
    const auto topLeft = [window](const QWidget* w) { return w->mapTo(window, QPoint(0, 0)); };
    std::stable_sort(widgets.begin(), widgets.end(),
                     [&](const QWidget* a, const QWidget* b) { return topLeft(a).y() < topLeft(b).y(); });
    QList<QWidget*> ordered;
    for (qsizetype start = 0; start < widgets.size();) {
        qsizetype end = start + 1;
        const int lineTop = topLeft(widgets[start]).y();
        while (end < widgets.size() && topLeft(widgets[end]).y() - lineTop < 12)
            ++end;
        QList<QWidget*> line = widgets.mid(start, end - start);
        std::stable_sort(line.begin(), line.end(),
                         [&](const QWidget* a, const QWidget* b) { return topLeft(a).x() < topLeft(b).x(); });
        ordered << line;
        start = end;
    }
    return ordered;
}

// The controls Tab visits, from the first one round to it again.
QList<QWidget*> tabChain(Window& window)
{
    QList<QWidget*> chain;
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_Tab);
    QWidget* first = QApplication::focusWidget();
    for (QWidget* at = first; at && !chain.contains(at);) {
        chain << at;
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
    }
    // Start the round where the window's design starts.
    const QStringList names = window.controlNames();
    const auto designed = [&](const QWidget* w) { return names.indexOf(w->objectName()); };
    const auto start = std::min_element(chain.begin(), chain.end(),
                                        [&](QWidget* a, QWidget* b) { return designed(a) < designed(b); });
    std::rotate(chain.begin(), start, chain.end());
    return chain;
}

} // namespace

class DesktopAccessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyDefaultAppearance(); }

    void everyInputBoxSaysWhatItHolds_data() { addEveryWindow(false); }
    void everyInputBoxSaysWhatItHolds()
    {
        QFETCH(QString, window);
        const std::unique_ptr<Window> page = buildNamed(window);
        QVERIFY(page);
        static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
        for (EditBox* box : inputBoxes(*page)) {
            QVERIFY2(box->toolTip().contains(chinese), qPrintable(box->objectName()));
            QCOMPARE(box->accessibleDescription(), box->toolTip());
            QVERIFY2(box->placeholderText().isEmpty(), qPrintable(box->objectName()));
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        }
    }

    // Numbered hints follow the user's reading order, not the box names.
    void numberedHintsFollowReadingOrder_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("crafting slot 5") << "编辑框7" << "第5格物品（留空则为 null）";
        QTest::newRow("arcane slot 5") << "切换 → 神秘时代4 → 奥术工作台合成部分|编辑框9" << "第5格物品";
        QTest::newRow("carpenter slot 4") << "切换 → 林业|编辑框8" << "第4格物品（留空则为 null）";
        QTest::newRow("brewing ingredient 5") << "切换 → 植物魔法|编辑框6" << "第5种材料";
        QTest::newRow("infusion component 5") << "切换 → 神秘时代4 → 注魔部分|编辑框10" << "第5个成分";
        QTest::newRow("enchantment component 1") << "切换 → 神秘时代4 → 注魔部分|编辑框39" << "第1个成分";
    }
    void numberedHintsFollowReadingOrder()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        const Located at = locate(control);
        QCOMPARE(at.control->toolTip(), hint);
    }

    // A hint that says "必填" belongs to exactly the boxes a check requires,
    // and one that says "留空则为 null" to boxes the click fills with null:
    // with every other box filled, leave one empty and click its row.
    void hintsTellTheTruth_data() { addEveryWindow(false); }
    void hintsTellTheTruth()
    {
        QFETCH(QString, window);
        QStringList names;
        const std::unique_ptr<Window> asDesigned = buildNamed(window);
        for (EditBox* box : inputBoxes(*asDesigned))
            names << box->objectName();
        for (const QString& name : names) {
            const std::unique_ptr<Window> page = openPage(designNamed(window));
            for (EditBox* box : inputBoxes(*page))
                box->setText(box->mode() == InputMode::Normal ? "x" : "1");
            for (QComboBox* list : page->findChildren<QComboBox*>())
                list->setCurrentIndex(0);
            auto* box = page->controlAs<EditBox>(name);
            box->clear();
            QAbstractButton* output = outputButtonOf(*page, box);
            QVERIFY2(output, qPrintable(name));
            MessageRecorder messages;
            output->click();
            const bool stopped = std::any_of(messages.shown().begin(), messages.shown().end(),
                                             [](const ShownMessage& m) { return m.text != "已粘贴文本！"; });
            const QString hint = box->toolTip();
            QVERIFY2(stopped == hint.contains("必填"), qPrintable(name + ": " + hint));
            if (hint.contains("留空则为 null"))
                QVERIFY2(box->text() == "null", qPrintable(name + ": " + hint));
        }
    }

    void everyControlHasANameAndDescription_data() { addEveryWindow(true); }
    void everyControlHasANameAndDescription()
    {
        QFETCH(QString, window);
        const std::unique_ptr<Window> page = buildNamed(window);
        // A row runs from its title (bold, 12 px) to the next one; before
        // the first title the window's own title stands for the row.
        QString row = page->windowTitle();
        for (const QString& name : page->controlNames()) {
            auto* widget = page->controlAs<QWidget>(name);
            if (!widget)
                continue; // a timer
            auto* label = qobject_cast<QLabel*>(widget);
            if (label && label->font().bold() && label->font().pixelSize() == 12)
                row = label->text();
            const QString spoken = widget->accessibleName();
            const QString described = widget->accessibleDescription();
            const QString where = name + ": " + spoken + " / " + described;
            if (auto* box = qobject_cast<EditBox*>(widget)) {
                if (isOutputBox(box)) {
                    QCOMPARE(spoken, row + " 语句输出框");
                    QCOMPARE(described, QString("输出的语句"));
                } else {
                    QCOMPARE(spoken, row + " 输入框");
                    QCOMPARE(described, box->toolTip());
                }
            } else if (qobject_cast<QComboBox*>(widget)) {
                QCOMPARE(spoken, row + " 下拉列表");
            } else if (label && !label->pixmap().isNull()) {
                QVERIFY2(spoken.contains("图片"), qPrintable(where));
            } else {
                // Labels, buttons and group boxes: the row and what they show.
                const QString shown = readText(*page, name).trimmed();
                QVERIFY2((spoken + described).contains(row), qPrintable(where));
                QVERIFY2((spoken + described).contains(shown), qPrintable(where + " does not say " + shown));
                QVERIFY2(!described.isEmpty(), qPrintable(where));
            }
        }
    }

    void namesGiveTheRowAndTheRole_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("removal input") << "编辑框1" << "删除合成 输入框";
        QTest::newRow("removal button") << "按钮1" << "删除合成 输出语句";
        QTest::newRow("removal output") << "编辑框2" << "删除合成 语句输出框";
        QTest::newRow("grid slot") << "编辑框12" << "添加有序合成 输入框";
        QTest::newRow("mode button") << "按钮4" << "添加有序合成 切换无序合成";
        QTest::newRow("grid output") << "编辑框13" << "添加有序合成 语句输出框";
        // An output box that also takes typing is still an output box.
        QTest::newRow("typed-in output") << "切换 → 植物魔法|编辑框20" << "魔力池(不带炼造催化/炼金催化)删除 语句输出框";
        // A padded caption names the button by its words.
        QTest::newRow("padded button") << "切换 → 神秘时代4 → 注魔部分|按钮3" << "移除注魔法附魔配方 输出语句";
    }
    void namesGiveTheRowAndTheRole()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        const Located at = locate(control);
        QCOMPARE(at.control->accessibleName(), name);
    }

    void tabMovesRowByRowInReadingOrder_data() { addEveryWindow(false); }
    void tabMovesRowByRowInReadingOrder()
    {
        QFETCH(QString, window);
        const std::unique_ptr<Window> page = openPage(designNamed(window));
        const QList<QWidget*> chain = tabChain(*page);
        QStringList rowsSeen;
        for (QWidget* widget : chain) {
            const QString row = rowOf(widget);
            if (rowsSeen.isEmpty() || rowsSeen.last() != row) {
                QVERIFY2(!rowsSeen.contains(row), qPrintable("row visited twice: " + row));
                rowsSeen << row;
            }
        }
        for (const QString& row : std::as_const(rowsSeen)) {
            QList<QWidget*> boxes;
            for (QWidget* widget : chain) {
                auto* box = qobject_cast<EditBox*>(widget);
                if (box && !isOutputBox(box) && rowOf(box) == row)
                    boxes << box;
            }
            QCOMPARE(boxes, inReadingOrder(boxes, page.get()));
        }
        for (EditBox* box : inputBoxes(*page))
            QVERIFY2(chain.contains(box), qPrintable(box->objectName()));
    }

    // Enter in any input box clicks its row's output button once, after an
    // integer box has taken its normal form.
    void enterRunsTheRowsOutputButton_data() { addEveryWindow(false); }
    void enterRunsTheRowsOutputButton()
    {
        QFETCH(QString, window);
        const std::unique_ptr<Window> page = openPage(designNamed(window));
        MessageRecorder messages;
        for (EditBox* box : inputBoxes(*page)) {
            QAbstractButton* output = outputButtonOf(*page, box);
            QVERIFY2(output, qPrintable(box->objectName()));
            QStringList textsSeen;
            const auto seen = connect(output, &QAbstractButton::clicked, [&] { textsSeen << box->text(); });
            box->setFocus();
            box->setText("007");
            QTest::keyClick(box, Qt::Key_Return);
            disconnect(seen);
            const QString expected = box->mode() == InputMode::Integer ? "7" : "007";
            QVERIFY2(textsSeen == QStringList{expected}, qPrintable(box->objectName() + ": " + textsSeen.join("|")));
        }
    }

    // Escape closes any page opened from the menu, as its close button
    // would, and never the main window.
    void escapeClosesAPageNotTheMainWindow_data() { addEveryWindow(false); }
    void escapeClosesAPageNotTheMainWindow()
    {
        QFETCH(QString, window);
        if (window == "main window") {
            const std::unique_ptr<Window> main = openPage(designNamed(window));
            QTest::keyClick(main->controlAs<QWidget>("编辑框1"), Qt::Key_Escape);
            QTest::keyClick(main.get(), Qt::Key_Escape);
            QVERIFY(main->isVisible());
            return;
        }
        QPointer<QWidget> page;
        bool closedByEscape = false;
        QTimer::singleShot(0, [&] {
            page = QApplication::activeModalWidget();
            if (!page) { // fail, without leaving the page's loop waiting
                for (QWidget* top : QApplication::topLevelWidgets())
                    top->close();
                return;
            }
            const QList<EditBox*> boxes = page->findChildren<EditBox*>();
            QWidget* target = boxes.isEmpty() ? page.data() : boxes.first();
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
            QTimer::singleShot(0, [&] {
                closedByEscape = page.isNull() || !page->isVisible();
                if (page)
                    page->close(); // so a failure cannot hang the run
            });
        });
        openPageModal(designNamed(window));
        QVERIFY(closedByEscape);
    }
};

QTEST_MAIN(DesktopAccessTest)
#include "test_desktop_access.moc"

// The laser assembly table page, clicked as a user would: both rows publish
// into their own output box only and report a missing value in English.

#include "pages/buildcraft/laser_page.h"
#include "support/harness.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

using Typed = QMap<QString, QString>;

namespace {

// One output box per row: 编辑框6 for the add row and 编辑框7 for the remove row.
const QStringList kOutputBoxes{"编辑框6", "编辑框7"};

// Every missing-value message shares the same title and error-box kind; only the text differs.
ShownMessage missing(const QString& text)
{
    return {text, "请输入", kErrorBox};
}

const ShownMessage kOutputMissing = missing("Output is empty,please enter in!");
const ShownMessage kRfMissing = missing("RF value is empty,please enter in!");
const ShownMessage kInputMissing = missing("Input is empty,please enter in!");

// Steps through the drop-down list with the arrow keys until `item` is picked.
void pick(Window& w, const QString& item)
{
    // QVERIFY here returns only from this helper, so the caller carries on after a missing combo
    // box.
    auto* combo = w.controlAs<QComboBox>("组合框1");
    QVERIFY(combo);
    combo->setFocus();
    // The direction is chosen against the target's index. For example, from "true" at 0 to "false"
    // at 1, Down is pressed once. The loop is bounded by count, so a missing item stops and the
    // QCOMPARE fails.
    for (int step = 0; step < combo->count() && combo->currentText() != item; ++step)
        QTest::keyClick(combo, combo->findText(item) > combo->currentIndex() ? Qt::Key_Down
                                                                              : Qt::Key_Up);
    QCOMPARE(combo->currentText(), item);
}

QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// Every caption the page shows when it opens, in design order.
const Captions kCaptionsAtOpen{
    {"标签1", "添加镭射器合成"}, {"标签2", "mods.buildcraft.AssemblyTable.addRecipe("}, {"标签3", ","},
    {"标签4", ","}, {"标签7", "["}, {"标签8", "]"}, {"标签9", ");"}, {"按钮2", "清空内容"}, {"按钮1", "输出语句"},
    {"分组框1", "语句输出"},
    {"标签5", "删除镭射器合成"}, {"标签6", "mods.buildcraft.AssemblyTable.removeRecipe("}, {"标签10", ","},
    {"标签11", "["}, {"标签12", "]"}, {"标签13", ","}, {"组合框1", "true"}, {"标签14", ");"},
    {"按钮3", "清空内容"}, {"按钮4", "输出语句"}, {"分组框2", "语句输出"},
};

} // namespace

class LaserTest : public QObject {
    Q_OBJECT
private slots:
    // Applies the default appearance once before any test.
    void initTestCase() { applyDefaultAppearance(); }
    // Before each test the clipboard is set to "before", so tests can check that the page never
    // writes it.
    void init() { QGuiApplication::clipboard()->setText("before"); }

    void captionsAtOpen()
    {
        auto w = openPage(laserPage());
        compareCaptions(*w, kCaptionsAtOpen);
    }

    // Checks the window size, title and combo items, and that only the two row titles are bold at
    // 12 px. It then shows that a pick of "false" is not kept when the page is opened again.
    void opensAsDesigned()
    {
        const WindowDesign design = laserPage();
        QCOMPARE(design.outerSize, QSize(902, 307));
        auto w = openPage(design);
        QCOMPARE(w->windowTitle(), QString("Orvandel - BC管道镭射器部分"));
        auto* combo = w->controlAs<QComboBox>("组合框1");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QString("true"));
        QCOMPARE(combo->itemText(1), QString("false"));
        QCOMPARE(readText(*w, "组合框1"), QString("true"));
        for (const QString& name : w->controlNames()) {
            auto* label = w->controlAs<QLabel>(name);
            if (!label)
                continue;
            const bool rowTitle = name == "标签1" || name == "标签5";
            QCOMPARE(label->font().bold(), rowTitle);
            if (rowTitle)
                QCOMPARE(label->font().pixelSize(), 12);
        }
        pick(*w, "false");
        // Closes the first window before a fresh one is opened and read.
        w.reset();
        QCOMPARE(readText(*openPage(laserPage()), "组合框1"), QString("true"));
    }

    // Both rows have the clear button left of the output button, and Tab
    // reaches them in that order.
    void tabFollowsTheScreen_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("reached");
        // From each row's last input, Tab reaches the clear button, then the output button, then
        // the next row's fields.
        QTest::newRow("add row") << "编辑框3" << QStringList{"按钮2", "按钮1", "编辑框6", "编辑框4"};
        QTest::newRow("remove row") << "组合框1" << QStringList{"按钮3", "按钮4", "编辑框7"};
    }
    void tabFollowsTheScreen()
    {
        QFETCH(QString, from);
        QFETCH(QStringList, reached);
        auto w = openPage(laserPage());
        checkTabReaches(*w, from, reached);
    }

    void rows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("picked"); // empty: as the page opened
        QTest::addColumn<QString>("outputBox");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QList<ShownMessage>>("messages");

        // The add row's output, RF value and input list, as in the worked example.
        const Typed add{{"编辑框1", "<mod:item_c>"}, {"编辑框2", "500"},
                        {"编辑框3", "<mod:item_a>,<mod:item_b>"}};
        QTest::newRow("add: worked example")
            << "按钮1" << add << "" << "编辑框6"
            << "mods.buildcraft.AssemblyTable.addRecipe(<mod:item_c>,500,[<mod:item_a>,<mod:item_b>]);"
            << QList<ShownMessage>{};
        // The page keeps whitespace as given, so fields holding only spaces count as filled and
        // appear verbatim in the statement.
        QTest::newRow("add: spaces are values")
            << "按钮1" << Typed{{"编辑框1", " "}, {"编辑框2", "  "}, {"编辑框3", " "}} << ""
            << "编辑框6" << "mods.buildcraft.AssemblyTable.addRecipe( ,  ,[ ]);"
            << QList<ShownMessage>{};
        // With every field empty, only the first missing field, the output, is reported.
        QTest::newRow("add: all empty, only the first is told")
            << "按钮1" << Typed{} << "" << "编辑框6" << "" << QList<ShownMessage>{kOutputMissing};
        QTest::newRow("add: RF value empty")
            << "按钮1" << Typed{{"编辑框1", "<o>"}, {"编辑框3", "<i>"}} << "" << "编辑框6" << ""
            << QList<ShownMessage>{kRfMissing};
        QTest::newRow("add: input empty")
            << "按钮1" << Typed{{"编辑框1", "<o>"}, {"编辑框2", "5"}} << "" << "编辑框6" << ""
            << QList<ShownMessage>{kInputMissing};

        // The remove row's output and input; the true/false flag comes from the combo box.
        const Typed remove{{"编辑框4", "<mod:item_c>"}, {"编辑框5", "<mod:item_a>"}};
        QTest::newRow("remove: worked example, true as opened")
            << "按钮4" << remove << "" << "编辑框7"
            << "mods.buildcraft.AssemblyTable.removeRecipe(<mod:item_c>,[<mod:item_a>],true);"
            << QList<ShownMessage>{};
        QTest::newRow("remove: false picked")
            << "按钮4" << remove << "false" << "编辑框7"
            << "mods.buildcraft.AssemblyTable.removeRecipe(<mod:item_c>,[<mod:item_a>],false);"
            << QList<ShownMessage>{};
        // The picked flag has no effect on which missing field is reported.
        QTest::newRow("remove: all empty, only the first is told")
            << "按钮4" << Typed{} << "false" << "编辑框7" << "" << QList<ShownMessage>{kOutputMissing};
        QTest::newRow("remove: output empty")
            << "按钮4" << Typed{{"编辑框5", "<i>"}} << "" << "编辑框7" << ""
            << QList<ShownMessage>{kOutputMissing};
        QTest::newRow("remove: input empty")
            << "按钮4" << Typed{{"编辑框4", "<o>"}} << "" << "编辑框7" << ""
            << QList<ShownMessage>{kInputMissing};
    }
    void rows()
    {
        QFETCH(QString, button);
        QFETCH(Typed, typed);
        QFETCH(QString, picked);
        QFETCH(QString, outputBox);
        QFETCH(QString, statement);
        QFETCH(QList<ShownMessage>, messages);
        MessageRecorder boxes;
        auto w = openPage(laserPage());
        // Both output boxes start as "old" so the test can see that only the target box changes.
        // Failing rows expect "" there, so a failure empties the target box rather than leaving
        // "old".
        for (const QString& box : kOutputBoxes)
            writeText(*w, box, "old");
        for (auto [box, text] : typed.asKeyValueRange())
            type(*w, box, text);
        if (!picked.isEmpty())
            pick(*w, picked);
        // The button is clicked after any combo pick, so the statement reflects the picked value.
        click(*w, button);
        QCOMPARE(readText(*w, outputBox), statement);
        QCOMPARE(boxes.shown(), messages);
        for (const QString& box : kOutputBoxes) {
            if (box != outputBox)
                QCOMPARE(readText(*w, box), QString("old"));
        }
        // Whether or not the click succeeds, the typed fields keep their text.
        for (auto [box, text] : typed.asKeyValueRange())
            QCOMPARE(readText(*w, box), text); // a failure leaves the typing alone
        // Publishing goes to the output box only; the clipboard keeps its "before" value.
        QCOMPARE(clipboard(), QString("before"));
    }

    void clearButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("blanked");
        QTest::newRow("add row") << "按钮2" << QStringList{"编辑框1", "编辑框2", "编辑框3"};
        QTest::newRow("remove row") << "按钮3" << QStringList{"编辑框4", "编辑框5"};
    }
    void clearButtons()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, blanked);
        MessageRecorder boxes;
        auto w = openPage(laserPage());
        // Every line edit gets its own name as text, so any field cleared unexpectedly shows up in
        // the comparison.
        const auto edits = w->findChildren<QLineEdit*>();
        for (QLineEdit* edit : edits)
            writeText(*w, edit->objectName(), edit->objectName());
        // Picks "false" first to show that a clear button leaves the combo box untouched.
        pick(*w, "false");
        click(*w, button);
        for (QLineEdit* edit : edits) {
            const QString name = edit->objectName();
            QCOMPARE(readText(*w, name), blanked.contains(name) ? QString() : name);
        }
        QCOMPARE(readText(*w, "组合框1"), QString("false"));
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});
        QCOMPARE(clipboard(), QString("before"));
    }
};

// Needs a full GUI application, since it opens windows and uses the clipboard.
QTEST_MAIN(LaserTest)
#include "test_laser.moc"

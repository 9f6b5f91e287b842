// The crucible page's two rows and its clear button, clicked as a user would.

#include "app/page_menu.h"
#include "compose/compose.h"
#include "pages/thaumcraft/crucible_page.h"
#include "support/harness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

// The four add-row inputs, in the order typeAddInputs fills them and failedCheck's emptied lists
// name them; index i of any list of add values goes to box i.
const QStringList kAddInputs{"编辑框1", "编辑框2", "编辑框3", "编辑框4"};
// Typed into the four add inputs, these give kWorkedStatement: the first and last values are
// wrapped in double quotes, the middle two go in bare, and all four are joined by commas.
const QStringList kWorkedExample{"RESEARCH_A", "<mod:item_a>", "<mod:item_b>", "ASPECTS_A"};
const QString kWorkedStatement =
    "mods.thaumcraft.Crucible.addRecipe(\"RESEARCH_A\",<mod:item_a>,<mod:item_b>,\"ASPECTS_A\");";
// init sets this before each test and cleanup compares it after, so a test that writes to the
// clipboard fails.
const QString kClipboardBefore = "held before";

void typeAddInputs(Window& w, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        type(w, kAddInputs.at(i), texts.at(i));
}

QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// Every caption the page shows when it opens, in design order.
const Captions kCaptionsAtOpen{
    {"标签6", "添加坩埚配方"}, {"标签1", "mods.thaumcraft.Crucible.addRecipe("}, {"标签3", "\""},
    {"标签2", "\""}, {"标签4", ","}, {"标签5", ","}, {"标签9", ","}, {"标签7", "\""}, {"标签8", "\""},
    {"标签10", ");"}, {"按钮1", "清空内容"}, {"按钮4", "输出语句"}, {"分组框1", "语句输出"},
    {"标签11", "移除坩埚配方"}, {"标签12", "mods.thaumcraft.Crucible.removeRecipe("}, {"标签13", ");"},
    {"按钮2", "输出语句"}, {"分组框2", "语句输出"},
};

} // namespace

class CrucibleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyDefaultAppearance(); }
    void init() { QGuiApplication::clipboard()->setText(kClipboardBefore); }

    void captionsAtOpen()
    {
        auto w = openPage(cruciblePage());
        compareCaptions(*w, kCaptionsAtOpen);
    }
    // Both rows publish to their output box only: no test may have touched
    // the clipboard.
    void cleanup() { QCOMPARE(clipboard(), kClipboardBefore); }

    void menuEntryOpensThisPage()
    {
        // Stays null unless a menu entry's path matches exactly, and QVERIFY then fails before a
        // null factory could be called. If several entries matched, the last one would win.
        PageFactory page = nullptr;
        for (const MenuEntry& entry : pageMenu()) {
            if (entry.path == QStringList{"切换", "神秘时代4", "坩埚部分"})
                page = entry.page;
        }
        QVERIFY(page);
        // The design the factory returns must carry the crucible page's title and outer size, so
        // the menu path leads to this page and not another.
        QCOMPARE(page().title, QString("Orvandel - 神秘坩埚部分"));
        QCOMPARE(page().outerSize, QSize(612, 316));
    }

    // Each row writes its own output box only; the other one keeps its text.
    void statement_data()
    {
        // boxes and inputs pair up by index. button is clicked, output must then hold statement,
        // and otherOutput, the other row's output box, must keep its text.
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("otherOutput");
        QTest::addColumn<QString>("statement");
        QTest::newRow("add: worked example")
            << kAddInputs << kWorkedExample << "按钮4" << "编辑框5" << "编辑框7" << kWorkedStatement;
        // Values go in exactly as typed, with no trimming or escaping. " \"R\" " is only wrapped
        // in one more pair of quotes, and " " leaves a blank between two commas.
        QTest::newRow("add: spaces and quotes as typed")
            << kAddInputs << QStringList{" \"R\" ", " ", "<a> b", "\"x\",y"} << "按钮4" << "编辑框5"
            << "编辑框7" << "mods.thaumcraft.Crucible.addRecipe(\" \"R\" \", ,<a> b,\"\"x\",y\");";
        const QStringList removal{"编辑框6"};
        QTest::newRow("remove: item")
            << removal << QStringList{"<mod:item_a>"} << "按钮2" << "编辑框7" << "编辑框5"
            << "mods.thaumcraft.Crucible.removeRecipe(<mod:item_a>);";
        QTest::newRow("remove: spaces and quotes as typed")
            << removal << QStringList{" \"a\" "} << "按钮2" << "编辑框7" << "编辑框5"
            << "mods.thaumcraft.Crucible.removeRecipe( \"a\" );";
        // An empty removal input raises no message box and still gives a statement with empty
        // parentheses.
        QTest::newRow("remove: empty is not checked")
            << removal << QStringList{""} << "按钮2" << "编辑框7" << "编辑框5"
            << "mods.thaumcraft.Crucible.removeRecipe();";
    }
    void statement()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, inputs);
        QFETCH(QString, button);
        QFETCH(QString, output);
        QFETCH(QString, otherOutput);
        QFETCH(QString, statement);
        // Created before the page opens, so every message box shown during the test is recorded;
        // statement expects none.
        MessageRecorder messages;
        auto w = openPage(cruciblePage());
        // Filling the other row's output box first lets the last check show that the click wrote
        // only to its own row.
        writeText(*w, otherOutput, "kept");
        for (int i = 0; i < boxes.size(); ++i)
            type(*w, boxes.at(i), inputs.at(i));
        click(*w, button);
        QCOMPARE(readText(*w, output), statement);
        QCOMPARE(messages.shown(), QList<ShownMessage>{});
        QCOMPARE(readText(*w, otherOutput), QString("kept"));
    }

    void failedCheck_data()
    {
        QTest::addColumn<QStringList>("emptied"); // inputs blanked before the click
        QTest::addColumn<QString>("message");
        // With all four blank only the first message appears, so the checks run in input order and
        // stop at the first empty box. For example, emptying 编辑框3 and 编辑框4 reports only the
        // message for 编辑框3.
        QTest::newRow("all four: the first check only") << kAddInputs << "请输入绑定的研究！";
        QTest::newRow("product and item") << QStringList{"编辑框2", "编辑框3"} << "请输入成品数据！";
        QTest::newRow("item and aspects") << QStringList{"编辑框3", "编辑框4"} << "请输入物品数据！";
        QTest::newRow("aspects") << QStringList{"编辑框4"} << "请输入源质数据！";
    }
    void failedCheck()
    {
        QFETCH(QStringList, emptied);
        QFETCH(QString, message);
        MessageRecorder boxes;
        auto w = openPage(cruciblePage());
        typeAddInputs(*w, kWorkedExample);
        // This first click fills 编辑框5, so the later blank check shows that a failed check clears
        // the earlier statement rather than leaving it.
        click(*w, "按钮4");
        QCOMPARE(readText(*w, "编辑框5"), kWorkedStatement);
        writeText(*w, "编辑框7", "removal kept");
        for (const QString& box : emptied)
            writeText(*w, box, QString());
        click(*w, "按钮4");
        // Exactly one error box, carrying the row's message, must appear for each failed click.
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{{message, "请输入！", kErrorBox}}));
        QCOMPARE(readText(*w, "编辑框5"), QString());
        QCOMPARE(readText(*w, "编辑框7"), QString("removal kept"));
    }

    void clearAsksThenBlanksTheFourInputs_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("OK") << Answer::Ok;
        QTest::newRow("Cancel") << Answer::Cancel;
    }
    void clearAsksThenBlanksTheFourInputs()
    {
        QFETCH(Answer, answer);
        MessageRecorder boxes;
        auto w = openPage(cruciblePage());
        typeAddInputs(*w, kWorkedExample);
        click(*w, "按钮4");
        type(*w, "编辑框6", "<mod:item_c>");
        // Queued before the click, so the confirmation box is answered without a user.
        boxes.answerNext(answer);
        click(*w, "按钮1");
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{{"是否确认清除？", "请确认", kConfirmation}}));
        // OK blanks all four add inputs, and Cancel leaves the worked example. Either way the
        // output box 编辑框5 and the removal input 编辑框6 keep their text.
        const QStringList expected = answer == Answer::Ok ? QStringList{"", "", "", ""} : kWorkedExample;
        for (int i = 0; i < kAddInputs.size(); ++i)
            QCOMPARE(readText(*w, kAddInputs.at(i)), expected.at(i));
        QCOMPARE(readText(*w, "编辑框5"), kWorkedStatement);
        QCOMPARE(readText(*w, "编辑框6"), QString("<mod:item_c>"));
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test. init and cleanup wrap
// every test function and every data row.
QTEST_MAIN(CrucibleTest)
#include "test_crucible.moc"

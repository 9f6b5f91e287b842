// The main window's two rows, clicked as a user would.

#include "compose/compose.h"
#include "pages/crafting_table/crafting_table_page.h"
#include "support/grid_checks.h"
#include "support/harness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

// Slot boxes in reading order, and their brackets.
const QStringList kSlotBoxes{"编辑框4", "编辑框5", "编辑框6", "编辑框8", "编辑框7",
                             "编辑框11", "编辑框10", "编辑框9", "编辑框12"};
// The lists are, in order: the slot boxes, one opening label per slot, one closing label per slot,
// and the eight commas between consecutive slots. At open only the openings of slots 1, 4 and 7
// and the closings of slots 3, 6 and 9 carry brackets, so each row of three is bracketed.
const GridNames kGrid{
    kSlotBoxes,
    {"标签11", "标签15", "标签17", "标签23", "标签20", "标签13", "标签29", "标签26", "标签32"},
    {"标签10", "标签16", "标签18", "标签24", "标签21", "标签31", "标签30", "标签27", "标签33"},
    {"标签12", "标签14", "标签36", "标签22", "标签19", "标签37", "标签28", "标签25"},
};

// This is the notice a successful Clipboard publish shows, the same triple the compose tests
// expect.
const ShownMessage kCopied{"已粘贴文本！", "信息：", kNotice};

// Every label's and box's text and whether it shows.
QStringList rowState(const Window& w)
{
    // Records every label and edit box as name=text plus shown or hidden, in controlNames order.
    // Two snapshots differ if any caption, content or visibility changed.
    QStringList state;
    for (const QString& name : w.controlNames()) {
        if (name.startsWith("标签") || name.startsWith("编辑框"))
            state << name + "=" + readText(w, name) + (isShown(w, name) ? " shown" : " hidden");
    }
    return state;
}

// Fills slots in reading order from the first. Only as many boxes as texts are written and the
// rest keep their text, so at most nine texts may be passed.
void fillSlots(Window& w, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        writeText(w, kSlotBoxes.at(i), texts.at(i));
}

QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// Every caption the page shows when it opens, in design order.
const Captions kCaptionsAtOpen{
    {"标签1", "删除合成"}, {"标签3", "recipes.remove"}, {"标签4", "("}, {"标签5", ");"}, {"按钮1", "输出语句"},
    {"分组框1", "语句输出"},
    {"标签6", "添加有序合成"}, {"标签7", "recipes.addShaped("}, {"标签39", "*"}, {"标签8", ","}, {"标签9", "["},
    {"标签11", "["}, {"标签18", "]"}, {"标签23", "["}, {"标签31", "]"}, {"标签29", "["}, {"标签33", "]"},
    {"标签12", ","}, {"标签14", ","}, {"标签36", ","}, {"标签22", ","}, {"标签19", ","}, {"标签37", ","},
    {"标签28", ","}, {"标签25", ","}, {"标签38", "]"}, {"标签34", ");"}, {"按钮4", "切换无序合成"},
    {"按钮3", "清空内容"}, {"按钮2", "输出语句"}, {"分组框2", "语句输出"},
};

} // namespace

class CraftingTableTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyDefaultAppearance(); }
    // Runs before every test function and every data row, so the empty removeRow row can expect
    // "before" to survive.
    void init() { QGuiApplication::clipboard()->setText("before"); }

    void captionsAtOpen()
    {
        auto w = openPage(craftingTablePage());
        // compareCaptions checks the fresh page against kCaptionsAtOpen, which lists its captions
        // in design order.
        compareCaptions(*w, kCaptionsAtOpen);
    }

    void removeRow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("clipboardAfter");
        QTest::addColumn<QList<ShownMessage>>("messages");
        // A failing row keeps the output at "old" and the clipboard at "before", and shows the
        // notice "请先填写。" instead of kCopied. A lone space, or quotes, pass through unchanged.
        QTest::newRow("item") << "<mod:item_a>" << false << "recipes.remove(<mod:item_a>);"
                              << "recipes.remove(<mod:item_a>);" << QList<ShownMessage>{kCopied};
        QTest::newRow("a space is a value") << " " << false << "recipes.remove( );"
                                            << "recipes.remove( );" << QList<ShownMessage>{kCopied};
        QTest::newRow("quotes as typed") << "\"a\" b" << false << "recipes.remove(\"a\" b);"
                                         << "recipes.remove(\"a\" b);" << QList<ShownMessage>{kCopied};
        // Pasted text with a CRLF lands in the single-line box with the line break turned into one
        // space, so the statement holds "<a:b> <c:d>".
        QTest::newRow("pasted lines: one line") << "<a:b>\r\n<c:d>" << true << "recipes.remove(<a:b> <c:d>);"
                                               << "recipes.remove(<a:b> <c:d>);" << QList<ShownMessage>{kCopied};
        QTest::newRow("empty") << "" << false << "old" << "before"
                               << QList<ShownMessage>{{"请先填写。", "信息：", kNotice}};
    }
    void removeRow()
    {
        QFETCH(QString, item);
        QFETCH(bool, pasted);
        QFETCH(QString, output);
        QFETCH(QString, clipboardAfter);
        QFETCH(QList<ShownMessage>, messages);
        MessageRecorder boxes;
        auto w = openPage(craftingTablePage());
        // The output is preset so the failing row can prove the box is left as it was.
        writeText(*w, "编辑框2", "old");
        if (pasted)
            paste(*w, "编辑框1", item);
        else
            type(*w, "编辑框1", item);
        click(*w, "按钮1");
        QCOMPARE(readText(*w, "编辑框2"), output);
        QCOMPARE(clipboard(), clipboardAfter);
        QCOMPARE(boxes.shown(), messages);
    }

    void noticeEveryClickEvenWhenUnchanged()
    {
        MessageRecorder boxes;
        auto w = openPage(craftingTablePage());
        type(*w, "编辑框1", "<a:b>");
        click(*w, "按钮1");
        click(*w, "按钮1");
        // The notice appears on every click, even when the statement and the clipboard are already
        // the same.
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{kCopied, kCopied}));
    }

    // Shaped, the grid is written as it stands: three rows of three, an empty
    // slot null inside its row. Shapeless, only the slots that hold something.
    // A second click without edits gives the same statement.
    void addRow_data()
    {
        QTest::addColumn<bool>("shapeless");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("cellsAfter"); // the slot boxes after the click
        QTest::addColumn<QString>("commasShown");   // the slots whose "," label shows
        // Five texts fill slots 1 to 5 and leave slots 6 to 9 untouched.
        const QStringList example{"<mod:ingot>", "", "<mod:ingot>", "", "<mod:gear>"};
        // In shaped mode the click writes null into every empty slot box itself, not only into the
        // statement.
        const QStringList exampleAfter{"<mod:ingot>", "null", "<mod:ingot>", "null", "<mod:gear>",
                                       "null", "null", "null", "null"};
        const QStringList full{"<a:1>", "<a:2>", "<a:3>", "<a:4>", "<a:5>", "<a:6>", "<a:7>", "<a:8>", "<a:9>"};
        // A digit k means the comma label after slot k shows. In shapeless mode that comma shows
        // only when slot k and some later slot both hold an ingredient. For the example, slots 1,
        // 3 and 5 give "13", since slot 5 has nothing after it.
        const QString allCommas = "12345678";
        // With count "4", "*4" follows the output item. Empty slots 2, 4 and 6 to 9 become null in
        // place, giving the three rows [<mod:ingot>,null,<mod:ingot>], [null,<mod:gear>,null] and
        // [null,null,null].
        QTest::newRow("shaped example")
            << false << "4" << example
            << "recipes.addShaped(<mod:plate>*4,[[<mod:ingot>,null,<mod:ingot>],[null,<mod:gear>,null],[null,null,null]]);"
            << exampleAfter << allCommas;
        // Shapeless mode drops empty slots from the list and leaves their boxes blank instead of
        // writing null.
        QTest::newRow("shapeless example")
            << true << "4" << example << "recipes.addShapeless(<mod:plate>*4,[<mod:ingot>,<mod:ingot>,<mod:gear>]);"
            << QStringList{"<mod:ingot>", "", "<mod:ingot>", "", "<mod:gear>", "", "", "", ""} << "13";
        QTest::newRow("shaped, no count")
            << false << "" << example
            << "recipes.addShaped(<mod:plate>,[[<mod:ingot>,null,<mod:ingot>],[null,<mod:gear>,null],[null,null,null]]);"
            << exampleAfter << allCommas;
        QTest::newRow("shapeless, no count")
            << true << "" << example << "recipes.addShapeless(<mod:plate>,[<mod:ingot>,<mod:ingot>,<mod:gear>]);"
            << QStringList{"<mod:ingot>", "", "<mod:ingot>", "", "<mod:gear>", "", "", "", ""} << "13";
        QTest::newRow("shaped, slot 1 only")
            << false << "1" << QStringList{"<a:1>"}
            << "recipes.addShaped(<mod:plate>*1,[[<a:1>,null,null],[null,null,null],[null,null,null]]);"
            << QStringList{"<a:1>", "null", "null", "null", "null", "null", "null", "null", "null"} << allCommas;
        QTest::newRow("shapeless, slot 1 only")
            << true << "1" << QStringList{"<a:1>"} << "recipes.addShapeless(<mod:plate>*1,[<a:1>]);"
            << QStringList{"<a:1>", "", "", "", "", "", "", "", ""} << "";
        QTest::newRow("shaped, slot 9 only")
            << false << "" << QStringList{"", "", "", "", "", "", "", "", "<a:9>"}
            << "recipes.addShaped(<mod:plate>,[[null,null,null],[null,null,null],[null,null,<a:9>]]);"
            << QStringList{"null", "null", "null", "null", "null", "null", "null", "null", "<a:9>"} << allCommas;
        QTest::newRow("shapeless, slot 9 only")
            << true << "" << QStringList{"", "", "", "", "", "", "", "", "<a:9>"}
            << "recipes.addShapeless(<mod:plate>,[<a:9>]);"
            << QStringList{"", "", "", "", "", "", "", "", "<a:9>"} << "";
        QTest::newRow("shaped, full grid")
            << false << "2" << full
            << "recipes.addShaped(<mod:plate>*2,[[<a:1>,<a:2>,<a:3>],[<a:4>,<a:5>,<a:6>],[<a:7>,<a:8>,<a:9>]]);"
            << full << allCommas;
        QTest::newRow("shapeless, full grid")
            << true << "2" << full
            << "recipes.addShapeless(<mod:plate>*2,[<a:1>,<a:2>,<a:3>,<a:4>,<a:5>,<a:6>,<a:7>,<a:8>,<a:9>]);"
            << full << allCommas;
        QTest::newRow("shaped, a slot holding null stays null")
            << false << "" << QStringList{"null", "<a:2>"}
            << "recipes.addShaped(<mod:plate>,[[null,<a:2>,null],[null,null,null],[null,null,null]]);"
            << QStringList{"null", "<a:2>", "null", "null", "null", "null", "null", "null", "null"} << allCommas;
        // A slot that holds the text null counts as empty in shapeless mode. It is left out of the
        // list, yet its box keeps "null", so the statement lists only <a:2> and <a:5>.
        QTest::newRow("shapeless, a slot holding null is left out")
            << true << "" << QStringList{"null", "<a:2>", "", "null", "<a:5>"}
            << "recipes.addShapeless(<mod:plate>,[<a:2>,<a:5>]);"
            << QStringList{"null", "<a:2>", "", "null", "<a:5>", "", "", "", ""} << "2";
    }
    void addRow()
    {
        QFETCH(bool, shapeless);
        QFETCH(QString, count);
        QFETCH(QStringList, cells);
        QFETCH(QString, output);
        QFETCH(QStringList, cellsAfter);
        QFETCH(QString, commasShown);
        MessageRecorder boxes;
        auto w = openPage(craftingTablePage());
        if (shapeless)
            click(*w, "按钮4");
        type(*w, "编辑框3", "<mod:plate>");
        type(*w, "编辑框14", count);
        fillSlots(*w, cells);
        // The second round proves stability. In shaped mode the nulls written by the first click
        // are read back and give the same statement. The clear keeps the one-notice check per
        // round.
        for (int round = 0; round < 2; ++round) {
            click(*w, "按钮2");
            QCOMPARE(readText(*w, "编辑框13"), output);
            QCOMPARE(clipboard(), output);
            QCOMPARE(boxes.shown(), QList<ShownMessage>{kCopied});
            boxes.clear();
            checkGrid(*w, kGrid, shapeless, cellsAfter, commasShown);
            // 标签39 shows "*" only when a count is typed; otherwise it is blank and hidden.
            QCOMPARE(readText(*w, "标签39"), QString(count.isEmpty() ? "" : "*"));
            QCOMPARE(isShown(*w, "标签39"), !count.isEmpty());
        }
    }

    // Either check fails before anything changes: the boxes, brackets,
    // commas, the output box and the clipboard stay as the last click left them.
    void failedCheckChangesNothing_data()
    {
        QTest::addColumn<bool>("shapeless");
        QTest::addColumn<QString>("emptied");
        QTest::newRow("shaped, no output item") << false << "编辑框3";
        QTest::newRow("shapeless, no output item") << true << "编辑框3";
        // After the first click, shaped mode has written null into slots 2 to 9. Emptying slot 1
        // therefore leaves only nulls, and those do not count as an ingredient.
        QTest::newRow("shaped, no slot filled (null is no ingredient)") << false << "编辑框4";
        QTest::newRow("shapeless, no slot filled") << true << "编辑框4";
    }
    void failedCheckChangesNothing()
    {
        QFETCH(bool, shapeless);
        QFETCH(QString, emptied);
        MessageRecorder boxes;
        auto w = openPage(craftingTablePage());
        if (shapeless)
            click(*w, "按钮4");
        type(*w, "编辑框3", "<o>");
        type(*w, "编辑框14", "2");
        fillSlots(*w, {"<a>"});
        click(*w, "按钮2");
        // The passing click sets up the written nulls, commas and "*" that the failing click must
        // leave unchanged.
        QVERIFY(!readText(*w, "编辑框13").isEmpty());
        writeText(*w, emptied, QString());
        writeText(*w, "编辑框14", QString()); // the "*" waits for a click that passes
        // The passing click copied its statement, so the clipboard is reset to tell a second copy
        // apart.
        QGuiApplication::clipboard()->setText("before");
        boxes.clear();
        const QStringList before = rowState(*w);
        click(*w, "按钮2");
        // Exactly one notice appears and the recorded snapshot still matches.
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{{"请先填写。", "信息：", kNotice}}));
        QCOMPARE(rowState(*w), before);
        QCOMPARE(clipboard(), QString("before"));
    }

    void modeSwitchThereAndBackRestoresRowBrackets()
    {
        MessageRecorder boxes;
        auto w = openPage(craftingTablePage());
        checkRowBrackets(*w, kGrid); // the form reads like the statement from the start
        for (const QString& comma : kGrid.commas)
            QVERIFY(isShown(*w, comma));
        click(*w, "按钮4");
        // Each switch swaps the button caption, the title label and the statement head in 标签7.
        QCOMPARE(readText(*w, "按钮4"), QString("切换有序合成"));
        QCOMPARE(readText(*w, "标签6"), QString("添加无序合成"));
        QCOMPARE(readText(*w, "标签7"), QString("recipes.addShapeless("));
        checkBracketsHidden(*w, kGrid);
        type(*w, "编辑框3", "<o>");
        fillSlots(*w, {"<a>"});
        click(*w, "按钮2"); // one ingredient: every comma hidden
        QCOMPARE(readText(*w, "编辑框13"), QString("recipes.addShapeless(<o>,[<a>]);"));
        click(*w, "按钮4");
        QCOMPARE(readText(*w, "按钮4"), QString("切换无序合成"));
        QCOMPARE(readText(*w, "标签6"), QString("添加有序合成"));
        QCOMPARE(readText(*w, "标签7"), QString("recipes.addShaped("));
        // Switching back restores the row brackets and puts "," on every comma label, including
        // those the shapeless click hid.
        checkRowBrackets(*w, kGrid);
        for (const QString& comma : kGrid.commas) {
            QCOMPARE(readText(*w, comma), QString(","));
            QVERIFY(isShown(*w, comma));
        }
        // The switch leaves the boxes and the output alone.
        QCOMPARE(readText(*w, "编辑框5"), QString());
        QCOMPARE(readText(*w, "编辑框13"), QString("recipes.addShapeless(<o>,[<a>]);"));
        // Once shaped, a click writes nulls into slots 2 to 9, giving one full first row and two
        // rows of null.
        click(*w, "按钮2");
        QCOMPARE(readText(*w, "编辑框13"),
                 QString("recipes.addShaped(<o>,[[<a>,null,null],[null,null,null],[null,null,null]]);"));
    }

    void clearAddRow_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("OK") << Answer::Ok;
        QTest::newRow("Cancel") << Answer::Cancel;
    }
    void clearAddRow()
    {
        QFETCH(Answer, answer);
        MessageRecorder boxes;
        auto w = openPage(craftingTablePage());
        type(*w, "编辑框1", "<keep>");
        type(*w, "编辑框3", "<o>");
        type(*w, "编辑框14", "2");
        fillSlots(*w, {"<a>"});
        click(*w, "按钮2");
        // The switch to shapeless comes after the click, so the test also shows that clearing
        // keeps the mode.
        click(*w, "按钮4");
        boxes.clear();
        boxes.answerNext(answer);
        click(*w, "按钮3");
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{{"是否确认清除？", "请确认", kConfirmation}}));
        const bool cleared = answer == Answer::Ok;
        // Clearing covers the add row's item, count, output and all nine slots, while the remove
        // row's 编辑框1 keeps its text.
        for (const QString& box : QStringList{"编辑框3", "编辑框14", "编辑框13"} + kSlotBoxes)
            QCOMPARE(readText(*w, box).isEmpty(), cleared);
        QCOMPARE(readText(*w, "编辑框1"), QString("<keep>"));
        QCOMPARE(readText(*w, "按钮4"), QString("切换有序合成")); // the mode stays
        if (cleared) {
            click(*w, "按钮4"); // back to shaped
            type(*w, "编辑框3", "<o>");
            type(*w, "编辑框12", "<b>");
            click(*w, "按钮2"); // the cleared slots are empty again: null
            // 编辑框12 is the last slot in reading order, so <b> ends the third row.
            QCOMPARE(readText(*w, "编辑框13"),
                     QString("recipes.addShaped(<o>,[[null,null,null],[null,null,null],[null,null,<b>]]);"));
        }
    }

    void pastedCountGoesInAsTyped()
    {
        MessageRecorder boxes;
        auto w = openPage(craftingTablePage());
        // Typing drops characters other than digits, so "x3" becomes "3".
        type(*w, "编辑框14", "x3");
        QCOMPARE(readText(*w, "编辑框14"), QString("3"));
        // A paste is not filtered. "two" is added after the typed 3, and the statement carries
        // "*3two" as it stands.
        paste(*w, "编辑框14", "two");
        type(*w, "编辑框3", "<o>");
        type(*w, "编辑框4", "<a>");
        click(*w, "按钮2");
        QVERIFY(readText(*w, "编辑框13").startsWith("recipes.addShaped(<o>*3two,[["));
    }
};

// This generates main for this test class, and the moc include compiles the Q_OBJECT class defined
// in this file.
QTEST_MAIN(CraftingTableTest)
#include "test_crafting_table.moc"

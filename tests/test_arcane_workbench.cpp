// The arcane workbench page's two rows, clicked as a user would.

#include "app/page_menu.h"
#include "compose/compose.h"
#include "pages/thaumcraft/arcane_workbench_page.h"
#include "support/grid_checks.h"
#include "support/harness.h"
#include "toolkit/edit_box.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

// Slot boxes in reading order, and each slot's opening and closing bracket.
const QStringList kSlotBoxes{"编辑框5", "编辑框6", "编辑框7", "编辑框8", "编辑框9",
                             "编辑框10", "编辑框11", "编辑框12", "编辑框13"};
// Opening and closing brackets are indexed like kSlotBoxes, so entry i belongs to slot i + 1.
const QStringList kOpening{"标签11", "标签15", "标签17", "标签23", "标签20",
                           "标签13", "标签29", "标签26", "标签32"};
const QStringList kClosing{"标签10", "标签16", "标签18", "标签24", "标签21",
                           "标签31", "标签30", "标签27", "标签33"};

// The grid names are the nine slots, their brackets, and the eight commas that sit between the
// nine slots.
const GridNames kGrid{
    kSlotBoxes, kOpening, kClosing,
    {"标签12", "标签14", "标签36", "标签22", "标签19", "标签37", "标签28", "标签25"},
};

const QString kShapedHead = "mods.thaumcraft.Arcane.addShaped(";
const QString kShapelessHead = "mods.thaumcraft.Arcane.addShapeless(";
const QString kClipboardBefore = "held before";

// The worked example's grid: slot 5 is the middle.
const QStringList kExampleSlots{"<mod:item_b>", "<mod:item_c>", "<mod:item_b>",
                                "<mod:item_c>", "<mod:item_d>", "<mod:item_c>",
                                "<mod:item_b>", "<mod:item_c>", "<mod:item_b>"};

// Fills the research key, the product and the aspects. There is no 编辑框3 on this page.
void fillHead(Window& w)
{
    type(w, "编辑框1", "RESEARCH_A");
    type(w, "编辑框2", "<mod:item_a>");
    type(w, "编辑框4", "ASPECTS_A");
}

void fillSlots(Window& w, const QStringList& texts)
{
    // Sets each slot's text directly rather than typing it. A list shorter than nine leaves the
    // later slots as they were.
    for (int i = 0; i < texts.size(); ++i)
        writeText(w, kSlotBoxes.at(i), texts.at(i));
}

// The add statement of the filled head, around a slot list.
QString addStatement(const QString& head, const QString& slotList)
{
    // The research key and the aspects are quoted, and the product is written bare. For example,
    // with kShapelessHead and "[<a:2>]" this gives
    // addShapeless("RESEARCH_A",<mod:item_a>,"ASPECTS_A",[<a:2>]);.
    return head + "\"RESEARCH_A\",<mod:item_a>,\"ASPECTS_A\"," + slotList + ");";
}

QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// Every caption the page shows when it opens, in design order.
const Captions kCaptionsAtOpen{
    {"标签1", "奥术工作台有序合成"}, {"标签2", "mods.thaumcraft.Arcane.addShaped("}, {"标签39", "\""},
    {"标签3", "\""}, {"标签4", ","}, {"标签6", ","}, {"标签7", "\""}, {"标签8", "\""}, {"标签9", ","},
    {"标签35", "["}, {"标签11", "["}, {"标签18", "]"}, {"标签23", "["}, {"标签31", "]"}, {"标签29", "["},
    {"标签33", "]"}, {"标签12", ","}, {"标签14", ","}, {"标签36", ","}, {"标签22", ","}, {"标签19", ","},
    {"标签37", ","}, {"标签28", ","}, {"标签25", ","}, {"标签38", "]"}, {"标签34", ");"}, {"按钮1", "输出语句"},
    {"按钮3", "切换无序合成"}, {"按钮2", "清空内容"}, {"分组框1", "语句输出"},
    {"标签40", "奥术工作台删除合成"}, {"标签41", "mods.thaumcraft.Arcane.removeRecipe("}, {"标签42", ");"},
    {"按钮4", "输出语句"}, {"分组框2", "语句输出"},
};

} // namespace

class ArcaneWorkbenchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyDefaultAppearance(); }
    // Every test starts with a known clipboard text, and the cleanup after it requires that text
    // to be unchanged.
    void init() { QGuiApplication::clipboard()->setText(kClipboardBefore); }
    // Both rows publish to their output box only: no test may have touched
    // the clipboard.
    void cleanup() { QCOMPARE(clipboard(), kClipboardBefore); }

    void captionsAtOpen()
    {
        auto w = openPage(arcaneWorkbenchPage());
        compareCaptions(*w, kCaptionsAtOpen);
    }

    void menuEntryOpensThisPage()
    {
        // Takes the factory from the entry whose path matches. Each call to page() below builds a
        // new design from it.
        PageFactory page = nullptr;
        for (const MenuEntry& entry : pageMenu()) {
            if (entry.path == QStringList{"切换", "神秘时代4", "奥术工作台合成部分"})
                page = entry.page;
        }
        QVERIFY(page);
        QCOMPARE(page().title, QString("Orvandel - 神秘奥术工作台部分"));
        QCOMPARE(page().outerSize, QSize(883, 362));
    }

    // Only the two row titles are bold; every box takes any text except the
    // two output boxes, which are read-only inside their "语句输出" group.
    void looks()
    {
        auto w = openPage(arcaneWorkbenchPage());
        const QStringList titles{"标签1", "标签40"};
        for (QLabel* label : w->findChildren<QLabel*>()) {
            const bool title = titles.contains(label->objectName());
            QVERIFY2(label->font().bold() == title, qPrintable(label->objectName()));
            if (title)
                QCOMPARE(label->font().pixelSize(), 12);
        }
        const QStringList outputs{"编辑框14", "编辑框16"};
        for (EditBox* box : w->findChildren<EditBox*>()) {
            const bool output = outputs.contains(box->objectName());
            QVERIFY2(box->mode() == (output ? InputMode::ReadOnly : InputMode::Normal),
                     qPrintable(box->objectName()));
            auto* group = qobject_cast<QGroupBox*>(box->parentWidget());
            QVERIFY2(output == (group && group->title() == "语句输出"), qPrintable(box->objectName()));
        }
        // 15 boxes: the three head boxes, the nine slots, the removal input 编辑框15, and the two
        // output boxes.
        QCOMPARE(w->findChildren<EditBox*>().size(), 15); // there is no 编辑框3
        checkRowBrackets(*w, kGrid); // the form reads like the statement from the start
    }

    void addRow_data()
    {
        QTest::addColumn<QString>("research");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("aspects");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("output");
        QTest::newRow("worked example")
            << "RESEARCH_A" << "<mod:item_a>" << "ASPECTS_A" << kExampleSlots
            << "mods.thaumcraft.Arcane.addShaped(\"RESEARCH_A\",<mod:item_a>,\"ASPECTS_A\","
               "[[<mod:item_b>,<mod:item_c>,<mod:item_b>],[<mod:item_c>,<mod:item_d>,<mod:item_c>],"
               "[<mod:item_b>,<mod:item_c>,<mod:item_b>]]);";
        // Research and aspects are wrapped in quotes around the text exactly as typed; the product
        // and the slots go in bare. Nothing is trimmed or escaped, so inner quotes and spaces pass
        // straight through.
        QTest::newRow("spaces and quotes as typed")
            << " R " << " <mod:item_a> " << "ordo 4, aer 2"
            << QStringList{" <a:1>", "\"<x>\"", "<a:3> ", "1", "2", "3", "4", "5", "6"}
            << "mods.thaumcraft.Arcane.addShaped(\" R \", <mod:item_a> ,\"ordo 4, aer 2\","
               "[[ <a:1>,\"<x>\",<a:3> ],[1,2,3],[4,5,6]]);";
    }
    void addRow()
    {
        QFETCH(QString, research);
        QFETCH(QString, product);
        QFETCH(QString, aspects);
        QFETCH(QStringList, cells);
        QFETCH(QString, output);
        MessageRecorder boxes;
        auto w = openPage(arcaneWorkbenchPage());
        // The removal row's output box is seeded so the test can check that the add button leaves
        // it alone.
        writeText(*w, "编辑框16", "removal kept");
        type(*w, "编辑框1", research);
        type(*w, "编辑框2", product);
        type(*w, "编辑框4", aspects);
        for (int i = 0; i < cells.size(); ++i)
            type(*w, kSlotBoxes.at(i), cells.at(i));
        click(*w, "按钮1");
        QCOMPARE(readText(*w, "编辑框14"), output);
        // A successful add shows no message box on this page.
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});
        QCOMPARE(readText(*w, "编辑框16"), QString("removal kept"));
    }

    // Shaped, the grid is written as it stands: three rows of three, an empty
    // slot null inside its row, already in this click. Shapeless, only the
    // slots that hold something. A second click without edits gives the same.
    void gridStatement_data()
    {
        QTest::addColumn<bool>("shapeless");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("cellsAfter"); // the slot boxes after the click
        QTest::addColumn<QString>("commasShown");   // the slots whose "," label shows
        const QStringList full{"<a:1>", "<a:2>", "<a:3>", "<a:4>", "<a:5>", "<a:6>", "<a:7>", "<a:8>", "<a:9>"};
        // In the commasShown column each digit names a comma by its position among the eight.
        const QString allCommas = "12345678";
        // Slots 7 to 9 are never filled, so they too become null, written both into their boxes
        // and into the statement.
        QTest::newRow("shaped, slot 5 empty")
            << false << QStringList{"<a:1>", "<a:2>", "<a:3>", "<a:4>", "", "<a:6>"}
            << "mods.thaumcraft.Arcane.addShaped(\"RESEARCH_A\",<mod:item_a>,\"ASPECTS_A\","
               "[[<a:1>,<a:2>,<a:3>],[<a:4>,null,<a:6>],[null,null,null]]);"
            << QStringList{"<a:1>", "<a:2>", "<a:3>", "<a:4>", "null", "<a:6>", "null", "null", "null"}
            << allCommas;
        // Shapeless, the five filled slots are written in reading order, and the empty slots stay
        // empty. Only the first four commas show, one fewer than the ingredients.
        QTest::newRow("shapeless, slot 5 empty")
            << true << QStringList{"<a:1>", "<a:2>", "<a:3>", "<a:4>", "", "<a:6>"}
            << "mods.thaumcraft.Arcane.addShapeless(\"RESEARCH_A\",<mod:item_a>,\"ASPECTS_A\","
               "[<a:1>,<a:2>,<a:3>,<a:4>,<a:6>]);"
            << QStringList{"<a:1>", "<a:2>", "<a:3>", "<a:4>", "", "<a:6>", "", "", ""} << "1234";
        QTest::newRow("shaped, slot 1 only")
            << false << QStringList{"<a:1>"}
            << "mods.thaumcraft.Arcane.addShaped(\"RESEARCH_A\",<mod:item_a>,\"ASPECTS_A\","
               "[[<a:1>,null,null],[null,null,null],[null,null,null]]);"
            << QStringList{"<a:1>", "null", "null", "null", "null", "null", "null", "null", "null"} << allCommas;
        QTest::newRow("shapeless, slot 1 only")
            << true << QStringList{"<a:1>"}
            << "mods.thaumcraft.Arcane.addShapeless(\"RESEARCH_A\",<mod:item_a>,\"ASPECTS_A\",[<a:1>]);"
            << QStringList{"<a:1>", "", "", "", "", "", "", "", ""} << "";
        QTest::newRow("shaped, slot 9 only")
            << false << QStringList{"", "", "", "", "", "", "", "", "<a:9>"}
            << "mods.thaumcraft.Arcane.addShaped(\"RESEARCH_A\",<mod:item_a>,\"ASPECTS_A\","
               "[[null,null,null],[null,null,null],[null,null,<a:9>]]);"
            << QStringList{"null", "null", "null", "null", "null", "null", "null", "null", "<a:9>"} << allCommas;
        QTest::newRow("shapeless, slot 9 only")
            << true << QStringList{"", "", "", "", "", "", "", "", "<a:9>"}
            << "mods.thaumcraft.Arcane.addShapeless(\"RESEARCH_A\",<mod:item_a>,\"ASPECTS_A\",[<a:9>]);"
            << QStringList{"", "", "", "", "", "", "", "", "<a:9>"} << "";
        QTest::newRow("shaped, full grid")
            << false << full
            << "mods.thaumcraft.Arcane.addShaped(\"RESEARCH_A\",<mod:item_a>,\"ASPECTS_A\","
               "[[<a:1>,<a:2>,<a:3>],[<a:4>,<a:5>,<a:6>],[<a:7>,<a:8>,<a:9>]]);"
            << full << allCommas;
        QTest::newRow("shapeless, full grid")
            << true << full
            << "mods.thaumcraft.Arcane.addShapeless(\"RESEARCH_A\",<mod:item_a>,\"ASPECTS_A\","
               "[<a:1>,<a:2>,<a:3>,<a:4>,<a:5>,<a:6>,<a:7>,<a:8>,<a:9>]);"
            << full << allCommas;
        // Shaped, a slot that holds "null" is written like any other slot.
        QTest::newRow("shaped, a slot holding null stays null")
            << false << QStringList{"", "", "", "null", "<a:5>"}
            << "mods.thaumcraft.Arcane.addShaped(\"RESEARCH_A\",<mod:item_a>,\"ASPECTS_A\","
               "[[null,null,null],[null,<a:5>,null],[null,null,null]]);"
            << QStringList{"null", "null", "null", "null", "<a:5>", "null", "null", "null", "null"} << allCommas;
        // Shapeless, a slot holding "null" is skipped just like an empty one, so one real
        // ingredient shows no comma.
        QTest::newRow("shapeless, a slot holding null is left out")
            << true << QStringList{"<a:1>", "null", "", "", "", "", "", "", "null"}
            << "mods.thaumcraft.Arcane.addShapeless(\"RESEARCH_A\",<mod:item_a>,\"ASPECTS_A\",[<a:1>]);"
            << QStringList{"<a:1>", "null", "", "", "", "", "", "", "null"} << "";
    }
    void gridStatement()
    {
        QFETCH(bool, shapeless);
        QFETCH(QStringList, cells);
        QFETCH(QString, output);
        QFETCH(QStringList, cellsAfter);
        QFETCH(QString, commasShown);
        MessageRecorder boxes;
        auto w = openPage(arcaneWorkbenchPage());
        if (shapeless)
            click(*w, "按钮3");
        fillHead(*w);
        fillSlots(*w, cells);
        // The second click sees the nulls the first click wrote into the slots and must produce
        // the same statement and grid.
        for (int round = 0; round < 2; ++round) {
            click(*w, "按钮1");
            QCOMPARE(readText(*w, "编辑框14"), output);
            checkGrid(*w, kGrid, shapeless, cellsAfter, commasShown);
        }
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});
    }

    void modeSwitchThereAndBack()
    {
        MessageRecorder boxes;
        auto w = openPage(arcaneWorkbenchPage());
        fillHead(*w);
        fillSlots(*w, {"", "<a:2>"});
        // The button's caption names the mode it will switch to next, and the statement head label
        // follows the current mode.
        click(*w, "按钮3");
        QCOMPARE(readText(*w, "按钮3"), QString("切换有序合成"));
        QCOMPARE(readText(*w, "标签2"), kShapelessHead);
        checkBracketsHidden(*w, kGrid);
        click(*w, "按钮1"); // one ingredient: every comma hidden
        const QString written = readText(*w, "编辑框14");
        QCOMPARE(written, addStatement(kShapelessHead, "[<a:2>]"));
        // Switching back to shaped shows the row brackets again and all eight commas.
        click(*w, "按钮3");
        QCOMPARE(readText(*w, "按钮3"), QString("切换无序合成"));
        QCOMPARE(readText(*w, "标签2"), kShapedHead);
        checkRowBrackets(*w, kGrid);
        for (const QString& comma : kGrid.commas) {
            QCOMPARE(readText(*w, comma), QString(","));
            QVERIFY(isShown(*w, comma));
        }
        // The switch touches nothing else.
        QCOMPARE(readText(*w, "标签1"), QString("奥术工作台有序合成"));
        QCOMPARE(readText(*w, "编辑框5"), QString());
        QCOMPARE(readText(*w, "编辑框1"), QString("RESEARCH_A"));
        QCOMPARE(readText(*w, "编辑框14"), written);
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});

        // Back in shaped mode, the empty slots become null around <a:2>, which is the middle of
        // the top row.
        click(*w, "按钮1");
        QCOMPARE(readText(*w, "编辑框14"),
                 addStatement(kShapedHead, "[[null,<a:2>,null],[null,null,null],[null,null,null]]"));
    }

    // The first failing check shows its message and blanks the output box;
    // shaped, the empty slots already got null. Nothing else changes.
    void failedCheck_data()
    {
        QTest::addColumn<bool>("shapeless");
        QTest::addColumn<QStringList>("emptied"); // boxes blanked before the click
        QTest::addColumn<QString>("message");
        const QStringList slot2{"编辑框6"};
        // With every box blanked, only the research key message is shown, so the research key is
        // checked before the product, the aspects and the slots.
        QTest::newRow("nothing filled: the first check only")
            << false << QStringList{"编辑框1", "编辑框2", "编辑框4"} + kSlotBoxes << "成品值不能为空！";
        // With both the product and the aspects blanked, the product message wins, so the product
        // is checked before the aspects. Slot 2 is blanked as well, to show that shaped mode
        // writes null there even when the click fails.
        QTest::newRow("product and aspects") << false << QStringList{"编辑框2", "编辑框4"} + slot2 << "成品不能为空！";
        QTest::newRow("aspects") << false << QStringList{"编辑框4"} + slot2 << "元素不能为空！";
        QTest::newRow("shapeless: research key") << true << QStringList{"编辑框1"} + slot2 << "成品值不能为空！";
        // The slots are checked last: with the head filled and every slot blanked, the recipe
        // message is shown.
        QTest::newRow("shaped: no slot filled") << false << kSlotBoxes << "配方不能为空！";
        QTest::newRow("shapeless: no slot filled") << true << kSlotBoxes << "配方不能为空！";
    }
    void failedCheck()
    {
        QFETCH(bool, shapeless);
        QFETCH(QStringList, emptied);
        QFETCH(QString, message);
        MessageRecorder boxes;
        auto w = openPage(arcaneWorkbenchPage());
        if (shapeless)
            click(*w, "按钮3");
        fillHead(*w);
        fillSlots(*w, kExampleSlots);
        // The first click must succeed so the output box is non-empty. That way the failing click
        // can be seen to blank it.
        click(*w, "按钮1");
        QVERIFY(!readText(*w, "编辑框14").isEmpty());
        for (const QString& box : emptied)
            writeText(*w, box, QString());
        click(*w, "按钮1");
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{{message, "请输入值！", kErrorBox}}));
        QCOMPARE(readText(*w, "编辑框14"), QString());
        for (int i = 0; i < kSlotBoxes.size(); ++i) {
            const bool blanked = emptied.contains(kSlotBoxes.at(i));
            // A blanked slot reads "null" in shaped mode and stays empty in shapeless mode; every
            // other slot keeps its worked-example value.
            QCOMPARE(readText(*w, kSlotBoxes.at(i)),
                     blanked ? QString(shapeless ? "" : "null") : kExampleSlots.at(i));
        }
        if (shapeless)
            checkBracketsHidden(*w, kGrid);
        else
            checkRowBrackets(*w, kGrid);
        // A failed click does not change the comma captions.
        for (const QString& comma : kGrid.commas)
            QCOMPARE(readText(*w, comma), QString(","));
    }

    // After a shaped click filled them with null, slots that hold only null
    // are no recipe either.
    void onlyNullSlotsAreNoRecipe()
    {
        MessageRecorder boxes;
        auto w = openPage(arcaneWorkbenchPage());
        fillHead(*w);
        fillSlots(*w, {"<a:1>"});
        click(*w, "按钮1");
        // The first shaped click has already written null into the empty slot 2.
        QCOMPARE(readText(*w, "编辑框6"), QString("null"));
        // With slot 1 emptied, no slot holds anything but null or nothing. Slot 1 still receives
        // null before the recipe check fails.
        writeText(*w, "编辑框5", QString());
        click(*w, "按钮1");
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{{"配方不能为空！", "请输入值！", kErrorBox}}));
        QCOMPARE(readText(*w, "编辑框14"), QString());
        QCOMPARE(readText(*w, "编辑框5"), QString("null"));
    }

    void clearBlanksAtOnceAndKeepsTheResearchKey()
    {
        MessageRecorder boxes;
        auto w = openPage(arcaneWorkbenchPage());
        click(*w, "按钮3");
        fillHead(*w);
        QStringList cells = kExampleSlots;
        cells[4].clear();
        fillSlots(*w, cells);
        click(*w, "按钮1");
        const QString written = readText(*w, "编辑框14");
        // Clearing on this page shows no confirmation box and takes effect at once. It keeps the
        // research key, the output and the shapeless mode.
        click(*w, "按钮2");
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});
        for (const QString& box : QStringList{"编辑框2", "编辑框4"} + kSlotBoxes)
            QCOMPARE(readText(*w, box), QString());
        QCOMPARE(readText(*w, "编辑框1"), QString("RESEARCH_A"));
        QCOMPARE(readText(*w, "编辑框14"), written);
        QCOMPARE(readText(*w, "按钮3"), QString("切换有序合成"));
        QCOMPARE(readText(*w, "标签2"), kShapelessHead);
        checkBracketsHidden(*w, kGrid);
    }

    void removeRow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QList<ShownMessage>>("messages");
        QTest::newRow("item") << "<mod:item_a>"
                              << "mods.thaumcraft.Arcane.removeRecipe(<mod:item_a>);"
                              << QList<ShownMessage>{};
        QTest::newRow("spaces and quotes as typed")
            << " \"a\" " << "mods.thaumcraft.Arcane.removeRecipe( \"a\" );" << QList<ShownMessage>{};
        // The first click in the test produces the <old> statement. An empty input then shows the
        // error box and must leave that statement in place.
        QTest::newRow("empty keeps the last statement")
            << "" << "mods.thaumcraft.Arcane.removeRecipe(<old>);"
            << QList<ShownMessage>{{"物品数据不能为空！", "请输入数据！", kErrorBox}};
    }
    void removeRow()
    {
        QFETCH(QString, item);
        QFETCH(QString, output);
        QFETCH(QList<ShownMessage>, messages);
        MessageRecorder boxes;
        auto w = openPage(arcaneWorkbenchPage());
        // Produces the <old> statement, then empties the input and seeds the add row's output,
        // before the row's own value is typed.
        type(*w, "编辑框15", "<old>");
        click(*w, "按钮4");
        writeText(*w, "编辑框15", QString());
        writeText(*w, "编辑框14", "add kept");
        type(*w, "编辑框15", item);
        click(*w, "按钮4");
        QCOMPARE(readText(*w, "编辑框16"), output);
        QCOMPARE(boxes.shown(), messages);
        // The removal button must leave the add row's output box untouched.
        QCOMPARE(readText(*w, "编辑框14"), QString("add kept"));
    }
};

QTEST_MAIN(ArcaneWorkbenchTest)
#include "test_arcane_workbench.moc"

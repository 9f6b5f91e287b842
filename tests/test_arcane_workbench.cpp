// The arcane workbench page's two rows, clicked as a user would.

#include "app/page_menu.h"
#include "compose/compose.h"
#include "pages/thaumcraft/arcane_workbench_page.h"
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
const QStringList kOpening{"标签11", "标签15", "标签17", "标签23", "标签20",
                           "标签13", "标签29", "标签26", "标签32"};
const QStringList kClosing{"标签10", "标签16", "标签18", "标签24", "标签21",
                           "标签31", "标签30", "标签27", "标签33"};

const QString kShapedHead = "mods.thaumcraft.Arcane.addShaped(";
const QString kShapelessHead = "mods.thaumcraft.Arcane.addShapeless(";
const QString kClipboardBefore = "held before";

// The worked example's grid: slot 5 is the middle.
const QStringList kExampleSlots{"<mod:item_b>", "<mod:item_c>", "<mod:item_b>",
                                "<mod:item_c>", "<mod:item_d>", "<mod:item_c>",
                                "<mod:item_b>", "<mod:item_c>", "<mod:item_b>"};

void fillHead(Window& w)
{
    type(w, "编辑框1", "RESEARCH_A");
    type(w, "编辑框2", "<mod:item_a>");
    type(w, "编辑框4", "ASPECTS_A");
}

void fillSlots(Window& w, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        writeText(w, kSlotBoxes.at(i), texts.at(i));
}

// The add statement of the filled head, around a slot list.
QString addStatement(const QString& head, const QString& slotList)
{
    return head + "\"RESEARCH_A\",<mod:item_a>,\"ASPECTS_A\"," + slotList + ");";
}

QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// The grid's slot brackets, which the grid's own tests compare in each mode.
const QStringList kSlotBrackets{"标签11", "标签10", "标签15", "标签16", "标签17", "标签18",
                                 "标签23", "标签24", "标签20", "标签21", "标签13", "标签31",
                                 "标签29", "标签30", "标签26", "标签27", "标签32", "标签33"};

// Every caption the page shows when it opens, in design order.
const Captions kCaptionsAtOpen{
    {"标签1", "奥术工作台有序合成"}, {"标签2", "mods.thaumcraft.Arcane.addShaped("}, {"标签39", "\""},
    {"标签3", "\""}, {"标签4", ","}, {"标签6", ","}, {"标签7", "\""}, {"标签8", "\""}, {"标签9", ","},
    {"标签35", "["}, {"标签12", ","}, {"标签14", ","}, {"标签36", ","}, {"标签22", ","}, {"标签19", ","},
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
    void init() { QGuiApplication::clipboard()->setText(kClipboardBefore); }
    // Both rows publish to their output box only: no test may have touched
    // the clipboard.
    void cleanup() { QCOMPARE(clipboard(), kClipboardBefore); }

    void captionsAtOpen()
    {
        auto w = openPage(arcaneWorkbenchPage());
        compareCaptions(*w, kCaptionsAtOpen, kSlotBrackets);
    }

    void menuEntryOpensThisPage()
    {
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
        QCOMPARE(w->findChildren<EditBox*>().size(), 15); // there is no 编辑框3
        for (int i = 0; i < kOpening.size(); ++i) {
            QCOMPARE(readText(*w, kOpening.at(i)), QString("["));
            QCOMPARE(readText(*w, kClosing.at(i)), QString("]"));
            QVERIFY(isShown(*w, kOpening.at(i)) && isShown(*w, kClosing.at(i)));
        }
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
               "[[<mod:item_b>],[<mod:item_c>],[<mod:item_b>],[<mod:item_c>],[<mod:item_d>],"
               "[<mod:item_c>],[<mod:item_b>],[<mod:item_c>],[<mod:item_b>]]);";
        QTest::newRow("spaces and quotes as typed")
            << " \"R\" " << " " << "a\"b, c" << QStringList{" ", "\"<x>\"", "a b", "1", "2", "3",
                                                            "4", "5", "6"}
            << "mods.thaumcraft.Arcane.addShaped(\" \"R\" \", ,\"a\"b, c\","
               "[[ ],[\"<x>\"],[a b],[1],[2],[3],[4],[5],[6]]);";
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
        writeText(*w, "编辑框16", "removal kept");
        type(*w, "编辑框1", research);
        type(*w, "编辑框2", product);
        type(*w, "编辑框4", aspects);
        for (int i = 0; i < cells.size(); ++i)
            type(*w, kSlotBoxes.at(i), cells.at(i));
        click(*w, "按钮1");
        QCOMPARE(readText(*w, "编辑框14"), output);
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});
        QCOMPARE(readText(*w, "编辑框16"), QString("removal kept"));
    }

    // Slot 5 left empty, three clicks without edits in between. The rule runs
    // after the statement, so each click shows what the previous one left.
    void emptySlotOverClicks_data()
    {
        QTest::addColumn<bool>("shapeless");
        QTest::addColumn<QStringList>("slotLists");   // the statement's list, click by click
        QTest::addColumn<QStringList>("emptyOpening"); // slot 5's "[" after each click
        QTest::addColumn<QStringList>("filledOpening"); // slot 1's "[" after each click
        const QString shaped = "[[<mod:item_b>],[<mod:item_c>],[<mod:item_b>],[<mod:item_c>],%1,"
                               "[<mod:item_c>],[<mod:item_b>],[<mod:item_c>],[<mod:item_b>]]";
        QTest::newRow("shaped")
            << false << QStringList{shaped.arg("[]"), shaped.arg("null"), shaped.arg("[null]")}
            << QStringList{"", "[", "["} << QStringList{"[", "[", "["};
        const QString flat = "[<mod:item_b>,<mod:item_c>,<mod:item_b>,<mod:item_c>,%1,"
                             "<mod:item_c>,<mod:item_b>,<mod:item_c>,<mod:item_b>]";
        QTest::newRow("shapeless stays flat")
            << true << QStringList{flat.arg(""), flat.arg("null"), flat.arg("null")}
            << QStringList{"", "", ""} << QStringList{"", "", ""};
    }
    void emptySlotOverClicks()
    {
        QFETCH(bool, shapeless);
        QFETCH(QStringList, slotLists);
        QFETCH(QStringList, emptyOpening);
        QFETCH(QStringList, filledOpening);
        MessageRecorder boxes;
        auto w = openPage(arcaneWorkbenchPage());
        if (shapeless)
            click(*w, "按钮3");
        fillHead(*w);
        QStringList cells = kExampleSlots;
        cells[4].clear();
        fillSlots(*w, cells);
        const QString head = shapeless ? kShapelessHead : kShapedHead;
        for (int i = 0; i < slotLists.size(); ++i) {
            click(*w, "按钮1");
            QCOMPARE(readText(*w, "编辑框14"), addStatement(head, slotLists.at(i)));
            QCOMPARE(readText(*w, "编辑框9"), QString("null"));
            QCOMPARE(readText(*w, "标签20"), emptyOpening.at(i));
            QCOMPARE(readText(*w, "标签21"), QString(emptyOpening.at(i).isEmpty() ? "" : "]"));
            QCOMPARE(readText(*w, "标签11"), filledOpening.at(i));
            QCOMPARE(readText(*w, "标签10"), QString(filledOpening.at(i).isEmpty() ? "" : "]"));
            // The rule sets captions only; the mode alone shows or hides brackets.
            QCOMPARE(isShown(*w, "标签20"), !shapeless);
            QCOMPARE(isShown(*w, "标签11"), !shapeless);
        }
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});
    }

    void modeSwitchThereAndBack()
    {
        MessageRecorder boxes;
        auto w = openPage(arcaneWorkbenchPage());
        fillHead(*w);
        click(*w, "按钮1"); // every slot empty: nulls in, all brackets blanked
        const QString written = readText(*w, "编辑框14");
        QCOMPARE(written, addStatement(kShapedHead, "[[],[],[],[],[],[],[],[],[]]"));

        click(*w, "按钮3");
        QCOMPARE(readText(*w, "按钮3"), QString("切换有序合成"));
        QCOMPARE(readText(*w, "标签2"), kShapelessHead);
        for (const QString& bracket : kOpening + kClosing) {
            QCOMPARE(readText(*w, bracket), QString());
            QVERIFY(!isShown(*w, bracket));
        }
        click(*w, "按钮3");
        QCOMPARE(readText(*w, "按钮3"), QString("切换无序合成"));
        QCOMPARE(readText(*w, "标签2"), kShapedHead);
        for (int i = 0; i < kOpening.size(); ++i) {
            QCOMPARE(readText(*w, kOpening.at(i)), QString("["));
            QCOMPARE(readText(*w, kClosing.at(i)), QString("]"));
            QVERIFY(isShown(*w, kOpening.at(i)));
            QVERIFY(isShown(*w, kClosing.at(i)));
        }
        // The switch touches nothing else.
        QCOMPARE(readText(*w, "标签1"), QString("奥术工作台有序合成"));
        QCOMPARE(readText(*w, "编辑框5"), QString("null"));
        QCOMPARE(readText(*w, "编辑框1"), QString("RESEARCH_A"));
        QCOMPARE(readText(*w, "编辑框14"), written);
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});

        click(*w, "按钮1");
        QCOMPARE(readText(*w, "编辑框14"),
                 addStatement(kShapedHead, "[[null],[null],[null],[null],[null],[null],[null],"
                                           "[null],[null]]"));
    }

    void failedCheck_data()
    {
        QTest::addColumn<bool>("shapeless");
        QTest::addColumn<QStringList>("emptied"); // head boxes blanked before the click
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing filled: the first check only")
            << false << QStringList{"编辑框1", "编辑框2", "编辑框4"} << "成品值不能为空！";
        QTest::newRow("product and aspects") << false << QStringList{"编辑框2", "编辑框4"} << "成品不能为空！";
        QTest::newRow("aspects") << false << QStringList{"编辑框4"} << "元素不能为空！";
        QTest::newRow("shapeless: research key") << true << QStringList{"编辑框1"} << "成品值不能为空！";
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
        click(*w, "按钮1");
        QVERIFY(!readText(*w, "编辑框14").isEmpty());
        for (const QString& box : emptied)
            writeText(*w, box, QString());
        writeText(*w, "编辑框6", QString());
        click(*w, "按钮1");
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{{message, "请输入值！", kErrorBox}}));
        QCOMPARE(readText(*w, "编辑框14"), QString());
        // The empty-slot rule still ran, in the row's mode.
        QCOMPARE(readText(*w, "编辑框6"), QString("null"));
        QCOMPARE(readText(*w, "标签15"), QString());
        QCOMPARE(readText(*w, "标签16"), QString());
        QCOMPARE(readText(*w, "标签11"), QString(shapeless ? "" : "["));
        QCOMPARE(readText(*w, "标签10"), QString(shapeless ? "" : "]"));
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
        click(*w, "按钮2");
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});
        for (const QString& box : QStringList{"编辑框2", "编辑框4"} + kSlotBoxes)
            QCOMPARE(readText(*w, box), QString());
        QCOMPARE(readText(*w, "编辑框1"), QString("RESEARCH_A"));
        QCOMPARE(readText(*w, "编辑框14"), written);
        QCOMPARE(readText(*w, "按钮3"), QString("切换有序合成"));
        QCOMPARE(readText(*w, "标签2"), kShapelessHead);
        // Captions wait for the next click: null's brackets and a filled slot's alike.
        QCOMPARE(readText(*w, "标签20"), QString());
        QCOMPARE(readText(*w, "标签11"), QString());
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
        type(*w, "编辑框15", "<old>");
        click(*w, "按钮4");
        writeText(*w, "编辑框15", QString());
        writeText(*w, "编辑框14", "add kept");
        type(*w, "编辑框15", item);
        click(*w, "按钮4");
        QCOMPARE(readText(*w, "编辑框16"), output);
        QCOMPARE(boxes.shown(), messages);
        QCOMPARE(readText(*w, "编辑框14"), QString("add kept"));
    }
};

QTEST_MAIN(ArcaneWorkbenchTest)
#include "test_arcane_workbench.moc"

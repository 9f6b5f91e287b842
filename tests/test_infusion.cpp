// The infusion page's four rows, clicked as a user would.

#include "app/page_menu.h"
#include "compose/compose.h"
#include "pages/thaumcraft/infusion_page.h"
#include "support/harness.h"
#include "toolkit/edit_box.h"

#include <QClipboard>
#include <algorithm>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

using Fills = QMap<QString, QString>;

// What the tests know of the two rows with a component list.
struct ListRowFacts {
    // Button that writes the row's statement into outputBox.
    QString outputButton;
    // Button that asks for confirmation and then empties the row's inputs.
    QString clearButton;
    QString outputBox;
    // Listed in statement order, not box-number order: in the recipe row, c5 is 编辑框10 and c8 is
    // 编辑框7.
    QStringList components; // c1 ... cn
    // separators.at(k - 2) is the comma label in front of component k; c1 has none, so there is
    // one label fewer than components.
    QStringList separators; // s2 ... sn
    Fills required;         // the checked boxes, filled so the checks pass
    QString before;         // the statement up to the list
    QString after;          // and after it, with `required` filled
    QStringList inputs;     // every input box of the row
};

// Returns one of two static descriptions built on first use. Any name other than "recipe" gives
// the enchantment row.
const ListRowFacts& rowFacts(const QString& row)
{
    // Recipe row: 16 components and 15 commas. The checked boxes are research (1), core (2),
    // result (20) and the last number (22). Leaving 编辑框19 empty gives the "\"\"" in after, and
    // leaving the count 编辑框21 empty drops the "*".
    static const ListRowFacts recipe{
        "按钮1", "按钮2", "编辑框23",
        {"编辑框3", "编辑框4", "编辑框5", "编辑框6", "编辑框10", "编辑框9", "编辑框8", "编辑框7",
         "编辑框14", "编辑框13", "编辑框12", "编辑框11", "编辑框18", "编辑框17", "编辑框16",
         "编辑框15"},
        {"标签8", "标签9", "标签10", "标签20", "标签13", "标签12", "标签11", "标签21", "标签16",
         "标签15", "标签14", "标签22", "标签19", "标签18", "标签17"},
        {{"编辑框1", "R"}, {"编辑框2", "<core>"}, {"编辑框20", "<r>"}, {"编辑框22", "5"}},
        "mods.thaumcraft.Infusion.addRecipe(\"R\",<core>,[",
        "],\"\",<r>,5);",
        {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框6", "编辑框7", "编辑框8",
         "编辑框9", "编辑框10", "编辑框11", "编辑框12", "编辑框13", "编辑框14", "编辑框15",
         "编辑框16", "编辑框17", "编辑框18", "编辑框19", "编辑框20", "编辑框21", "编辑框22"},
    };
    // Enchantment row: 8 components and 7 commas. The checked boxes are 编辑框28 to 编辑框31, which fill
    // the quoted research, the two numbers and the quoted aspects.
    static const ListRowFacts enchantment{
        "按钮4", "按钮5", "编辑框40",
        {"编辑框39", "编辑框38", "编辑框37", "编辑框36", "编辑框35", "编辑框34", "编辑框33",
         "编辑框32"},
        {"标签54", "标签53", "标签52", "标签48", "标签51", "标签50", "标签49"},
        {{"编辑框28", "R"}, {"编辑框29", "21"}, {"编辑框30", "3"}, {"编辑框31", "A"}},
        "mods.thaumcraft.Infusion.addEnchantment(\"R\",21,3,\"A\",[",
        "]);",
        {"编辑框28", "编辑框29", "编辑框30", "编辑框31", "编辑框32", "编辑框33", "编辑框34",
         "编辑框35", "编辑框36", "编辑框37", "编辑框38", "编辑框39"},
    };
    return row == "recipe" ? recipe : enchantment;
}

// Title of every missing-input message on this page; the message text names the missing value.
const QString kMissing = "请输入！";

// QMap iterates in key order. The order does not matter here, since each value goes into its own
// box.
void fill(Window& w, const Fills& fills)
{
    for (auto it = fills.begin(); it != fills.end(); ++it)
        type(w, it.key(), it.value());
}

QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// Each separator shows "," exactly when `shown` names its component.
void verifySeparators(const Window& w, const ListRowFacts& row, const QList<int>& shown)
{
    // k starts at 2 because c1 has no comma; separators.at(k - 2) pairs s2 with index 0.
    for (int k = 2; k <= row.components.size(); ++k) {
        const QString label = row.separators.at(k - 2);
        const bool expected = shown.contains(k);
        // The failure message names the label, so a wrong comma is easy to find.
        QVERIFY2(isShown(w, label) == expected, qPrintable(label));
        // A hidden comma also has empty text, not just a hidden label.
        QCOMPARE(readText(w, label), expected ? QString(",") : QString());
    }
}

// Opens the page with the row's checked boxes filled and component k of
// `components` holding "<ck>".
std::unique_ptr<Window> openWith(const ListRowFacts& row, const QList<int>& components)
{
    // Component numbers are 1-based: k types "<ck>" into row.components.at(k - 1).
    auto w = openPage(infusionPage());
    fill(*w, row.required);
    for (int k : components)
        type(*w, row.components.at(k - 1), QString("<c%1>").arg(k));
    return w;
}

// 1 to n, the argument verifySeparators takes when every comma should show.
QList<int> allComponents(const ListRowFacts& row)
{
    QList<int> all;
    for (int k = 1; k <= row.components.size(); ++k)
        all << k;
    return all;
}

// Every caption the page shows when it opens, in design order.
const Captions kCaptionsAtOpen{
    {"标签6", "注魔添加配方"}, {"标签1", "mods.thaumcraft.Infusion.addRecipe("}, {"标签2", "\""},
    {"标签3", "\""}, {"标签4", ","}, {"标签5", ","}, {"标签7", "["}, {"标签8", ","}, {"标签9", ","},
    {"标签10", ","}, {"标签20", ","}, {"标签13", ","}, {"标签12", ","}, {"标签11", ","}, {"标签21", ","},
    {"标签16", ","}, {"标签15", ","}, {"标签14", ","}, {"标签22", ","}, {"标签19", ","}, {"标签18", ","},
    {"标签17", ","}, {"标签23", "]"}, {"标签24", ","}, {"标签26", "\""}, {"标签25", "\""}, {"标签27", ","},
    {"标签28", "*"}, {"标签29", ","}, {"标签30", ");"}, {"按钮2", "清空内容"}, {"按钮1", "输出语句"},
    {"分组框2", "语句输出"},
    {"标签32", "移除注魔配方"}, {"标签31", "mods.thaumcraft.Infusion.removeRecipe("}, {"标签33", ");"},
    {"按钮8", "输出语句"}, {"分组框1", "语句输出"},
    {"标签34", "移除注魔法附魔配方"}, {"标签35", "mods.thaumcraft.Infusion.removeEnchant("}, {"标签36", ");"},
    {"按钮3", "  输出语句"}, {"分组框3", "语句输出"},
    {"标签38", "注魔添加配方"}, {"标签37", "mods.thaumcraft.Infusion.addEnchantment("}, {"标签40", "\""},
    {"标签39", "\""}, {"标签41", ","}, {"标签42", ","}, {"标签45", ","}, {"标签43", "\""}, {"标签44", "\""},
    {"标签46", ","}, {"标签55", "["}, {"标签54", ","}, {"标签53", ","}, {"标签52", ","}, {"标签48", ","},
    {"标签51", ","}, {"标签50", ","}, {"标签49", ","}, {"标签47", "]);"}, {"按钮5", "清空内容"},
    {"按钮4", "输出语句"}, {"分组框4", "语句输出"},
};

} // namespace

// Drives the Thaumcraft infusion page: captions, layout, edit-box modes and each row's statement.
// It also checks the commas and the "*" that clicks settle, the Return key, the checks and the
// confirmed clear, plus the rule that the clipboard is never touched.
class InfusionTest : public QObject {
    Q_OBJECT
private slots:
    // The default font is applied once, before any page opens, so the layout rectangles match the
    // design.
    void initTestCase() { applyDefaultAppearance(); }
    // Runs before every test function and data row; cleanup compares against this text afterwards.
    void init() { QGuiApplication::clipboard()->setText("before"); }

    void captionsAtOpen()
    {
        auto w = openPage(infusionPage());
        compareCaptions(*w, kCaptionsAtOpen);
    }
    // No row of the page touches the clipboard.
    void cleanup() { QCOMPARE(clipboard(), QString("before")); }

    void menuOpensThePage()
    {
        const std::vector<MenuEntry> menu = pageMenu();
        // find_if gives the first entry with this path, or menu.end() when there is none.
        const auto entry = std::find_if(menu.begin(), menu.end(), [](const MenuEntry& e) {
            return e.path == QStringList{"切换", "神秘时代4", "注魔部分"};
        });
        QVERIFY(entry != menu.end());
        QVERIFY(entry->page == &infusionPage);
        // Calling the factory only builds the design; no window is opened.
        const WindowDesign design = entry->page();
        QCOMPARE(design.title, QString("Orvandel - 神秘注魔部分"));
        QCOMPARE(design.outerSize, QSize(1154, 550));
    }

    // The list controls are laid out from the grid's numbers, not listed one by one.
    void componentListLayout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("recipe c1") << "编辑框3" << QRect(432, 40, 80, 20);
        QTest::newRow("recipe s2") << "标签8" << QRect(513, 41, 8, 24);
        QTest::newRow("recipe s4") << "标签10" << QRect(689, 41, 8, 24);
        QTest::newRow("recipe s5 ends line 1") << "标签20" << QRect(777, 41, 8, 24);
        QTest::newRow("recipe c5") << "编辑框10" << QRect(432, 72, 80, 20);
        QTest::newRow("recipe s13 ends line 3") << "标签22" << QRect(777, 105, 8, 24);
        QTest::newRow("recipe s16") << "标签17" << QRect(689, 137, 8, 24);
        QTest::newRow("recipe c16") << "编辑框15" << QRect(696, 136, 80, 20);
        // Enchantment grid: same pitch from c1 at 542, 367. s3 is at 542 + 81 + 88 = 711.
        QTest::newRow("enchantment c1") << "编辑框39" << QRect(542, 367, 80, 20);
        QTest::newRow("enchantment s3") << "标签53" << QRect(711, 368, 8, 24);
        QTest::newRow("enchantment s5 ends line 1") << "标签48" << QRect(887, 368, 8, 24);
        QTest::newRow("enchantment c5") << "编辑框35" << QRect(542, 399, 80, 20);
        QTest::newRow("enchantment s8") << "标签49" << QRect(799, 400, 8, 24);
        QTest::newRow("enchantment c8") << "编辑框32" << QRect(806, 399, 80, 20);
    }
    void componentListLayout()
    {
        QFETCH(QString, control);
        QFETCH(QRect, rect);
        auto w = openPage(infusionPage());
        QCOMPARE(w->controlAs<QWidget>(control)->geometry(), rect);
    }

    void startsWithCommasShownAndModesSet()
    {
        // At open every comma of both lists shows.
        auto w = openPage(infusionPage());
        for (const QString& row : QStringList{"recipe", "enchantment"})
            verifySeparators(*w, rowFacts(row), allComponents(rowFacts(row)));
        const QStringList digits{"编辑框21", "编辑框22"};
        const QStringList outputs{"编辑框23", "编辑框25", "编辑框26", "编辑框40"};
        for (EditBox* box : w->findChildren<EditBox*>()) {
            const QString name = box->objectName();
            // Only the count and the last number of the recipe row are digits-only. The four
            // output boxes are read-only, and every other box takes any text.
            const InputMode mode = digits.contains(name)    ? InputMode::DigitsOnly
                                   : outputs.contains(name) ? InputMode::ReadOnly
                                                            : InputMode::Normal;
            QVERIFY2(box->mode() == mode, qPrintable(name));
            QVERIFY2(box->text().isEmpty(), qPrintable(name));
        }
        // 40 edit boxes in all, so the loop above has checked a mode for each.
        QCOMPARE(w->findChildren<EditBox*>().size(), 40);
    }

    void statement_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Fills>("fills");
        QTest::addColumn<QString>("outputBox");
        QTest::addColumn<QString>("statement");
        // Components c1, c2 and c5 are filled (编辑框10 is c5), so the list reads a,b,c with no gaps.
        // Research and aspects are quoted, and the count "1" adds "*1".
        QTest::newRow("recipe worked example")
            << "按钮1"
            << Fills{{"编辑框1", "RESEARCH_A"}, {"编辑框2", "<mod:core_a>"},
                     {"编辑框3", "<mod:item_a>"}, {"编辑框4", "<mod:item_b>"},
                     {"编辑框10", "<mod:item_c>"}, {"编辑框19", "ASPECTS_A"},
                     {"编辑框20", "<mod:result_a>"}, {"编辑框21", "1"}, {"编辑框22", "3"}}
            << "编辑框23"
            << "mods.thaumcraft.Infusion.addRecipe(\"RESEARCH_A\",<mod:core_a>,[<mod:item_a>,"
               "<mod:item_b>,<mod:item_c>],\"ASPECTS_A\",<mod:result_a>*1,3);";
        // A space counts as a value and nothing is trimmed. With no count there is no "*", and the
        // last number takes "-2".
        QTest::newRow("recipe: spaces are values, no count drops the star")
            << "按钮1" << Fills{{"编辑框1", " "}, {"编辑框2", " <c> "}, {"编辑框20", "<r>"}, {"编辑框22", "-2"}}
            << "编辑框23" << "mods.thaumcraft.Infusion.addRecipe(\" \", <c> ,[],\"\",<r>,-2);";
        // c1 is empty, so the list starts at c2 with no leading comma.
        QTest::newRow("recipe: first component empty, a count")
            << "按钮1"
            << Fills{{"编辑框1", "R"}, {"编辑框2", "<c>"}, {"编辑框4", "<b>"}, {"编辑框5", "<d>"},
                     {"编辑框20", "<r>"}, {"编辑框21", "3"}, {"编辑框22", "2"}}
            << "编辑框23" << "mods.thaumcraft.Infusion.addRecipe(\"R\",<c>,[<b>,<d>],\"\",<r>*3,2);";
        QTest::newRow("remove recipe") << "按钮8" << Fills{{"编辑框24", "<mod:result_a>"}} << "编辑框25"
                                       << "mods.thaumcraft.Infusion.removeRecipe(<mod:result_a>);";
        // The remove rows check nothing; an empty box gives empty parentheses.
        QTest::newRow("remove recipe, nothing named")
            << "按钮8" << Fills{} << "编辑框25" << "mods.thaumcraft.Infusion.removeRecipe();";
        QTest::newRow("remove enchantment") << "按钮3" << Fills{{"编辑框27", "21"}} << "编辑框26"
                                            << "mods.thaumcraft.Infusion.removeEnchant(21);";
        QTest::newRow("remove enchantment, nothing named")
            << "按钮3" << Fills{} << "编辑框26" << "mods.thaumcraft.Infusion.removeEnchant();";
        QTest::newRow("enchantment worked example")
            << "按钮4"
            << Fills{{"编辑框28", "RESEARCH_B"}, {"编辑框29", "21"}, {"编辑框30", "3"},
                     {"编辑框31", "ASPECTS_B"}, {"编辑框39", "<mod:item_a>"},
                     {"编辑框38", "<mod:item_b>"}}
            << "编辑框40"
            << "mods.thaumcraft.Infusion.addEnchantment(\"RESEARCH_B\",21,3,\"ASPECTS_B\","
               "[<mod:item_a>,<mod:item_b>]);";
        // Spaces in the checked boxes pass the checks and reach the statement unchanged.
        QTest::newRow("enchantment: spaces are values")
            << "按钮4" << Fills{{"编辑框28", " "}, {"编辑框29", " 21 "}, {"编辑框30", " 3"}, {"编辑框31", " "}}
            << "编辑框40" << "mods.thaumcraft.Infusion.addEnchantment(\" \", 21 , 3,\" \",[]);";
    }
    void statement()
    {
        QFETCH(QString, button);
        QFETCH(Fills, fills);
        QFETCH(QString, outputBox);
        QFETCH(QString, statement);
        MessageRecorder boxes;
        auto w = openPage(infusionPage());
        fill(*w, fills);
        click(*w, button);
        QCOMPARE(readText(*w, outputBox), statement);
        // The click leaves the inputs as they were, so repeating it gives the same text.
        click(*w, button); // a second click with no edits gives the same
        QCOMPARE(readText(*w, outputBox), statement);
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});
    }

    // Enter in a box does what its row's output button does, also in the row
    // whose button caption starts with spaces.
    void enterInABoxRunsItsRow_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("outputBox");
        QTest::addColumn<QString>("statement");
        // Both list rows' checked boxes are filled, so whichever row the box belongs to passes its
        // checks. "7" in the count box gives "<r>*7".
        QTest::newRow("add recipe") << "编辑框21" << "编辑框23"
                                    << "mods.thaumcraft.Infusion.addRecipe(\"R\",<core>,[],\"\",<r>*7,5);";
        QTest::newRow("remove recipe") << "编辑框24" << "编辑框25"
                                       << "mods.thaumcraft.Infusion.removeRecipe(7);";
        QTest::newRow("remove enchantment") << "编辑框27" << "编辑框26"
                                            << "mods.thaumcraft.Infusion.removeEnchant(7);";
        // 编辑框32 is the enchantment's c8, so "7" is the whole list.
        QTest::newRow("add enchantment") << "编辑框32" << "编辑框40"
                                         << "mods.thaumcraft.Infusion.addEnchantment(\"R\",21,3,\"A\",[7]);";
    }
    void enterInABoxRunsItsRow()
    {
        QFETCH(QString, box);
        QFETCH(QString, outputBox);
        QFETCH(QString, statement);
        MessageRecorder boxes;
        auto w = openPage(infusionPage());
        fill(*w, rowFacts("recipe").required);
        fill(*w, rowFacts("enchantment").required);
        type(*w, box, "7");
        // Return in the box runs its own row's output, like clicking that row's button.
        QTest::keyClick(w->controlAs<QWidget>(box), Qt::Key_Return);
        QCOMPARE(readText(*w, outputBox), statement);
        // Only the row that owns the box writes its output box.
        for (const QString& other : QStringList{"编辑框23", "编辑框25", "编辑框26", "编辑框40"}) {
            if (other != outputBox)
                QCOMPARE(readText(*w, other), QString());
        }
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});
    }

    // Component k holds "<ck>"; the list must skip the empty ones without a
    // stray comma wherever it crosses the end of a grid line.
    void componentList_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QList<int>>("filled");
        QTest::addColumn<QString>("list");
        QTest::newRow("recipe, none") << "recipe" << QList<int>{} << "";
        QTest::newRow("recipe, worked example") << "recipe" << QList<int>{1, 2, 5} << "<c1>,<c2>,<c5>";
        QTest::newRow("recipe, c1 and c5") << "recipe" << QList<int>{1, 5} << "<c1>,<c5>";
        QTest::newRow("recipe, c1, c4 and c5") << "recipe" << QList<int>{1, 4, 5} << "<c1>,<c4>,<c5>";
        QTest::newRow("recipe, c1, c8 and c9") << "recipe" << QList<int>{1, 8, 9} << "<c1>,<c8>,<c9>";
        QTest::newRow("recipe, c1, c12 and c13")
            << "recipe" << QList<int>{1, 12, 13} << "<c1>,<c12>,<c13>";
        // c4 is the first filled component, so its comma s4 hides and only s5 shows.
        QTest::newRow("recipe, c1 empty, c4 and c5") << "recipe" << QList<int>{4, 5} << "<c4>,<c5>";
        QTest::newRow("recipe, c1 and c16") << "recipe" << QList<int>{1, 16} << "<c1>,<c16>";
        QTest::newRow("recipe, c1 empty, c2") << "recipe" << QList<int>{2} << "<c2>";
        // c5 is alone, so s5 hides even though c5 opens a line.
        QTest::newRow("recipe, c5 alone") << "recipe" << QList<int>{5} << "<c5>";
        QTest::newRow("recipe, all")
            << "recipe" << allComponents(rowFacts("recipe"))
            << "<c1>,<c2>,<c3>,<c4>,<c5>,<c6>,<c7>,<c8>,<c9>,<c10>,<c11>,<c12>,<c13>,<c14>,<c15>,<c16>";
        QTest::newRow("enchantment, none") << "enchantment" << QList<int>{} << "";
        QTest::newRow("enchantment, c1, c4 and c5")
            << "enchantment" << QList<int>{1, 4, 5} << "<c1>,<c4>,<c5>";
        QTest::newRow("enchantment, c1 empty, c4 and c5")
            << "enchantment" << QList<int>{4, 5} << "<c4>,<c5>";
        QTest::newRow("enchantment, c1 and c5") << "enchantment" << QList<int>{1, 5} << "<c1>,<c5>";
        QTest::newRow("enchantment, c5 alone") << "enchantment" << QList<int>{5} << "<c5>";
        QTest::newRow("enchantment, c1 empty, c2") << "enchantment" << QList<int>{2} << "<c2>";
        QTest::newRow("enchantment, c1 and c8") << "enchantment" << QList<int>{1, 8} << "<c1>,<c8>";
        QTest::newRow("enchantment, all") << "enchantment" << allComponents(rowFacts("enchantment"))
                                          << "<c1>,<c2>,<c3>,<c4>,<c5>,<c6>,<c7>,<c8>";
    }
    void componentList()
    {
        QFETCH(QString, row);
        QFETCH(QList<int>, filled);
        QFETCH(QString, list);
        const ListRowFacts& facts = rowFacts(row);
        MessageRecorder boxes;
        auto w = openWith(facts, filled);
        click(*w, facts.outputButton);
        // The statement is the fixed text around the list, with the list built only from the
        // filled components.
        QCOMPARE(readText(*w, facts.outputBox), facts.before + list + facts.after);
        // No comma before the first filled component, wherever it stands.
        verifySeparators(*w, facts, filled.mid(1));
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});
    }

    // The commas are settled by the clicks, never by typing.
    void separatorsFollowEachClick_data()
    {
        QTest::addColumn<QString>("row");
        QTest::newRow("recipe") << "recipe";
        QTest::newRow("enchantment") << "enchantment";
    }
    void separatorsFollowEachClick()
    {
        QFETCH(QString, row);
        const ListRowFacts& facts = rowFacts(row);
        MessageRecorder boxes;
        // Starts from c1, c4 and c5, so the first click shows s4 and s5.
        auto w = openWith(facts, {1, 4, 5});
        click(*w, facts.outputButton);
        verifySeparators(*w, facts, {4, 5});
        // components.at(4) is c5 and at(5) is c6, since the list is 0-based.
        writeText(*w, facts.components.at(4), "");
        type(*w, facts.components.at(5), "<c6>");
        // Typing alone leaves the commas as the last click set them.
        verifySeparators(*w, facts, {4, 5});
        click(*w, facts.outputButton);
        // The next click moves the comma from c5 to c6.
        verifySeparators(*w, facts, {4, 6});
        QCOMPARE(readText(*w, facts.outputBox), facts.before + "<c1>,<c4>,<c6>" + facts.after);
        // components.at(3) is c4; after this click only c1 and c6 remain, so only s6 shows.
        writeText(*w, facts.components.at(3), "");
        click(*w, facts.outputButton);
        verifySeparators(*w, facts, {6});
        QCOMPARE(readText(*w, facts.outputBox), facts.before + "<c1>,<c6>" + facts.after);
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});
    }

    void checks_data()
    {
        QTest::addColumn<QString>("row");
        // The expected message names the first missing value in check order. For the recipe that
        // order is research, core, result, instability; for the enchantment it is research, ID,
        // level cap, aspects.
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("message");
        // With research and core both empty, only the research message shows: the first failing
        // check stops the rest.
        QTest::newRow("recipe, both missing") << "recipe" << QStringList{"编辑框1", "编辑框2"}
                                              << "请输入绑定的研究！";
        QTest::newRow("recipe, core missing") << "recipe" << QStringList{"编辑框2"} << "请输入核心物品！";
        QTest::newRow("recipe, result missing") << "recipe" << QStringList{"编辑框20"} << "请输入成品物品！";
        // The result is checked before the instability.
        QTest::newRow("recipe, result and instability missing")
            << "recipe" << QStringList{"编辑框20", "编辑框22"} << "请输入成品物品！";
        QTest::newRow("recipe, instability missing") << "recipe" << QStringList{"编辑框22"}
                                                     << "请输入不稳定度！";
        QTest::newRow("enchantment, all missing")
            << "enchantment" << QStringList{"编辑框28", "编辑框29", "编辑框30", "编辑框31"}
            << "请输入绑定的研究！";
        QTest::newRow("enchantment, research missing") << "enchantment" << QStringList{"编辑框28"}
                                                       << "请输入绑定的研究！";
        QTest::newRow("enchantment, ID missing") << "enchantment" << QStringList{"编辑框29"}
                                                 << "请输入附魔ID！";
        QTest::newRow("enchantment, ID and later missing")
            << "enchantment" << QStringList{"编辑框29", "编辑框30", "编辑框31"} << "请输入附魔ID！";
        QTest::newRow("enchantment, level cap missing") << "enchantment" << QStringList{"编辑框30"}
                                                        << "请输入等级上限！";
        QTest::newRow("enchantment, aspects missing") << "enchantment" << QStringList{"编辑框31"}
                                                      << "请输入源质数据！";
    }
    // The "*" before the result count shows only with a count, settled by
    // each click.
    void starFollowsTheCount()
    {
        MessageRecorder boxes;
        // No components are filled; the checked boxes pass, so the click succeeds.
        auto w = openWith(rowFacts("recipe"), {});
        click(*w, "按钮1");
        // With no count the "*" label is both empty and hidden.
        QCOMPARE(readText(*w, "标签28"), QString());
        QVERIFY(!isShown(*w, "标签28"));
        type(*w, "编辑框21", "2");
        // Typing a count does not show the "*" until the next click.
        QVERIFY(!isShown(*w, "标签28"));
        click(*w, "按钮1");
        QCOMPARE(readText(*w, "标签28"), QString("*"));
        QVERIFY(isShown(*w, "标签28"));
        QCOMPARE(readText(*w, "编辑框23"),
                 QString("mods.thaumcraft.Infusion.addRecipe(\"R\",<core>,[],\"\",<r>*2,5);"));
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});
    }

    // The enchantment's third value is the recipe's instability; the count
    // of a recipe's result may stay empty.
    void hintsSayWhatTheGameDoes()
    {
        auto w = openPage(infusionPage());
        // The hint calls the third value instability and says the level cap comes from the
        // enchantment itself.
        QCOMPARE(w->controlAs<QWidget>("编辑框30")->toolTip(),
                 QString("不稳定度（必填；等级上限由附魔本身决定）"));
        QCOMPARE(w->controlAs<QWidget>("编辑框21")->toolTip(), QString("成品数量（仅数字，留空则为 1 个）"));
    }

    void checks()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, emptied);
        QFETCH(QString, message);
        const ListRowFacts& facts = rowFacts(row);
        MessageRecorder boxes;
        // With c1 and c2 filled, the first click passes and leaves a statement to be wiped.
        auto w = openWith(facts, {1, 2});
        click(*w, facts.outputButton); // the output box holds a statement
        QVERIFY(!readText(*w, facts.outputBox).isEmpty());
        for (const QString& box : emptied)
            writeText(*w, box, "");
        // c2 (index 1) is emptied and c3 (index 2) is filled, so the commas must change to c1 and
        // c3 even though the click fails.
        writeText(*w, facts.components.at(1), "");
        type(*w, facts.components.at(2), "<c3>");
        click(*w, facts.outputButton);
        // Exactly one message shows, naming the first missing value.
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{{message, kMissing, kErrorBox}}));
        // A failed click empties the output box.
        QCOMPARE(readText(*w, facts.outputBox), QString());
        verifySeparators(*w, facts, {3}); // settled before the checks ran
    }

    void digitsOnlyBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Digits and the minus sign are kept; letters and the trailing space are dropped: "a1-b2 "
        // becomes "1-2".
        QTest::newRow("count refuses letters") << "编辑框21" << "a1-b2 " << "1-2";
        QTest::newRow("last number refuses letters") << "编辑框22" << "x9y0" << "90";
        // The ID and level-cap boxes take numbers in the statement but filter nothing.
        QTest::newRow("enchantment ID takes any text") << "编辑框29" << "ab 1" << "ab 1";
        QTest::newRow("level cap takes any text") << "编辑框30" << "lv3" << "lv3";
    }
    void digitsOnlyBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        auto w = openPage(infusionPage());
        type(*w, box, typed);
        QCOMPARE(readText(*w, box), kept);
    }

    void clear_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<Answer>("answer");
        // Each row is cleared once with each answer to the confirmation.
        QTest::newRow("recipe, OK") << "recipe" << Answer::Ok;
        QTest::newRow("recipe, Cancel") << "recipe" << Answer::Cancel;
        QTest::newRow("enchantment, OK") << "enchantment" << Answer::Ok;
        QTest::newRow("enchantment, Cancel") << "enchantment" << Answer::Cancel;
    }
    void clear()
    {
        QFETCH(QString, row);
        QFETCH(Answer, answer);
        const ListRowFacts& facts = rowFacts(row);
        const ListRowFacts& other = rowFacts(row == "recipe" ? "enchantment" : "recipe");
        MessageRecorder boxes;
        auto w = openPage(infusionPage());
        // "7" goes into every input of both list rows and into the two remove rows' boxes, so any
        // box the clear wrongly empties shows up.
        for (const QString& box : facts.inputs + other.inputs + QStringList{"编辑框24", "编辑框27"})
            writeText(*w, box, "7");
        click(*w, facts.outputButton);
        const QString statement = readText(*w, facts.outputBox);
        QVERIFY(!statement.isEmpty());
        // The recorder answers the next confirmation with this answer.
        boxes.answerNext(answer);
        click(*w, facts.clearButton);
        // The confirmation is shown once, with this text and title, whichever answer is given.
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{{"是否确认清除？", "请确认", kConfirmation}}));
        // OK empties exactly this row's inputs; Cancel leaves all of them at "7".
        for (const QString& box : facts.inputs)
            QCOMPARE(readText(*w, box), QString(answer == Answer::Ok ? "" : "7"));
        // The other list row and the remove rows keep their text either way.
        for (const QString& box : other.inputs + QStringList{"编辑框24", "编辑框27"})
            QCOMPARE(readText(*w, box), QString("7"));
        // The clear does not touch the statement already written.
        QCOMPARE(readText(*w, facts.outputBox), statement);
        // Every component held "7" at the last click, so all commas still show: clearing does not
        // recompute them.
        verifySeparators(*w, facts, allComponents(facts)); // not recomputed by the clear
    }
};

QTEST_MAIN(InfusionTest)
#include "test_infusion.moc"

// The mark on an output box whose statement the game would not load: driven
// through real rows of both publish variants. The statement, the clipboard
// and every message box must stay exactly as they are without the mark.

#include "app/page_menu.h"
#include "pages/botania/botania_page.h"
#include "pages/buildcraft/engine_page.h"
#include "pages/buildcraft/laser_page.h"
#include "pages/crafting_table/crafting_table_page.h"
#include "pages/thaumcraft/elements_page.h"
#include "pages/thaumcraft/loot_bag_page.h"
#include "pages/thermal_expansion/thermal_expansion_page.h"
#include "support/harness.h"
#include "toolkit/edit_box.h"
#include "toolkit/statement_mark.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

using Typed = QMap<QString, QString>;
// PageFactory is registered as a meta-type so QTest data columns can carry it and QFETCH can read
// it back.
Q_DECLARE_METATYPE(PageFactory)

namespace {

// This is the notice expected each time a statement is copied to the clipboard. It is compared
// whole with what MessageRecorder records.
const ShownMessage kCopied{"已粘贴文本！", "信息：", kNotice};

QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// Fills a row's input boxes for their places in the statement; an item that
// misses its ">" when `broken`. False when the row takes no item.
bool fillRow(Window& window, const QString& button, bool broken)
{
    bool takesAnItem = false;
    // Every EditBox in the window is visited, and only those whose row button, as rowButton
    // reports, is the given one are filled.
    for (EditBox* box : window.findChildren<EditBox*>()) {
        if (window.rowButton(box) != button)
            continue;
        // roleInStatement decides what kind of value each box supplies. A number box gets "12", a
        // text box "ignis 4", and an item box an item with or without its closing ">".
        switch (roleInStatement(window, box->objectName())) {
        case BoxRole::Number: box->setText("12"); break;
        case BoxRole::Text: box->setText("ignis 4"); break;
        case BoxRole::Item:
            box->setText(broken ? "<mod:item" : "<mod:item>");
            takesAnItem = true;
            break;
        }
    }
    // Only an item can be broken this way, so a row without an item box cannot show the load mark
    // and returns false for the caller to skip it.
    return takesAnItem;
}

// Clicks and returns the output box the click wrote to (the boxes that belong
// to no row's input are the output boxes, one of them not read-only).
QLineEdit* clickAndFindOutput(Window& window, QAbstractButton* button)
{
    QList<EditBox*> outputs;
    // Boxes with no row button are the outputs. They are blanked first so the only one holding
    // text after the click is the one this click wrote, not text left from an earlier click.
    for (EditBox* box : window.findChildren<EditBox*>()) {
        if (window.rowButton(box).isEmpty()) {
            box->setText(QString());
            outputs << box;
        }
    }
    button->click();
    for (EditBox* box : outputs) {
        if (!box->text().isEmpty())
            return box;
    }
    // Null when the click wrote to no output box, for example when the row's checks stopped it.
    return nullptr;
}

} // namespace

class StatementMarkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyDefaultAppearance(); }
    // init runs before each test function and each data row. The clipboard therefore starts as
    // "before", and a row that does not copy must leave exactly that text.
    void init() { QGuiApplication::clipboard()->setText("before"); }

    void marksWhatWouldNotLoad_data()
    {
        QTest::addColumn<PageFactory>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("outputBox");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("mark");
        // copied tells whether the row puts its statement on the clipboard. The crafting-table row
        // does; the laser row only writes its output box.
        QTest::addColumn<bool>("copied");

        const PageFactory table = craftingTablePage;
        const PageFactory laser = laserPage;
        // The rows pair a broken and a good input for each publish variant. The good rows expect
        // an empty mark.
        QTest::newRow("clipboard row, missing '>'")
            << table << "按钮1" << Typed{{"编辑框1", "<minecraft:stone"}} << "编辑框2"
            << "recipes.remove(<minecraft:stone);"
            << "游戏无法加载这条语句。第 34 个字符：尖括号缺少结尾的 '>'（parser exception: java.lang.NullPointerException）"
            << true;
        QTest::newRow("clipboard row, good")
            << table << "按钮1" << Typed{{"编辑框1", "<minecraft:stone>"}} << "编辑框2"
            << "recipes.remove(<minecraft:stone>);" << "" << true;
        QTest::newRow("output-box row, missing '>'")
            << laser << "按钮4" << Typed{{"编辑框4", "<mod:item_c"}, {"编辑框5", "<mod:item_a>"}}
            << "编辑框7" << "mods.buildcraft.AssemblyTable.removeRecipe(<mod:item_c,[<mod:item_a>],true);"
            << "游戏无法加载这条语句。第 69 个字符：缺少 ')'（) expected）" << false;
        QTest::newRow("output-box row, good")
            << laser << "按钮4" << Typed{{"编辑框4", "<mod:item_c>"}, {"编辑框5", "<mod:item_a>"}}
            << "编辑框7" << "mods.buildcraft.AssemblyTable.removeRecipe(<mod:item_c>,[<mod:item_a>],true);"
            << "" << false;
    }
    void marksWhatWouldNotLoad()
    {
        QFETCH(PageFactory, page);
        QFETCH(QString, button);
        QFETCH(Typed, typed);
        QFETCH(QString, outputBox);
        QFETCH(QString, statement);
        QFETCH(QString, mark);
        QFETCH(bool, copied);
        // MessageRecorder collects every message box shown while it lives, so the test can compare
        // them with kCopied or with nothing.
        MessageRecorder boxes;
        auto w = openPage(page());
        auto* box = w->controlAs<QLineEdit>(outputBox);
        // The box's tooltip and accessible description are captured before any click so the test
        // can check they are kept when there is no mark.
        const QString toolTip = box->toolTip();
        const QString description = box->accessibleDescription();
        for (auto [name, text] : typed.asKeyValueRange())
            type(*w, name, text);

        click(*w, button);
        QCOMPARE(readText(*w, outputBox), statement);
        // The clipboard and message boxes must match the unmarked case exactly: the mark never
        // changes what is copied or what is shown.
        QCOMPARE(clipboard(), copied ? statement : QString("before"));
        QCOMPARE(boxes.shown(), copied ? QList<ShownMessage>{kCopied} : QList<ShownMessage>{});
        QCOMPARE(statementMarkMessage(*box), mark);
        // A mark replaces the box's tooltip and accessible description with its message and adds
        // exactly one action; with no mark all three stay as they were.
        QCOMPARE(box->toolTip(), mark.isEmpty() ? toolTip : mark);
        QCOMPARE(box->accessibleDescription(), mark.isEmpty() ? description : mark);
        QCOMPARE(box->actions().size(), mark.isEmpty() ? 0 : 1);

        // The same click again changes nothing: still one mark.
        click(*w, button);
        QCOMPARE(readText(*w, outputBox), statement);
        QCOMPARE(statementMarkMessage(*box), mark);
        QCOMPARE(box->actions().size(), mark.isEmpty() ? 0 : 1);
    }

    // A good statement after a bad one takes the mark away and gives the box
    // its own tooltip and description back.
    void goodStatementUnmarks()
    {
        MessageRecorder boxes;
        auto w = openPage(craftingTablePage());
        auto* box = w->controlAs<QLineEdit>("编辑框2");
        const QString toolTip = box->toolTip();
        const QString description = box->accessibleDescription();
        // The item lacks its ">" so the first click marks the output box.
        type(*w, "编辑框1", "<minecraft:stone");
        click(*w, "按钮1");
        QVERIFY(!statementMarkMessage(*box).isEmpty());
        // The typed ">" lands after the existing text, as the statement compared below shows,
        // completing the item.
        type(*w, "编辑框1", ">");
        click(*w, "按钮1");
        QCOMPARE(readText(*w, "编辑框2"), QString("recipes.remove(<minecraft:stone>);"));
        QCOMPARE(statementMarkMessage(*box), QString());
        QCOMPARE(box->actions().size(), 0);
        QCOMPARE(box->toolTip(), toolTip);
        QCOMPARE(box->accessibleDescription(), description);
        // Both clicks copy, the bad statement included, so exactly two notices are recorded.
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{kCopied, kCopied}));
    }

    // Every row of every window marks its output box when an item misses its
    // ">", and unmarks it when the row is filled well.
    void everyRowMarks()
    {
        MessageRecorder boxes;
        // The crafting table page stands in for the main window. Every menu entry with a page is
        // added except the one whose path ends in "作者".
        QList<std::pair<QString, PageFactory>> windows{{"主窗口", craftingTablePage}};
        for (const MenuEntry& entry : pageMenu()) {
            if (entry.page && entry.path.last() != "作者")
                windows.append({entry.path.last(), entry.page});
        }
        for (const auto& [name, page] : windows) {
            auto w = openPage(page());
            for (QComboBox* list : w->findChildren<QComboBox*>())
                list->setCurrentIndex(0); // a row may require a pick
            int rowsMarked = 0;
            for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
                // Only buttons captioned "输出语句" after trimming are tried, and only for rows that
                // take an item; fillRow has already filled the row with broken items.
                if (button->text().trimmed() != "输出语句" || !fillRow(*w, button->objectName(), true))
                    continue;
                // where names window and button, so a failure says which row broke.
                const QString where = name + "/" + button->objectName();
                QLineEdit* output = clickAndFindOutput(*w, button);
                QVERIFY2(output, qPrintable(where + ": no statement"));
                const QString mark = statementMarkMessage(*output);
                // The failure message carries the statement text so a wrong mark can be matched to
                // what was written.
                QVERIFY2(mark.startsWith("游戏无法加载这条语句。第 "), qPrintable(where + ": " + output->text()));
                QCOMPARE(output->toolTip(), mark);
                QCOMPARE(output->accessibleDescription(), mark);
                ++rowsMarked;

                fillRow(*w, button->objectName(), false);
                // After a good refill the same click must write to the same output box as before.
                QCOMPARE(clickAndFindOutput(*w, button), output);
                // The placeholders may still be of a kind the method does not
                // take (an item for a liquid): only that mark may stay.
                const QString after = statementMarkMessage(*output);
                QVERIFY2(after.isEmpty() || after.startsWith("游戏会跳过这条语句："),
                         qPrintable(where + ": " + output->text()));
                // Whatever mark remains, the load-failure message must no longer be the box's
                // accessible description.
                QVERIFY(output->accessibleDescription() != mark);
            }
            // Each window must have at least one row that takes an item, otherwise nothing in it
            // was tested.
            QVERIFY2(rowsMarked > 0, qPrintable(name));
        }
    }

    void clearingUnmarks_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("the row's clear button") << true;
        QTest::newRow("any blanking of the box") << false;
    }
    void clearingUnmarks()
    {
        QFETCH(bool, byButton);
        MessageRecorder boxes;
        auto w = openPage(craftingTablePage());
        // The crafting grid's output box, which 按钮2 writes to; 编辑框3 gets an item missing its ">"
        // so that click marks it.
        auto* box = w->controlAs<QLineEdit>("编辑框13");
        const QString description = box->accessibleDescription();
        type(*w, "编辑框3", "<mod:plate");
        type(*w, "编辑框4", "<mod:ingot>");
        type(*w, "编辑框14", "4");
        click(*w, "按钮2");
        QVERIFY(!statementMarkMessage(*box).isEmpty());
        if (byButton)
            click(*w, "按钮3");
        else
            writeText(*w, "编辑框13", "");
        QCOMPARE(readText(*w, "编辑框13"), QString());
        QCOMPARE(statementMarkMessage(*box), QString());
        QCOMPARE(box->actions().size(), 0);
        // Unmarking gives back the description captured before the mark was set.
        QCOMPARE(box->accessibleDescription(), description);
    }

    // A statement the game would load but skip: the output box says why and
    // names the box the wrong value came from, as the user knows it; that
    // box is marked too, until its text changes. The statement, the clipboard
    // and the message boxes are exactly what they are without the marks.
    void marksTheBoxASkipComesFrom_data()
    {
        QTest::addColumn<PageFactory>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("outputBox");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("markedBox");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("copied");

        QTest::newRow("thermal furnace, ore for the input item")
            << PageFactory(thermalExpansionPage) << "按钮3"
            << Typed{{"编辑框5", "1600"}, {"编辑框6", "<ore:ingotIron>"}, {"编辑框7", "<minecraft:iron_ingot>"}}
            << "编辑框10" << "mods.thermalexpansion.Furnace.addRecipe(1600,<ore:ingotIron>,<minecraft:iron_ingot>);"
            << "编辑框6" << "游戏会跳过这条语句：输入物品应是单个物品，如 <minecraft:iron_ingot>；矿物词典 <ore:…> 在这里不被接受"
            << true;
        QTest::newRow("engine fuel, an item for the liquid")
            << PageFactory(enginePage) << "按钮2"
            << Typed{{"编辑框1", "<minecraft:bucket>"}, {"编辑框2", "6"}, {"编辑框3", "20000"}}
            << "编辑框4" << "mods.buildcraft.Fuels.addCombustionEngineFuel(<minecraft:bucket>,6,20000);"
            << "编辑框1" << "游戏会跳过这条语句：燃料液体应是液体，如 <liquid:water>；物品 <…> 在这里不被接受"
            << false;
        QTest::newRow("mana infusion, a liquid for the output item")
            << PageFactory(botaniaPage) << "按钮7"
            << Typed{{"编辑框15", "<liquid:water>"}, {"编辑框16", "<minecraft:stone>"}, {"编辑框17", "1000"}}
            << "编辑框18" << "mods.botania.ManaInfusion.addInfusion(<liquid:water>,<minecraft:stone>,1000);"
            << "编辑框15" << "游戏会跳过这条语句：输出物品应是单个物品，如 <minecraft:iron_ingot>；液体 <liquid:…> 在这里不被接受"
            << true;
        QTest::newRow("crafting removal, a bare word")
            << PageFactory(craftingTablePage) << "按钮1" << Typed{{"编辑框1", "stone"}}
            << "编辑框2" << "recipes.remove(stone);"
            << "编辑框1" << "游戏会跳过这条语句：要删除其合成的物品应是物品、矿物词典或液体，如 <minecraft:iron_ingot>、<ore:ingotIron>；游戏找不到名字 stone（物品要写成 <modid:name>，文字要加引号）"
            << true;
        QTest::newRow("crafting grid, an ore entry as the output")
            << PageFactory(craftingTablePage) << "按钮2" << Typed{{"编辑框3", "<ore:plateIron>"}, {"编辑框4", "<minecraft:iron_ingot>"}}
            << "编辑框13" << "recipes.addShaped(<ore:plateIron>,[[<minecraft:iron_ingot>,null,null],[null,null,null],[null,null,null]]);"
            << "编辑框3" << "游戏会跳过这条语句：输出物品应是单个物品，如 <minecraft:iron_ingot>；矿物词典 <ore:…> 在这里不被接受"
            << true;
        QTest::newRow("laser, an ore entry as the output")
            << PageFactory(laserPage) << "按钮1"
            << Typed{{"编辑框1", "<ore:gearIron>"}, {"编辑框2", "1000"}, {"编辑框3", "<minecraft:iron_ingot>"}}
            << "编辑框6" << "mods.buildcraft.AssemblyTable.addRecipe(<ore:gearIron>,1000,[<minecraft:iron_ingot>]);"
            << "编辑框1" << "游戏会跳过这条语句：输出物品应是单个物品，如 <minecraft:iron_ingot>；矿物词典 <ore:…> 在这里不被接受"
            << false;
        QTest::newRow("laser, a bare word among the inputs")
            << PageFactory(laserPage) << "按钮1"
            << Typed{{"编辑框1", "<mod:gear>"}, {"编辑框2", "1000"}, {"编辑框3", "<minecraft:iron_ingot>,gold"}}
            << "编辑框6" << "mods.buildcraft.AssemblyTable.addRecipe(<mod:gear>,1000,[<minecraft:iron_ingot>,gold]);"
            << "编辑框3" << "游戏会跳过这条语句：输入物品应是物品、矿物词典或液体，如 <minecraft:iron_ingot>、<ore:ingotIron>；游戏找不到名字 gold（物品要写成 <modid:name>，文字要加引号）"
            << false;
        QTest::newRow("loot bag, an ore entry to add")
            << PageFactory(lootBagPage) << "按钮2" << Typed{{"编辑框1", "<ore:gemDiamond>"}, {"编辑框2", "10"}}
            << "编辑框3" << "mods.thaumcraft.Loot.addCommonLoot(<ore:gemDiamond>,10);"
            << "编辑框1" << "游戏会跳过这条语句：要添加的物品应是单个物品，如 <minecraft:iron_ingot>；矿物词典 <ore:…> 在这里不被接受"
            << false;
        QTest::newRow("aspects, a liquid for the item")
            << PageFactory(elementsPage) << "按钮1" << Typed{{"编辑框1", "<liquid:water>"}, {"编辑框2", "aqua 4"}}
            << "编辑框3" << "mods.thaumcraft.Aspects.add(<liquid:water>,\"aqua 4\");"
            << "编辑框1" << "游戏会跳过这条语句：物品应是单个物品，如 <minecraft:iron_ingot>；液体 <liquid:…> 在这里不被接受"
            << false;
        QTest::newRow("thermal furnace, right kinds")
            << PageFactory(thermalExpansionPage) << "按钮3"
            << Typed{{"编辑框5", "1600"}, {"编辑框6", "<minecraft:iron_ore>"}, {"编辑框7", "<minecraft:iron_ingot>"}}
            << "编辑框10" << "mods.thermalexpansion.Furnace.addRecipe(1600,<minecraft:iron_ore>,<minecraft:iron_ingot>);"
            << "" << "" << true;
    }
    void marksTheBoxASkipComesFrom()
    {
        QFETCH(PageFactory, page);
        QFETCH(QString, button);
        QFETCH(Typed, typed);
        QFETCH(QString, outputBox);
        QFETCH(QString, statement);
        QFETCH(QString, markedBox);
        QFETCH(QString, mark);
        QFETCH(bool, copied);
        MessageRecorder boxes;
        auto w = openPage(page());
        auto* output = w->controlAs<QLineEdit>(outputBox);
        // Tooltip and description are taken before typing so they can be compared after the click
        // and after the mark ends.
        QHash<QString, QPair<QString, QString>> before; // every input box's tooltip and description
        QHash<QString, QString> names;
        for (auto [name, text] : typed.asKeyValueRange()) {
            auto* box = w->controlAs<QLineEdit>(name);
            before.insert(name, {box->toolTip(), box->accessibleDescription()});
            type(*w, name, text);
            // The accessible name is read after typing and must be unchanged after the click:
            // marks alter descriptions, never names.
            names.insert(name, QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name));
        }

        click(*w, button);
        QCOMPARE(readText(*w, outputBox), statement);
        QCOMPARE(clipboard(), copied ? statement : QString("before"));
        QCOMPARE(boxes.shown(), copied ? QList<ShownMessage>{kCopied} : QList<ShownMessage>{});
        QCOMPARE(statementMarkMessage(*output), mark);
        for (auto [name, text] : typed.asKeyValueRange()) {
            auto* box = w->controlAs<QLineEdit>(name);
            // Only the box named by markedBox carries the mark. Every other typed box keeps its
            // tooltip, description, no actions and its text.
            const bool marked = name == markedBox;
            QCOMPARE(statementMarkMessage(*box), marked ? mark : QString());
            QCOMPARE(box->toolTip(), marked ? mark : before[name].first);
            QCOMPARE(box->accessibleDescription(), marked ? mark : before[name].second);
            QCOMPARE(box->actions().size(), marked ? 1 : 0);
            QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), names[name]);
            // The mark never alters the value the user typed.
            QCOMPARE(box->text(), text);
        }
        // Rows with the right kinds of value name no marked box, so there is no mark to end.
        if (markedBox.isEmpty())
            return;

        // Any change of the box ends its mark; the output box keeps its own
        // until the next statement.
        auto* box = w->controlAs<QLineEdit>(markedBox);
        // Typing "x" changes the marked box's text. Its mark must end at once, while the output
        // box keeps its mark until another statement is produced.
        type(*w, markedBox, "x");
        QCOMPARE(statementMarkMessage(*box), QString());
        QCOMPARE(box->toolTip(), before[markedBox].first);
        QCOMPARE(box->accessibleDescription(), before[markedBox].second);
        QCOMPARE(box->actions().size(), 0);
        QCOMPARE(statementMarkMessage(*output), mark);
    }

    // Values in each other's boxes: each box says what it wants, the output
    // box says both; putting them right and clicking again clears every mark.
    void marksEachBoxOfASkip()
    {
        MessageRecorder boxes;
        auto w = openPage(thermalExpansionPage());
        // The energy and the input item are typed into each other's boxes. The statement still
        // uses them as typed, with no reordering.
        type(*w, "编辑框5", "<minecraft:iron_ore>");
        type(*w, "编辑框6", "1600");
        type(*w, "编辑框7", "<minecraft:iron_ingot>");
        click(*w, "按钮3");
        QCOMPARE(readText(*w, "编辑框10"),
                 QString("mods.thermalexpansion.Furnace.addRecipe(<minecraft:iron_ore>,1600,<minecraft:iron_ingot>);"));
        const QString energy = "游戏会跳过这条语句：所需能量 RF应是整数，如 100；物品 <…> 在这里不被接受";
        const QString input = "游戏会跳过这条语句：输入物品应是单个物品，如 <minecraft:iron_ingot>；数字在这里不被接受";
        QCOMPARE(statementMarkMessage(*w->controlAs<QLineEdit>("编辑框5")), energy);
        QCOMPARE(statementMarkMessage(*w->controlAs<QLineEdit>("编辑框6")), input);
        QCOMPARE(statementMarkMessage(*w->controlAs<QLineEdit>("编辑框7")), QString());
        // The output box's mark joins the two box marks with a newline, energy box first. 编辑框7
        // holds an item of the right kind and is unmarked.
        QCOMPARE(statementMarkMessage(*w->controlAs<QLineEdit>("编辑框10")), energy + "\n" + input);

        // writeText replaces each box's text, unlike type, so the two values are put back in their
        // right boxes.
        writeText(*w, "编辑框5", "1600");
        writeText(*w, "编辑框6", "<minecraft:iron_ore>");
        click(*w, "按钮3");
        for (const char* name : {"编辑框5", "编辑框6", "编辑框7", "编辑框10"})
            QCOMPARE(statementMarkMessage(*w->controlAs<QLineEdit>(name)), QString());
        // The corrected statement is copied, so both clicks copy, the skipped one included.
        QCOMPARE(clipboard(), QString("mods.thermalexpansion.Furnace.addRecipe(1600,<minecraft:iron_ore>,<minecraft:iron_ingot>);"));
    }
};

QTEST_MAIN(StatementMarkTest)
#include "test_statement_mark.moc"

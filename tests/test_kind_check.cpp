// The kind check: per family of the rows' statements, which calls the game
// would skip and why (a value of the wrong kind, a bare word, a wrong number
// of arguments, a method that does not exist), and which it must leave alone
// (the right kinds, optional arguments given or not, classes we do not
// describe, variables). Every statement the page tests expect is run through
// it too: a call the API table says is right never gets a warning.

#include "zenscript/api_table.h"
#include "zenscript/kind_check.h"
#include "zenscript/tokens.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace orvandel::zenscript;

namespace {

// The verdict as the user reads it, each problem with the stretch of the
// statement it points at: "<ore:x> | …应是…；…"; empty when nothing is wrong.
QString verdict(const QString& statement, const QList<KindProblem>& problems)
{
    // Each problem becomes one line: the slice [begin, end) of the statement it points at, then
    // describeSkip's message with a fixed placeholder box name. Lines are joined by newlines in
    // the order the problems come, so no problems gives an empty string. The wrong-order furnace
    // row relies on that order: its first argument's line comes before its second's.
    QStringList lines;
    for (const KindProblem& problem : problems)
        lines << statement.mid(problem.begin, problem.end - problem.begin) + QStringLiteral(" | ")
                     + describeSkip(problem, QStringLiteral("某框"));
    return lines.join(u'\n');
}

// Registers one data row; `expected` defaults to empty, which means the statement must raise no
// problem at all. Both strings are read as UTF-8 because the expected verdicts carry Chinese text.
void row(const char* name, const char* statement, const char* expected = "")
{
    QTest::newRow(name) << QString::fromUtf8(statement) << QString::fromUtf8(expected);
}

// The statements a page test expects, as C++ literals in its source.
QStringList statementsInPageTests()
{
    // Captures the body of any double-quoted C++ literal that starts with recipes., furnace. or
    // mods. The body takes any character but a quote or backslash, or a backslash plus one
    // character, so an escaped quote inside a literal does not end the match. It is static, so it
    // is compiled once.
    static const QRegularExpression literal(
        QStringLiteral(R"re("((?:recipes|furnace|mods)\.(?:[^"\\]|\\.)*)")re"));
    QStringList found;
    // ORVANDEL_TEST_SOURCES must be defined by the build as the directory holding these test
    // sources. Only files directly in it are scanned.
    const QDir tests(QStringLiteral(ORVANDEL_TEST_SOURCES));
    for (const QString& name : tests.entryList({QStringLiteral("test_*.cpp")}, QDir::Files)) {
        // These two write wrong kinds on purpose.
        if (name == QStringLiteral("test_kind_check.cpp") || name == QStringLiteral("test_statement_mark.cpp"))
            continue;
        QFile file(tests.filePath(name));
        // A file that cannot be opened is skipped silently. The size check in
        // pageTestStatementsRaiseNoFalseAlarm catches the case where nothing at all is read.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : literal.globalMatch(source)) {
            QString text = match.captured(1);
            // Undoes only the two C++ escapes the statements use. For example, the source text
            // \"speed\" becomes "speed". Other escapes such as \n stay as written.
            text.replace(QStringLiteral("\\\""), QStringLiteral("\"")).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
            found << text;
        }
    }
    return found;
}

} // namespace

// Feeds checkStatementKinds and checkCallKinds single statements and whole scripts, checks that
// the API table lists the called classes, and checks that every statement the other page tests
// expect is judged as listed.
class KindCheckTest : public QObject {
    Q_OBJECT
private slots:
    void judgesAStatement_data();
    void judgesAStatement();
    void readsATokenRangeOfAScript();
    void tableCoversEveryRowsClass();
    void pageTestStatementsRaiseNoFalseAlarm();
};

// Each row pairs a statement with the exact verdict text; an empty verdict means no warning.
void KindCheckTest::judgesAStatement_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("expected");

    // Crafting table.
    row("shaped, right kinds", "recipes.addShaped(<minecraft:stone>*4,[[<minecraft:iron_ingot>,null,<ore:ingotIron>],[null,<minecraft:stick>,null],[null,null,null]]);");
    // For an ore dictionary entry in the output slot, the problem points at the bracket alone. The
    // next row shows that a trailing *2 does not widen the stretch.
    row("shapeless, ore as output", "recipes.addShapeless(<ore:ingotIron>,[<minecraft:stone>]);",
        "<ore:ingotIron> | 游戏会跳过这条语句：某框应是单个物品，如 <minecraft:iron_ingot>；矿物词典 <ore:…> 在这里不被接受");
    row("shapeless, ore times a count as output", "recipes.addShapeless(<ore:ingotIron>*2,[<minecraft:stone>]);",
        "<ore:ingotIron> | 游戏会跳过这条语句：某框应是单个物品，如 <minecraft:iron_ingot>；矿物词典 <ore:…> 在这里不被接受");
    // A liquid bracket passes where an ingredient is wanted, and so do <*> and null in the rows
    // that follow.
    row("remove, a liquid is an ingredient", "recipes.remove(<liquid:water>);");
    row("remove, any item", "recipes.remove(<*>);");
    row("remove, null", "recipes.remove(null);");
    row("remove, bare word", "recipes.remove(stone);",
        "stone | 游戏会跳过这条语句：某框应是物品、矿物词典或液体，如 <minecraft:iron_ingot>、<ore:ingotIron>；游戏找不到名字 stone（物品要写成 <modid:name>，文字要加引号）");
    row("remove, string for an item", "recipes.remove(\"minecraft:stone\");",
        "\"minecraft:stone\" | 游戏会跳过这条语句：某框应是物品、矿物词典或液体，如 <minecraft:iron_ingot>、<ore:ingotIron>；加引号的文字在这里不被接受");
    // With too few arguments there is no argument to point at, so the stretch is the closing
    // parenthesis.
    row("shaped, too few arguments", "recipes.addShaped(<a:b>);",
        ") | 游戏会跳过这条语句：recipes.addShaped 要 2 或 3 个参数，这里有 1 个");
    // Alternatives joined by | and a withTag call both pass inside a shaped grid slot.
    row("shaped, alternatives in a slot", "recipes.addShaped(<a:b>, [[<c:d> | <ore:e>, <f:g>.withTag({display: {Name: \"x\"}})]]);");
    // A flat list where a list of rows is wanted is reported at the first element, the item that
    // should have been a list.
    row("shaped, a flat list where rows are wanted", "recipes.addShaped(<a:b>, [<c:d>]);",
        "<c:d> | 游戏会跳过这条语句：某框应是列表 […]，每项是物品、矿物词典或液体，如 <minecraft:iron_ingot>、<ore:ingotIron>；物品 <…> 在这里不被接受");
    row("remove shapeless, optionals absent", "recipes.removeShapeless(<a:b>);");
    row("remove shapeless, optionals present", "recipes.removeShapeless(<a:b>, [<c:d>], true);");
    // With one argument too many, the stretch is the first extra argument. Here the allowed count
    // is 1 to 3 and four are given.
    row("remove shapeless, one too many", "recipes.removeShapeless(<a:b>, [<c:d>], true, 1);",
        "1 | 游戏会跳过这条语句：recipes.removeShapeless 要 1、2 或 3 个参数，这里有 4 个");
    row("furnace, optional xp", "furnace.addRecipe(<a:b>, <ore:c>, 0.5);");
    row("furnace, no xp", "furnace.addRecipe(<a:b>, <c:d>);");
    // An unknown method of a known class is reported at the method name, not at the arguments.
    row("unknown method of a global", "recipes.addShapedd(<a:b>, [[<c:d>]]);",
        "addShapedd | 游戏会跳过这条语句：recipes 没有名为 addShapedd 的方法");

    // Botania.
    row("brew, right kinds", "mods.botania.Brew.addRecipe([<a:b>,<ore:c>,<liquid:d>], \"speed\");");
    row("brew, unknown method", "mods.botania.Brew.addRecipee([<a:b>], \"speed\");",
        "addRecipee | 游戏会跳过这条语句：mods.botania.Brew 没有名为 addRecipee 的方法");
    row("infusion, liquid as input", "mods.botania.ManaInfusion.addInfusion(<a:b>, <liquid:water>, 1000);");
    row("infusion, liquid as output", "mods.botania.ManaInfusion.addInfusion(<liquid:water>, <a:b>, 1000);",
        "<liquid:water> | 游戏会跳过这条语句：某框应是单个物品，如 <minecraft:iron_ingot>；液体 <liquid:…> 在这里不被接受");
    row("elven trade, bare word in the list", "mods.botania.ElvenTrade.addRecipe(<a:b>, [<c:d>, x]);",
        "x | 游戏会跳过这条语句：某框应是物品、矿物词典或液体，如 <minecraft:iron_ingot>、<ore:ingotIron>；游戏找不到名字 x（物品要写成 <modid:name>，文字要加引号）");

    // Thaumcraft.
    row("aspects, right kinds", "mods.thaumcraft.Aspects.add(<a:b>.withTag({x: 1}), \"ignis 4\");");
    row("aspects, bare entity name", "mods.thaumcraft.Aspects.addEntity(Pig, \"ignis 4\");",
        "Pig | 游戏会跳过这条语句：某框应是加引号的文字，如 \"text\"；游戏找不到名字 Pig（物品要写成 <modid:name>，文字要加引号）");
    row("infusion, right kinds", "mods.thaumcraft.Infusion.addRecipe(\"KEY\", <a:b>, [<c:d>, <e:f>], \"ignis 4\", <g:h>*2, 3);");
    // A member chain on an item counts as a conditioned ingredient, so the stretch covers the
    // whole chain including the call.
    row("loot, any-damage item is no single item", "mods.thaumcraft.Loot.addCommonLoot(<a:b>.anyDamage(), 10);",
        "<a:b>.anyDamage() | 游戏会跳过这条语句：某框应是单个物品，如 <minecraft:iron_ingot>；组合或带条件的材料（如 a | b、<ore:…> * 2）在这里不被接受");
    row("loot, any item", "mods.thaumcraft.Loot.addCommonLoot(<*>, 10);",
        "<*> | 游戏会跳过这条语句：某框应是单个物品，如 <minecraft:iron_ingot>；<*>（任意物品）在这里不被接受");
    row("research, optional absent", "mods.thaumcraft.Research.addPrereq(\"A\", \"B\");");
    row("research, optional present", "mods.thaumcraft.Research.addPrereq(\"A\", \"B\", true);");
    row("research, a number for a truth value", "mods.thaumcraft.Research.setRound(\"A\", 1);",
        "1 | 游戏会跳过这条语句：某框应是真假值 true 或 false；数字在这里不被接受");
    // Nesting three levels deep is accepted where the table expects it.
    row("crafting page, lists of lists of lists", "mods.botania.Lexicon.addCraftingPage(\"a\", \"b\", 1, [<a:b>], [[[<c:d>, null]]]);");

    // BuildCraft: any of the three releases may be the pack's.
    row("fuel, right kinds", "mods.buildcraft.Fuels.addCombustionEngineFuel(<liquid:oil>, 6, 20000);");
    row("fuel, an item for the liquid", "mods.buildcraft.Fuels.addCombustionEngineFuel(<minecraft:bucket>, 6, 20000);",
        "<minecraft:bucket> | 游戏会跳过这条语句：某框应是液体，如 <liquid:water>；物品 <…> 在这里不被接受");
    row("coolant item, a liquid for the item", "mods.buildcraft.Fuels.addCoolantItem(<liquid:water>, <liquid:water>);",
        "<liquid:water> | 游戏会跳过这条语句：某框应是单个物品，如 <minecraft:iron_ingot>；液体 <liquid:…> 在这里不被接受");
    // A decimal literal passes for both a float and an int parameter, as the next row shows.
    row("coolant, a decimal for a float", "mods.buildcraft.Fuels.addCombustionEngineCoolant(<liquid:water>, 0.5);");
    row("assembly, a decimal for an int", "mods.buildcraft.AssemblyTable.addRecipe(<a:b>, 1.5, [<c:d>, <ore:e>]);");
    // Both IntegrationTable signatures are accepted: the six-argument form with a name and the
    // four-argument form with a decimal.
    row("integration table of 6.4", "mods.buildcraft.IntegrationTable.addRecipe(\"name\", <a:b>, 100, 10, <c:d>, <e:f>);");
    row("integration table of 6.0", "mods.buildcraft.IntegrationTable.addRecipe(<a:b>, 100.0, <c:d>, <e:f>);");

    // Forestry.
    row("centrifuge, items stand for weighted items", "mods.forestry.Centrifuge.addRecipe([<a:b> % 80, <c:d>], <e:f>, 20);");
    // Carpenter rows pass with and without the optional last item, and any shaped grid is
    // accepted.
    row("carpenter, liquid overload without box", "mods.forestry.Carpenter.addRecipe(<a:b>, [[<c:d>, null]], <liquid:water>, 20);");
    row("carpenter, liquid overload with box", "mods.forestry.Carpenter.addRecipe(<a:b>, [[<c:d>]], <liquid:water>, 20, <g:h>);");
    row("carpenter, an item for the liquid", "mods.forestry.Carpenter.addRecipe(<a:b>, [[<c:d>]], <minecraft:bucket>, 20);",
        "<minecraft:bucket> | 游戏会跳过这条语句：某框应是液体，如 <liquid:water>；物品 <…> 在这里不被接受");

    // Thermal Expansion.
    row("furnace, right kinds", "mods.thermalexpansion.Furnace.addRecipe(1600, <minecraft:iron_ore>, <minecraft:iron_ingot>);");
    row("furnace, ore as input", "mods.thermalexpansion.Furnace.addRecipe(1600, <ore:ingotIron>, <a:b>);",
        "<ore:ingotIron> | 游戏会跳过这条语句：某框应是单个物品，如 <minecraft:iron_ingot>；矿物词典 <ore:…> 在这里不被接受");
    // Both misplaced arguments are reported, one line each, in argument order.
    row("furnace, arguments in the wrong order", "mods.thermalexpansion.Furnace.addRecipe(<a:b>, 1600, <c:d>);",
        "<a:b> | 游戏会跳过这条语句：某框应是整数，如 100；物品 <…> 在这里不被接受\n"
        "1600 | 游戏会跳过这条语句：某框应是单个物品，如 <minecraft:iron_ingot>；数字在这里不被接受");
    row("furnace, alternatives as input", "mods.thermalexpansion.Furnace.addRecipe(1600, <a:b> | <c:d>, <e:f>);",
        "<a:b> | <c:d> | 游戏会跳过这条语句：某框应是单个物品，如 <minecraft:iron_ingot>；组合或带条件的材料（如 a | b、<ore:…> * 2）在这里不被接受");
    row("furnace, null energy", "mods.thermalexpansion.Furnace.addRecipe(null, <a:b>, <c:d>);",
        "null | 游戏会跳过这条语句：某框应是整数，如 100；null 在这里不被接受");
    // A quoted number passes where an integer is wanted; null in the row above does not.
    row("furnace, a quoted number is read as one", "mods.thermalexpansion.Furnace.addRecipe(\"1600\", <a:b>, <c:d>);");
    row("crucible, an item for the liquid", "mods.thermalexpansion.Crucible.addRecipe(1600, <a:b>, <minecraft:bucket>);",
        "<minecraft:bucket> | 游戏会跳过这条语句：某框应是液体，如 <liquid:water>；物品 <…> 在这里不被接受");
    row("pulverizer, both optionals", "mods.thermalexpansion.Pulverizer.addRecipe(1600, <a:b>, <c:d>*2, <e:f>, 10);");
    row("pulverizer, one optional", "mods.thermalexpansion.Pulverizer.addRecipe(1600, <a:b>, <c:d>, <e:f>);");
    // Pulverizer.addRecipe takes 3 to 5 arguments across its overloads (tableCoversEveryRowsClass
    // expects two entries). With 2 given, the stretch is again the closing parenthesis.
    row("pulverizer, too few", "mods.thermalexpansion.Pulverizer.addRecipe(1600, <a:b>);",
        ") | 游戏会跳过这条语句：mods.thermalexpansion.Pulverizer.addRecipe 要 3、4 或 5 个参数，这里有 2 个");

    // Applied Energistics 2.
    row("inscriber, right kinds", "mods.appeng.Inscriber.addRecipe([<a:b>], <c:d>, null, <e:f>, \"Inscribe\");");
    row("inscriber, bare word for the type", "mods.appeng.Inscriber.addRecipe([<a:b>], <c:d>, null, <e:f>, Inscribe);",
        "Inscribe | 游戏会跳过这条语句：某框应是加引号的文字，如 \"text\"；游戏找不到名字 Inscribe（物品要写成 <modid:name>，文字要加引号）");

    // Lines as packs write them: no false alarm.
    row("pack: member chain on a slot", "recipes.addShapeless(<a:b>, [<c:d>.anyDamage().transformDamage(), <ore:dyeRed>.giveBack(<minecraft:bucket>)]);");
    // A script function passed as the last argument is accepted.
    row("pack: recipe function", "recipes.addShaped(<a:b>, [[<c:d>]], function(out, ins, cInfo) { return out; });");
    row("pack: amount and tag", "recipes.addShaped(<minecraft:potion:8193>.withTag({Potion: 1}).withAmount(2), [[<minecraft:wool:*>, <ore:plankWood> * 2]]);");
    row("pack: ore entry or its name", "mods.botania.Orechid.addOre(<ore:oreCopper>, 100);");
    row("pack: ore name as text", "mods.botania.Orechid.addOre(\"oreCopper\", 100);");
    // An optional parameter may come before required ones without any count or kind warning.
    row("pack: optional before required", "mods.thaumcraft.Research.addResearch(\"KEY\", \"TAB\", \"ignis 3\", 0, 0, 3, <a:b>);");
    row("pack: concatenated text", "mods.thaumcraft.Aspects.set(<a:b>, \"ignis \" ~ 3);");
    // A hex literal passes for an integer.
    row("pack: a hex number", "mods.thermalexpansion.Furnace.addRecipe(0x640, <a:b>, <c:d>);");

    // Not judged.
    row("a mod we do not describe", "mods.extrautilities.Foo.bar(<ore:x>);");
    row("a class we do not know in a known package", "mods.botania.Brewx.addRecipe(1);");
    row("a bracket kind of another mod", "mods.thaumcraft.Aspects.addEntity(<entity:Pig>, \"ignis 4\");");
    row("a global's value", "recipes.remove(oreDict.ingotIron);");
    row("no call", "val x = <a:b>;");
    row("a line that does not parse", "recipes.remove(<minecraft:stone);");
}

// Runs the text-only entry point, with no name scope, and compares the full verdict text.
void KindCheckTest::judgesAStatement()
{
    QFETCH(QString, statement);
    QFETCH(QString, expected);
    QCOMPARE(verdict(statement, checkStatementKinds(statement)), expected);
}

// How a whole script would use it: the tokens of one statement among others,
// with the names the script declares and imports.
void KindCheckTest::readsATokenRangeOfAScript()
{
    // One script holding an import, a variable and two calls. The second call reaches Brew only
    // through the import.
    const QString script = QStringLiteral(
        "import mods.botania.Brew; val x = <a:b>; mods.botania.ElvenTrade.addRecipe(x, [<c:d>, y]); Brew.addRecipee([x], \"s\");");
    const TokenList tokens = tokenize(script);
    // Finds the token whose offset equals the first occurrence of `head`, then extends through the
    // next ";" token. `head` must begin exactly at a token and be followed by a semicolon.
    auto statementFrom = [&](const QString& head) {
        const qsizetype at = script.indexOf(head);
        auto first = std::find_if(tokens.tokens.begin(), tokens.tokens.end(),
                                  [at](const Token& t) { return t.offset == at; });
        auto last = std::find_if(first, tokens.tokens.end(), [](const Token& t) { return t.isSymbol(u";"); });
        return std::span<const Token>(&*first, std::size_t(last - first) + 1);
    };
    // The scope knows x as a variable and maps Brew to its full class name; every other name is
    // unknown.
    NameScope scope;
    scope.declares = [](QStringView name) { return name == u"x"; };
    scope.importedClass = [](QStringView name) {
        return name == u"Brew" ? QStringLiteral("mods.botania.Brew") : QString();
    };

    // verdict is given the whole script because problem offsets are token offsets in the script,
    // not in the extracted statement.
    const QList<KindProblem> trade = checkCallKinds(statementFrom("mods.botania.ElvenTrade"), scope);
    QCOMPARE(verdict(script, trade),
             QString("y | 游戏会跳过这条语句：某框应是物品、矿物词典或液体，如 <minecraft:iron_ingot>、<ore:ingotIron>；游戏找不到名字 y（物品要写成 <modid:name>，文字要加引号）"));
    // Argument indices start at zero: y sits in the list, the second argument, so the index is 1.
    QCOMPARE(trade.first().argument, 1);

    // The imported short name is resolved, so the message names the full class mods.botania.Brew.
    const QList<KindProblem> brew = checkCallKinds(statementFrom("Brew.addRecipee"), scope);
    QCOMPARE(verdict(script, brew),
             QString("addRecipee | 游戏会跳过这条语句：mods.botania.Brew 没有名为 addRecipee 的方法"));

    // The variable alone is not judged; without the scope it is a bare word.
    const QList<KindProblem> alone = checkCallKinds(statementFrom("mods.botania.ElvenTrade"));
    // Without a scope, x in the first argument and y in the list are both bare words, which makes
    // two problems.
    QCOMPARE(alone.size(), 2);
}

// Every class a row's statement calls is in the table, with the method the
// row writes.
void KindCheckTest::tableCoversEveryRowsClass()
{
    // Each pair is a class and a method written somewhere in this file's rows or in the page
    // tests' skipped list.
    const QList<QPair<QString, QString>> called{
        {"recipes", "addShaped"}, {"recipes", "addShapeless"}, {"recipes", "remove"},
        {"mods.botania.Brew", "addRecipe"}, {"mods.botania.ElvenTrade", "removeRecipe"},
        {"mods.botania.ManaInfusion", "addInfusion"}, {"mods.thaumcraft.Arcane", "addShaped"},
        {"mods.thaumcraft.Aspects", "removeEntity"}, {"mods.thaumcraft.Infusion", "addEnchantment"},
        {"mods.thaumcraft.Crucible", "addRecipe"}, {"mods.thaumcraft.Loot", "removeRareLoot"},
        {"mods.buildcraft.AssemblyTable", "removeRecipe"}, {"mods.buildcraft.Fuels", "removeCoolantItem"},
        {"mods.forestry.Carpenter", "addRecipe"}, {"mods.forestry.Centrifuge", "removeRecipe"},
        {"mods.thermalexpansion.Smelter", "addRecipe"}, {"mods.appeng.Inscriber", "addRecipe"},
    };
    for (const auto& [owner, method] : called)
        QVERIFY2(!membersNamed(owner, method).empty(), qPrintable(owner + "." + method));
    // Grinder is known to the table but has no script members, so a lookup by name finds nothing.
    QVERIFY(knowsClass(u"mods.mfr.Grinder")); // registered, no script members
    QVERIFY(membersNamed(u"mods.mfr.Grinder", u"addRecipe").empty());
    // Pulverizer.addRecipe has two table entries, which together give the 3-to-5 argument range
    // checked in the rows.
    QCOMPARE(membersNamed(u"mods.thermalexpansion.Pulverizer", u"addRecipe").size(), std::size_t(2));
}

// The page tests feed rows placeholders and leave boxes empty, so some of
// the statements they expect are ones the game would skip: these, and no
// other. A new warning is a false alarm unless the table says so too.
void KindCheckTest::pageTestStatementsRaiseNoFalseAlarm()
{
    // Matched against the extracted literal text exactly, so the spaces inside parentheses must
    // match the page tests' literals character for character.
    const QSet<QString> skipped{
        // Empty boxes: an argument missing.
        "recipes.remove( );",
        "mods.botania.ElvenTrade.removeRecipe( );",
        "mods.thaumcraft.Crucible.removeRecipe();",
        "mods.buildcraft.Fuels.removeCoolantItem();",
        "mods.forestry.Carpenter.removeRecipe();",
        "mods.forestry.Centrifuge.removeRecipe();",
        "mods.thaumcraft.Infusion.removeRecipe();",
        "mods.thaumcraft.Infusion.removeEnchant();",
        "mods.thermalexpansion.Furnace.removeRecipe(  );",
        // Text or numbers where an item is wanted.
        "mods.thaumcraft.Arcane.removeRecipe( \"a\" );",
        "mods.thaumcraft.Crucible.removeRecipe( \"a\" );",
        "mods.forestry.Carpenter.addRecipe(7,7,[7,7,7,7,7,7,7,7,7],7,7*7);",
        "mods.thaumcraft.Infusion.removeRecipe(7);",
        "mods.thaumcraft.Infusion.addEnchantment(\"R\",21,3,\"A\",[7]);",
        // An item bracket where a liquid is wanted.
        "mods.buildcraft.Fuels.addCombustionEngineFuel(<mod:fluid_a>,30,900);",
        "mods.buildcraft.Fuels.addCombustionEngineCoolant(<mod:water>,0.0023);",
        "mods.buildcraft.Fuels.addCoolantItem(<mod:item_a>,<mod:fluid_a>*250);",
        "mods.buildcraft.Fuels.removeCombustionEngineFuel(<mod:fluid_a>);",
        "mods.buildcraft.Fuels.removeCombustionEngineCoolant(<mod:water>);",
        "mods.thermalexpansion.Crucible.addRecipe(800,<mod:item_a>,<mod:fluid_a> * 250);",
    };
    const QStringList statements = statementsInPageTests();
    // Guards against the scan finding nothing, which would make the loop pass without checking
    // anything.
    QVERIFY(statements.size() > 100);
    QStringList wrong;
    for (const QString& statement : statements) {
        const QString found = verdict(statement, checkStatementKinds(statement));
        // A mismatch is either no warning for a listed statement or a warning for an unlisted one.
        // Each mismatch is printed with its verdict before the single failure.
        if (found.isEmpty() == skipped.contains(statement)) {
            qWarning().noquote() << statement << "\n   " << (found.isEmpty() ? "(no warning)" : found);
            wrong << statement;
        }
    }
    QVERIFY2(wrong.isEmpty(), "a page test's statement judged otherwise than listed (see above)");
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(KindCheckTest)
#include "test_kind_check.moc"

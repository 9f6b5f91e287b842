/*
 * Describes the Botania window as six statement rows handed to statementRowsPage: three add rows
 * on the left and three remove rows on the right, each built by its own factory as a RowDesign. A
 * row lists its statement's labels and boxes in the order they join, the checks run before output,
 * and where its buttons and output box sit. Only the brewing add row declares separators and
 * spreads its ingredient list over two screen lines. The other five rows publish with the
 * Clipboard variant. Hover hints are built separately and attached to the finished design.
 */
#include "pages/botania/botania_page.h"

#include "pages/shared/statement_rows.h"

namespace orvandel {

namespace {

// Serves as both the message and the title of each check made by need(), so every complaint on
// this page reads the same and only the box differs.
const QString kMissingValue = QStringLiteral("请输入值！");

// Every check of this page is titled with its own message.
Check need(const QString& box)
{
    return {box, kMissingValue, kErrorBox, kMissingValue};
}

// The seven ingredient boxes, in the order the statement reads them (9, 1, 2, 3, then 6, 5, 4 on
// the second line). The add row's first check is built over all of them, matching the hint that at
// least one must be filled.
const QStringList kIngredients{"编辑框9", "编辑框1", "编辑框2", "编辑框3",
                               "编辑框6", "编辑框5", "编辑框4"};

// Builds mods.botania.Brew.addRecipe([ingredients],"name"); with the name wrapped in fixed quote
// labels, so 编辑框7 takes the bare name. For example, with only 编辑框9 = a, 编辑框2 = b and 编辑框7 = speed,
// the dropped commas give [a,b],"speed". Unlike the other rows it sets no variant.
RowDesign brewingAdd()
{
    return {
        .title = titleLabel("标签1", "酿造合成", {16, 16, 64, 32}),
        .statement = {
            fragment("标签2", "mods.botania.Brew.addRecipe([", {16, 56, 176, 24}),
            inputBox("编辑框9", {192, 57, 80, 20}),
            fragment("标签14", ",", {274, 59, 8, 16}),
            inputBox("编辑框1", {282, 56, 80, 20}),
            fragment("标签3", ",", {363, 59, 8, 16}),
            inputBox("编辑框2", {368, 56, 80, 20}),
            fragment("标签4", ",", {450, 60, 8, 16}),
            inputBox("编辑框3", {458, 56, 80, 20}),
            // The list goes on in the next line, under 编辑框1.
            fragment("标签15", ",", {538, 58, 8, 16}),
            inputBox("编辑框6", {282, 112, 80, 20}),
            fragment("标签6", ",", {364, 115, 8, 16}),
            inputBox("编辑框5", {370, 112, 80, 20}),
            fragment("标签5", ",", {452, 116, 8, 16}),
            inputBox("编辑框4", {460, 112, 80, 20}),
            fragment("标签7", "]", {538, 112, 8, 24}),
            fragment("标签8", ",", {545, 115, 8, 16}),
            fragment("标签9", "\"", {552, 108, 16, 24}),
            inputBox("编辑框7", {562, 112, 48, 20}),
            fragment("标签10", "\"", {610, 107, 8, 24}),
            // Ends with ";" like every other statement: a script does not
            // load a statement without it.
            fragment("标签11", ");", {619, 112, 8, 24}),
        },
        // An empty ingredient leaves out its comma too.
        .separators = {"编辑框9",
                       {{"标签14", "编辑框1"}, {"标签3", "编辑框2"}, {"标签4", "编辑框3"},
                        {"标签15", "编辑框6"}, {"标签6", "编辑框5"}, {"标签5", "编辑框4"}}},
        // A brew needs something to brew from, and the game looks the brew up
        // by its name.
        .checks = {RowCheck::anyOf(kIngredients, need("编辑框9")), need("编辑框7")},
        .outputButton = {"按钮2", {139, 91, 88, 40}},
        .clear = {ClearKind::AskFirst, {"按钮3", {24, 91, 88, 40}}},
        .output = {"分组框1", {9, 144, 568, 48}, "编辑框8"},
    };
}

// Output item first, then the inputs between fixed "[" and "]" labels, so 编辑框10 takes the
// comma-separated list without brackets. Both boxes are checked, output first.
RowDesign elvenTradeAdd()
{
    return {
        .title = titleLabel("标签12", "精灵门交易", {16, 197, 72, 32}),
        .statement = {
            fragment("标签13", "mods.botania.ElvenTrade.addRecipe(", {16, 233, 208, 23}),
            inputBox("编辑框11", {224, 232, 80, 20}),
            fragment("标签16", ",", {306, 234, 8, 16}),
            fragment("标签17", "[", {312, 232, 8, 24}),
            inputBox("编辑框10", {320, 233, 80, 20}), // a list as typed; may stay empty
            fragment("标签18", "]", {402, 233, 8, 24}),
            fragment("标签19", ");", {411, 233, 16, 24}),
        },
        .checks = {need("编辑框11"), need("编辑框10")},
        .variant = Publish::Clipboard,
        .outputButton = {"按钮4", {529, 233, 85, 24}},
        .clear = {ClearKind::AskFirst, {"按钮1", {441, 233, 88, 24}}},
        .output = {"分组框2", {8, 264, 568, 48}, "编辑框12"},
    };
}

// Output, input, then the mana amount in an integer box; the three checks follow the statement's
// order.
RowDesign manaInfusionAdd()
{
    return {
        .title = titleLabel("标签22", "魔力池(不带炼造催化/炼金催化)", {16, 328, 192, 32}),
        .statement = {
            fragment("标签24", "mods.botania.ManaInfusion.addInfusion(", {16, 360, 232, 23}),
            inputBox("编辑框15", {248, 360, 120, 20}),
            fragment("标签25", ",", {376, 360, 8, 16}),
            inputBox("编辑框16", {384, 360, 112, 20}),
            fragment("标签26", ",", {504, 360, 8, 16}),
            integerBox("编辑框17", {512, 360, 72, 20}), // mana; "0" becomes empty
            fragment("标签27", ");", {584, 360, 16, 24}),
        },
        .checks = {need("编辑框15"), need("编辑框16"), need("编辑框17")},
        .variant = Publish::Clipboard,
        .outputButton = {"按钮7", {504, 384, 85, 24}},
        .clear = {ClearKind::AskFirst, {"按钮6", {408, 384, 88, 24}}},
        .output = {"分组框4", {16, 408, 568, 48}, "编辑框18"},
    };
}

// The quote marks belong to the fragments, so the box takes the bare brew name: speed gives
// removeRecipe("speed");. Like the other remove rows it sets no clear button.
RowDesign brewingRemove()
{
    return {
        .title = titleLabel("标签33", "酿造合成删除", {632, 24, 80, 32}),
        .statement = {
            fragment("标签32", "mods.botania.Brew.removeRecipe(\"", {632, 64, 200, 24}),
            inputBox("编辑框21", {824, 64, 80, 20}),
            fragment("标签34", "\");", {904, 64, 24, 24}),
        },
        .checks = {need("编辑框21")},
        .variant = Publish::Clipboard,
        .outputButton = {"按钮9", {936, 64, 73, 25}},
        .output = {"分组框7", {632, 96, 568, 48}, "编辑框22"},
    };
}

// One box holding the output item of the trade to remove; no brackets are added around it.
RowDesign elvenTradeRemove()
{
    return {
        .title = titleLabel("标签20", "精灵门交易删除", {640, 176, 96, 32}),
        .statement = {
            fragment("标签21", "mods.botania.ElvenTrade.removeRecipe(", {648, 208, 224, 24}),
            inputBox("编辑框13", {873, 209, 200, 20}),
            fragment("标签23", ");", {1074, 209, 16, 24}),
        },
        .checks = {need("编辑框13")},
        .variant = Publish::Clipboard,
        .outputButton = {"按钮5", {1087, 208, 73, 25}},
        .output = {"分组框3", {640, 250, 568, 48}, "编辑框14"},
    };
}

// The only row that gives its output box an explicit rect and input mode instead of leaving both
// unset.
RowDesign manaInfusionRemove()
{
    return {
        .title = titleLabel("标签29", "魔力池(不带炼造催化/炼金催化)删除", {640, 328, 240, 32}),
        .statement = {
            fragment("标签30", "mods.botania.ManaInfusion.removeRecipe(", {640, 368, 248, 23}),
            inputBox("编辑框19", {880, 368, 120, 20}),
            fragment("标签31", ");", {1000, 368, 16, 24}),
        },
        .checks = {need("编辑框19")},
        .variant = Publish::Clipboard,
        .outputButton = {"按钮8", {1032, 360, 85, 24}},
        // This one output box takes typing too; the next click replaces it.
        .output = {"分组框6", {632, 400, 576, 48}, "编辑框20", {8, 16, 560, 24}, InputMode::Normal},
    };
}

// Maps box names to hover hints. Every named box except the seven ingredients gets its text here.
QHash<QString, QString> boxHints()
{
    QHash<QString, QString> hints{
        {"编辑框7", "酿造名称（必填，区分大小写）：speed, strength, haste, healing, jumpBoost, "
                   "regen, regenWeak, resistance, fireResistance, waterBreathing, invisibility, "
                   "nightVision, absorption, overload, soulCross, featherfeet, emptiness, "
                   "bloodthirst, allure, clear；装有神秘时代时还有 warpWard"},
        {"编辑框11", "输出物品（必填）"},
        {"编辑框10", "输入物品，多个用逗号分隔（必填）"},
        {"编辑框15", "输出物品（必填）"},
        {"编辑框16", "输入物品（必填）"},
        {"编辑框17", "所需魔力（整数，必填）"},
        {"编辑框21", "要删除的酿造名称，区分大小写（必填）"},
        {"编辑框13", "要删除交易的输出物品（必填）"},
        {"编辑框19", "要删除配方的输出物品（必填）"},
    };
    // The brewing ingredients, in list order.
    numberUnhintedBoxes(hints, brewingAdd(), QStringLiteral("第%1种材料（至少填一种）"));
    return hints;
}

} // namespace

// Add rows come first and remove rows last in the list; the outer size is 1231 by 493.
WindowDesign botaniaPage()
{
    WindowDesign design = statementRowsPage("Orvandel - Botania", {1231, 493},
                                            {brewingAdd(), elvenTradeAdd(), manaInfusionAdd(),
                                             brewingRemove(), elvenTradeRemove(),
                                             manaInfusionRemove()});
    // The hints are attached after statementRowsPage returns.
    design.hints = boxHints();
    return design;
}

} // namespace orvandel

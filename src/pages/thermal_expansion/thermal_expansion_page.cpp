/*
 * Describes the Thermal Expansion window as eight statement rows, an add row and a remove row for
 * each of four machines: Crucible, Furnace, Pulverizer and Smelter. The rows go to
 * statementRowsPage, and a hint for each input box is attached afterwards. Every check is built by
 * need(). The Pulverizer and Smelter add rows also tie an optional by-product to its chance
 * through optionalLabels and RowCheck::together. Crucible and Furnace fill a left column at x 8,
 * and Pulverizer and Smelter fill a right column from x 640.
 */
#include "pages/thermal_expansion/thermal_expansion_page.h"

#include "pages/shared/statement_rows.h"

namespace orvandel {

namespace {

// Serves as both message and title, so the text alone does not say which value is missing; the
// box's hint does.
const QString kNeedValue = QStringLiteral("请输入值！");

// Every check of this page is titled with its own message.
Check need(const QString& box)
{
    // Only the box varies, so every check on this page differs from the others just by the box it
    // names.
    return {box, kNeedValue, kErrorBox, kNeedValue};
}

// Every row publishes to the clipboard; a row with a clear button asks, then
// blanks its input boxes and its output box.
std::vector<RowDesign> machineRows()
{
    // Left column first, then the right, with each machine's add row above its remove row. Only
    // the add rows get a clear button, beside the output button. The Crucible's buttons stand
    // above its statement, the Furnace's below it, and the Pulverizer's and Smelter's on the
    // statement's second line. Those two statements run to x 1192 and 1160, then go on at the
    // column's left edge. The Smelter's chance is an integerBox, while the Pulverizer's is an
    // inputBox.
    return {
        {
            .title = titleLabel("标签1", "熔岩炉添加", {8, 16, 88, 32}),
            .statement = {
                fragment("标签2", "mods.thermalexpansion.Crucible.addRecipe(", {8, 56, 256, 24}),
                inputBox("编辑框9", {256, 56, 72, 20}),
                fragment("标签14", ",", {328, 56, 16, 24}),
                inputBox("编辑框11", {336, 56, 80, 20}),
                fragment("标签3", ",", {416, 56, 16, 24}),
                inputBox("编辑框2", {424, 56, 80, 20}),
                fragment("标签4", " * ", {504, 56, 24, 24}),
                inputBox("编辑框4", {528, 56, 80, 20}),
                fragment("标签23", ");", {608, 56, 16, 24}),
            },
            .checks = {need("编辑框9"), need("编辑框11"), need("编辑框2"), need("编辑框4")},
            .variant = Publish::Clipboard,
            .outputButton = {"按钮4", {512, 24, 85, 24}},
            .clear = {.kind = ClearKind::AskFirst, .place = {"按钮1", {424, 24, 88, 24}}, .includesOutputBox = true},
            .buttonsStand = ButtonsStand::AfterTitle, // they stand above the statement
            .output = {"分组框1", {8, 80, 624, 48}, "编辑框8", {8, 16, 608, 24}},
        },
        {
            .title = titleLabel("标签5", "熔岩炉删除", {8, 144, 88, 32}),
            .statement = {
                fragment("标签6", "mods.thermalexpansion.Crucible.removeRecipe(", {8, 184, 272, 24}),
                inputBox("编辑框1", {280, 184, 112, 20}),
                fragment("标签7", ");", {392, 184, 16, 24}),
            },
            .checks = {need("编辑框1")},
            .variant = Publish::Clipboard,
            .outputButton = {"按钮2", {408, 184, 85, 24}},
            .output = {"分组框2", {8, 216, 624, 48}, "编辑框3", {8, 16, 608, 24}},
        },
        {
            .title = titleLabel("标签8", "红石炉添加", {8, 272, 88, 32}),
            .statement = {
                fragment("标签9", "mods.thermalexpansion.Furnace.addRecipe(", {8, 304, 248, 24}),
                inputBox("编辑框5", {256, 304, 64, 20}),
                fragment("标签10", ",", {320, 304, 16, 24}),
                inputBox("编辑框6", {328, 304, 80, 20}),
                fragment("标签11", ",", {408, 304, 16, 24}),
                inputBox("编辑框7", {416, 304, 80, 20}),
                fragment("标签12", ");", {496, 304, 16, 24}),
            },
            .checks = {need("编辑框5"), need("编辑框6"), need("编辑框7")},
            .variant = Publish::Clipboard,
            .outputButton = {"按钮3", {440, 328, 85, 24}},
            .clear = {.kind = ClearKind::AskFirst, .place = {"按钮5", {352, 328, 88, 24}}, .includesOutputBox = true},
            .output = {"分组框3", {8, 360, 624, 48}, "编辑框10", {8, 16, 608, 24}},
        },
        {
            .title = titleLabel("标签13", "红石炉删除", {8, 416, 88, 32}),
            .statement = {
                fragment("标签15", "mods.thermalexpansion.Furnace.removeRecipe(", {8, 448, 272, 24}),
                inputBox("编辑框12", {272, 448, 112, 20}),
                fragment("标签16", ");", {384, 448, 16, 24}),
            },
            .checks = {need("编辑框12")},
            .variant = Publish::Clipboard,
            .outputButton = {"按钮6", {408, 448, 85, 24}},
            .output = {"分组框4", {8, 480, 624, 48}, "编辑框13", {8, 16, 608, 24}},
        },
        {
            // The statement wraps: after 标签21 it goes on at the column's left edge.
            .title = titleLabel("标签17", "粉碎机添加", {656, 14, 88, 24}),
            .statement = {
                fragment("标签18", "mods.thermalexpansion.Pulverizer.addRecipe(", {656, 40, 264, 16}),
                inputBox("编辑框14", {920, 32, 64, 20}),
                fragment("标签19", ",", {984, 32, 16, 24}),
                inputBox("编辑框15", {992, 32, 88, 20}),
                fragment("标签20", ",", {1080, 32, 16, 24}),
                inputBox("编辑框16", {1088, 32, 88, 20}),
                fragment("标签21", ",", {1176, 32, 16, 24}),
                inputBox("编辑框17", {656, 56, 96, 20}),
                fragment("标签22", ",", {752, 56, 16, 24}),
                inputBox("编辑框18", {760, 56, 48, 20}),
                fragment("标签24", ");", {808, 56, 16, 24}),
            },
            // The by-product and its chance go together or not at all; without
            // them the statement is the machine's three-value form.
            .optionalLabels = {{"标签21", "编辑框17"}, {"标签22", "编辑框18"}},
            .checks = {need("编辑框14"), need("编辑框15"), need("编辑框16"),
                       RowCheck::together("编辑框18", need("编辑框17"))},
            .variant = Publish::Clipboard,
            .outputButton = {"按钮8", {920, 56, 85, 24}},
            .clear = {.kind = ClearKind::AskFirst, .place = {"按钮7", {832, 56, 88, 24}}, .includesOutputBox = true},
            .output = {"分组框5", {640, 80, 568, 48}, "编辑框19"},
        },
        {
            .title = titleLabel("标签25", "粉碎机删除", {661, 144, 88, 32}),
            .statement = {
                fragment("标签26", "mods.thermalexpansion.Pulverizer.removeRecipe(", {648, 179, 280, 24}),
                inputBox("编辑框20", {928, 179, 88, 20}),
                fragment("标签27", ");", {1016, 179, 16, 24}),
            },
            .checks = {need("编辑框20")},
            .variant = Publish::Clipboard,
            .outputButton = {"按钮9", {1040, 179, 85, 24}},
            .output = {"分组框6", {640, 215, 568, 48}, "编辑框21"},
        },
        {
            // The statement wraps: after 标签32 it goes on at the column's left edge.
            .title = titleLabel("标签28", "感应炉添加", {656, 280, 88, 32}),
            .statement = {
                fragment("标签29", "mods.thermalexpansion.Smelter.addRecipe(", {648, 312, 240, 24}),
                inputBox("编辑框22", {896, 312, 56, 20}),
                fragment("标签30", ",", {952, 312, 16, 32}),
                inputBox("编辑框23", {960, 312, 88, 20}),
                fragment("标签31", ",", {1048, 312, 16, 32}),
                inputBox("编辑框24", {1056, 312, 88, 20}),
                fragment("标签32", ",", {1144, 312, 16, 32}),
                inputBox("编辑框25", {648, 336, 88, 20}),
                fragment("标签33", ",", {736, 336, 16, 32}),
                inputBox("编辑框26", {744, 336, 48, 20}),
                fragment("标签38", ",", {792, 336, 8, 24}),
                integerBox("编辑框31", {800, 336, 40, 20}),
                fragment("标签34", ");", {840, 336, 16, 24}),
            },
            // As on the pulverizer: the by-product and its chance in percent
            // go together, or the statement is the four-value form.
            .optionalLabels = {{"标签33", "编辑框26"}, {"标签38", "编辑框31"}},
            .checks = {need("编辑框22"), need("编辑框23"), need("编辑框24"), need("编辑框25"),
                       RowCheck::together("编辑框31", need("编辑框26"))},
            .variant = Publish::Clipboard,
            .outputButton = {"按钮11", {952, 336, 85, 24}},
            .clear = {.kind = ClearKind::AskFirst, .place = {"按钮10", {864, 336, 88, 24}}, .includesOutputBox = true},
            .output = {"分组框7", {640, 360, 568, 48}, "编辑框27"},
        },
        {
            // The two boxes stand side by side; the comma between them shows on no label.
            .title = titleLabel("标签35", "感应炉删除", {656, 424, 88, 32}),
            .statement = {
                fragment("标签36", "mods.thermalexpansion.Smelter.removeRecipe(", {648, 448, 264, 24}),
                inputBox("编辑框28", {912, 448, 88, 20}),
                Piece::fixed(","),
                inputBox("编辑框29", {1008, 448, 88, 20}),
                fragment("标签37", ");", {1096, 448, 16, 24}),
            },
            .checks = {need("编辑框28"), need("编辑框29")},
            .variant = Publish::Clipboard,
            .outputButton = {"按钮12", {1112, 448, 85, 24}},
            .output = {"分组框8", {640, 480, 568, 48}, "编辑框30"},
        },
    };
}

// One hint for each of the 23 input boxes in machineRows(); the eight output boxes get none. No
// key repeats, so no entry replaces another. The locals hold the texts that several boxes share.
QHash<QString, QString> boxHints()
{
    // The first box of each add row: 编辑框9, 5, 14 and 22.
    const QString energy = QStringLiteral("所需能量 RF（必填）");
    // The single input of the Crucible, Furnace and Pulverizer; the Smelter's two inputs have
    // texts of their own.
    const QString input = QStringLiteral("输入物品（必填）");
    // For the Furnace, Pulverizer and Smelter outputs; the Crucible's output is a liquid and gets
    // its own text.
    const QString output = QStringLiteral("输出物品（必填）");
    // The one box of the Crucible, Furnace and Pulverizer removal rows; the Smelter removal's two
    // boxes are hinted one by one.
    const QString removed = QStringLiteral("要删除配方的输入物品（必填）");
    // For 编辑框17 and 编辑框26, the boxes grouped with a chance in optionalLabels and
    // RowCheck::together.
    const QString byProduct = QStringLiteral("副产物（填了概率则必填）");
    // For 编辑框18 and 编辑框31, asking for a whole percentage.
    const QString chance = QStringLiteral("副产物概率，百分比整数（填了副产物则必填）");
    return {
        {"编辑框9", energy},
        {"编辑框11", input},
        {"编辑框2", QStringLiteral("输出液体，写作 <liquid:名称>（必填）")},
        {"编辑框4", QStringLiteral("液体量，单位 mB（必填）")},
        {"编辑框1", removed},
        {"编辑框5", energy},
        {"编辑框6", input},
        {"编辑框7", output},
        {"编辑框12", removed},
        {"编辑框14", energy},
        {"编辑框15", input},
        {"编辑框16", output},
        {"编辑框17", byProduct},
        {"编辑框18", chance},
        {"编辑框20", removed},
        {"编辑框22", energy},
        {"编辑框23", QStringLiteral("第一个输入物品（必填）")},
        {"编辑框24", QStringLiteral("第二个输入物品（必填）")},
        {"编辑框25", output},
        {"编辑框26", byProduct},
        {"编辑框31", chance},
        // The game matches the removal's first value against a recipe's
        // second input, and its second against the first.
        {"编辑框28", QStringLiteral("要删除配方的第二个输入物品（必填）")},
        {"编辑框29", QStringLiteral("要删除配方的第一个输入物品（必填）")},
    };
}

} // namespace

// The 1221 × 563 size holds the right column's output groups, which reach x 1208 (640 + 568), and
// the lowest rows, which end at y 528 (480 + 48).
WindowDesign thermalExpansionPage()
{
    WindowDesign design = statementRowsPage("Orvandel - Thermal Expansion", {1221, 563},
                                            machineRows());
    // The hints are not among statementRowsPage's arguments, so they are attached to the returned
    // design here.
    design.hints = boxHints();
    return design;
}

} // namespace orvandel

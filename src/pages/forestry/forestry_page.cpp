/*
 * Describes the Forestry window as four statement rows in this order: carpenter add, carpenter
 * remove, centrifuge add, centrifuge remove, handed to statementRowsPage with hints attached
 * afterwards. The carpenter add statement is generated from the kGrid table of nine cells. An
 * extra step between its checks writes "null" into the empty grid boxes and the box after the
 * grid. Both remove rows come from one RemovalRow table through removal(), with no checks.
 */
#include "pages/forestry/forestry_page.h"

#include "pages/shared/grid_design.h"
#include "pages/shared/statement_rows.h"

#include <array>

namespace orvandel {

namespace {

// Title shared by every check on the page; only the message changes per box.
const QString kMissingTitle = QStringLiteral("请输入数据！");

// Every check on this page is an error box titled alike; each row's failed
// check also empties its output box, so a stale statement never stands beside
// the complaint.
Check missing(const QString& box, const QString& message)
{
    return {box, message, kErrorBox, kMissingTitle};
}

// 编辑框<first> to 编辑框<last>, by number.
QStringList boxesNumbered(int first, int last)
{
    QStringList boxes;
    for (int number = first; number <= last; ++number)
        boxes << QStringLiteral("编辑框%1").arg(number);
    return boxes;
}

// --- Carpenter add -------------------------------------------------------

// One grid box and the label after it: "," inside a line, "]" after the last.
struct GridCell {
    const char* box;
    QRect boxRect;
    const char* after;
    const char* afterCaption;
    // Where the label after the box sits; the last cell's rect is taller because its caption is
    // "]".
    QRect afterRect;
};

// Reading order; the boxes are numbered 3 4 5 / 8 7 6 / 11 10 9 on screen.
const std::array<GridCell, 9> kGrid{{
    {"编辑框3", {352, 40, 80, 20}, "标签6", ",", {433, 45, 8, 16}},
    {"编辑框4", {440, 40, 80, 20}, "标签7", ",", {521, 45, 8, 16}},
    {"编辑框5", {528, 40, 80, 20}, "标签8", ",", {609, 45, 8, 16}},
    {"编辑框8", {352, 72, 80, 20}, "标签11", ",", {433, 77, 8, 16}},
    {"编辑框7", {440, 72, 80, 20}, "标签10", ",", {521, 77, 8, 16}},
    {"编辑框6", {528, 72, 80, 20}, "标签9", ",", {609, 77, 8, 16}},
    {"编辑框11", {352, 104, 80, 20}, "标签14", ",", {433, 109, 8, 16}},
    {"编辑框10", {440, 104, 80, 20}, "标签13", ",", {521, 109, 8, 16}},
    {"编辑框9", {528, 104, 80, 20}, "标签12", "]", {608, 104, 8, 24}},
}};

// The box between the grid and the product takes "null" like a grid box.
const char* const kBetweenGridAndProduct = "编辑框12";

// Ten names: the nine grid boxes in reading order, then 编辑框12.
QStringList nullFilledBoxes()
{
    QStringList boxes;
    for (const GridCell& cell : kGrid)
        boxes << cell.box;
    return boxes << kBetweenGridAndProduct;
}

// Reads addRecipe(time, fluid, [nine grid boxes], 编辑框12, product*count);. The head parts come
// first, then the grid cells, then the tail inserted at the end.
std::vector<StatementPart> carpenterAddStatement()
{
    std::vector<StatementPart> parts{
        fragment("标签2", "mods.forestry.Carpenter.addRecipe(", {8, 40, 208, 24}),
        digitsBox("编辑框1", {215, 41, 24, 20}),
        fragment("标签3", ",", {241, 45, 8, 16}),
        inputBox("编辑框2", {248, 40, 88, 20}),
        fragment("标签5", ",", {337, 45, 8, 16}),
        fragment("标签4", "[", {344, 41, 8, 24}),
    };
    // Each cell adds its box followed by its label, so the eight "," labels separate the cells and
    // the ninth label's "]" closes the list.
    for (const GridCell& cell : kGrid) {
        parts.push_back(inputBox(cell.box, cell.boxRect));
        parts.push_back(fragment(cell.after, cell.afterCaption, cell.afterRect));
    }
    parts.insert(parts.end(), {
        fragment("标签15", ",", {617, 109, 8, 16}),
        inputBox(kBetweenGridAndProduct, {624, 104, 80, 20}),
        fragment("标签16", ",", {705, 109, 8, 16}),
        inputBox("编辑框13", {712, 104, 80, 20}),
        fragment("标签17", "*", {792, 104, 8, 24}),
        digitsBox("编辑框14", {800, 104, 24, 20}),
        fragment("标签18", ");", {824, 104, 16, 24}),
    });
    return parts;
}

// The four checks cover time, fluid, product and count; none covers the grid boxes, which the
// extra step fills instead.
RowDesign carpenterAdd()
{
    return {
        .title = titleLabel("标签1", "木工机添加合成", {8, 8, 96, 32}),
        .statement = carpenterAddStatement(),
        .checks = {
            missing("编辑框1", "时间数据不能为空！"),
            missing("编辑框2", "流体数据不能为空！"),
            missing("编辑框13", "成品数据不能为空！"),
            missing("编辑框14", "成品数量不能为空！"),
        },
        .blankOutputOnFailure = true,
        // The fill sits between the fluid and the product checks: a missing
        // product is reported with the "null" texts already in their boxes.
        .extraSteps = {{2, [](Window& window) { fillEmptyWithNull(window, nullFilledBoxes()); }}},
        .outputButton = {"按钮1", {48, 80, 80, 48}},
        // Blanks the fourteen input boxes without asking; the statement stays.
        // Blanked by their numbers, not in the order the statement reads them.
        .clear = {ClearKind::AtOnce, {"按钮2", {224, 80, 80, 48}}, false, boxesNumbered(1, 14)},
        .buttonOrder = ButtonOrder::OutputThenClear,
        .output = {"分组框1", {0, 136, 568, 48}, "编辑框15"},
    };
}

// --- Centrifuge add ------------------------------------------------------

RowDesign centrifugeAdd()
{
    // Checks the time box before the input box, the reverse of the statement order. The product
    // list 编辑框18 is not checked, and the row sets no clear button.
    return {
        .title = titleLabel("标签22", "离心机添加合成", {8, 312, 96, 32}),
        .statement = {
            fragment("标签23", "mods.forestry.Centrifuge.addRecipe(", {8, 344, 216, 24}),
            fragment("标签24", "[", {218, 344, 8, 24}),
            inputBox("编辑框18", {224, 344, 264, 20}),
            fragment("标签25", "]", {488, 345, 8, 24}),
            fragment("标签26", ",", {497, 349, 8, 16}),
            inputBox("编辑框19", {504, 344, 128, 20}),
            fragment("标签27", ",", {633, 349, 8, 16}),
            digitsBox("编辑框20", {640, 344, 32, 20}),
            fragment("标签28", ");", {672, 344, 16, 24}),
        },
        .checks = {missing("编辑框20", "时间数据不能为空！"), missing("编辑框19", "输入数据不能为空！")},
        .blankOutputOnFailure = true,
        .outputButton = {"按钮4", {688, 339, 85, 24}},
        .output = {"分组框3", {0, 376, 568, 48}, "编辑框21"},
    };
}

// --- The two removal rows: head, one box, ");", no check -------------------

struct RemovalRow {
    const char* title;
    const char* titleCaption;
    QRect titleRect;
    const char* head;
    const char* headCaption;
    QRect headRect;
    const char* box;
    QRect boxRect;
    // Its caption is always ");", supplied by removal().
    const char* close;
    QRect closeRect;
    const char* button;
    QRect buttonRect;
    const char* group;
    QRect groupRect;
    const char* output;
};

// Carpenter removal: one product box between the head and ");", output button 按钮3, output box
// 编辑框17.
const RemovalRow kCarpenterRemove{
    "标签19", "木工机删除合成", {8, 192, 96, 32},
    "标签20", "mods.forestry.Carpenter.removeRecipe(", {8, 224, 224, 24},
    "编辑框16", {232, 224, 240, 20},
    "标签21", {472, 224, 16, 24},
    "按钮3", {488, 221, 85, 24},
    "分组框2", {0, 256, 568, 48}, "编辑框17",
};

// Centrifuge removal: one input box, output button 按钮5, output box 编辑框23.
const RemovalRow kCentrifugeRemove{
    "标签29", "离心机删除合成", {8, 432, 96, 32},
    "标签30", "mods.forestry.Centrifuge.removeRecipe(", {8, 464, 232, 24},
    "编辑框22", {240, 464, 240, 20},
    "标签31", {482, 464, 16, 24},
    "按钮5", {496, 458, 85, 24},
    "分组框4", {0, 496, 568, 48}, "编辑框23",
};

// Sets no checks, clear button or variant; only the title, the three statement parts, the button
// and the output place come from the table.
RowDesign removal(const RemovalRow& row)
{
    return {
        .title = titleLabel(row.title, row.titleCaption, row.titleRect),
        .statement = {
            fragment(row.head, row.headCaption, row.headRect),
            inputBox(row.box, row.boxRect),
            fragment(row.close, ");", row.closeRect),
        },
        .outputButton = {row.button, row.buttonRect},
        .output = {row.group, row.groupRect, row.output},
    };
}

// Grid hints are numbered by reading position, not box number. For example, kGrid[3] is 编辑框8 and
// gets gridSlotHint(4), while kGrid[5] is 编辑框6 and gets gridSlotHint(6).
QHash<QString, QString> boxHints()
{
    QHash<QString, QString> hints{
        {"编辑框1", "加工时间（仅数字，必填）"},
        {"编辑框2", "所需流体，写作 <liquid:名称>*mB 数（必填）"},
        {kBetweenGridAndProduct, "包装盒物品（留空则为 null）"},
        {"编辑框13", "成品物品（必填）"},
        {"编辑框14", "成品数量（仅数字，必填）"},
        {"编辑框16", "要删除配方的成品"},
        {"编辑框18", "产物，多个用逗号分隔"},
        {"编辑框19", "输入物品（必填）"},
        {"编辑框20", "加工时间（仅数字，必填）"},
        {"编辑框22", "要删除配方的输入物品"},
    };
    for (std::size_t i = 0; i < kGrid.size(); ++i)
        hints.insert(kGrid[i].box, gridSlotHint(i + 1) + QStringLiteral("（留空则为 null）"));
    return hints;
}

} // namespace

// The outer size is 850 by 587; each carpenter row is followed by its removal, then the centrifuge
// pair follows.
WindowDesign forestryPage()
{
    WindowDesign design = statementRowsPage("Orvandel - Forestry", {850, 587},
                                            {carpenterAdd(), removal(kCarpenterRemove),
                                             centrifugeAdd(), removal(kCentrifugeRemove)});
    design.hints = boxHints();
    return design;
}

} // namespace orvandel

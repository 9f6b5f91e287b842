/*
 * Builds the main window by hand: a remove row added through appendRow, then an add row whose
 * output head, 3×3 grid and closing labels are pushed in order. A single static GridRow describes
 * the grid and its two modes, and the click handlers, the mode switch and onCreated all share it.
 * A click on the output button runs two checks, applies the optional count rule, fills the empty
 * slots, composes the statement and publishes it to 编辑框13.
 */
#include "pages/crafting_table/crafting_table_page.h"

#include "compose/compose.h"
#include "compose/grid.h"
#include "pages/shared/grid_design.h"
#include "pages/shared/statement_rows.h"

namespace orvandel {

namespace {

// Nine slots in the order the statement reads them; the box numbers do not follow the screen (the
// second line reads 8, 7, 11). Each slot names its box and three labels with their rects. The last
// slot's final label, 标签38, has an empty rect here and is created separately as the "]" fragment
// beside ");".
const GridDesign kGrid{{
    {"编辑框4", {254, 136, 88, 24}, "标签11", {246, 139, 8, 24}, "标签10", {340, 139, 8, 24}, "标签12", {346, 144, 8, 16}},
    {"编辑框5", {358, 136, 88, 24}, "标签15", {350, 139, 8, 24}, "标签16", {444, 139, 12, 24}, "标签14", {452, 136, 8, 24}},
    {"编辑框6", {464, 135, 88, 25}, "标签17", {456, 139, 8, 24}, "标签18", {550, 136, 9, 27}, "标签36", {558, 139, 10, 16}},
    {"编辑框8", {255, 168, 88, 24}, "标签23", {247, 171, 8, 24}, "标签24", {341, 171, 8, 24}, "标签22", {346, 176, 8, 16}},
    {"编辑框7", {359, 168, 88, 24}, "标签20", {351, 171, 8, 24}, "标签21", {445, 171, 8, 24}, "标签19", {452, 176, 8, 16}},
    {"编辑框11", {465, 168, 88, 24}, "标签13", {457, 173, 8, 24}, "标签31", {551, 171, 8, 24}, "标签37", {557, 173, 8, 16}},
    {"编辑框10", {255, 200, 88, 24}, "标签29", {248, 203, 8, 24}, "标签30", {341, 203, 8, 24}, "标签28", {346, 208, 8, 16}},
    {"编辑框9", {360, 200, 88, 24}, "标签26", {352, 203, 8, 24}, "标签27", {446, 203, 8, 24}, "标签25", {453, 208, 8, 16}},
    {"编辑框12", {466, 199, 88, 24}, "标签32", {458, 200, 12, 28}, "标签33", {552, 202, 8, 24}, "标签38", {}},
}};

// Built on the first call and shared afterwards. The first caption triple matches the controls as
// created (button "切换无序合成", head "recipes.addShaped(", title "添加有序合成"), so it describes shaped
// mode; the second describes shapeless mode.
const GridRow& addRow()
{
    static const GridRow row{
        "按钮4", "标签7", "标签6",
        {"切换无序合成", "recipes.addShaped(", "添加有序合成"},
        {"切换有序合成", "recipes.addShapeless(", "添加无序合成"},
        gridSlots(kGrid),
        labelsAfterSlots(kGrid),
    };
    return row;
}

// Notice-kind check on the output item box.
const Check kOutputItemCheck{"编辑框3", "请先填写。", kNotice};
// Has no box, since it stands for the grid as a whole rather than one box.
const Check kEmptyGridCheck{{}, "请先填写。", kNotice};

// The head is split into "recipes.remove" and "(" labels; one box holds the item.
RowDesign removeRow()
{
    return {
        .title = titleLabel("标签1", "删除合成", {8, 12, 56, 32}),
        .statement = {
            fragment("标签3", "recipes.remove", {67, 16, 88, 24}),
            fragment("标签4", "(", {151, 17, 8, 24}),
            inputBox("编辑框1", {159, 16, 192, 24}),
            fragment("标签5", ");", {352, 16, 16, 24}),
        },
        .checks = {{"编辑框1", "请先填写。", kNotice}},
        .variant = Publish::Clipboard,
        .outputButton = {"按钮1", {368, 6, 56, 40}},
        .output = {"分组框1", {16, 48, 568, 48}, "编辑框2"},
    };
}

void addRecipe(Window& window)
{
    // Both checks run before anything on the page changes.
    if (!requireInput(window, kOutputItemCheck) || !requireIngredient(window, addRow(), kEmptyGridCheck))
        return;
    // The count is optional: without one the output item stands alone.
    applyOptionalPieceRule(window, "标签39", QStringLiteral("*"), "编辑框14");
    // Fills the slots only once both checks have passed and the count rule is applied, just before
    // composing.
    fillEmptySlots(window, addRow());
    // Head pieces come before the grid and 标签34 (");") after it, so the statement reads head,
    // item, "*", count, ",", "[", grid, ");".
    const ComposedStatement statement = composeGridStatement(
        window, addRow(), {"标签7", "编辑框3", "标签39", "编辑框14", "标签8", "标签9"}, {"标签34"});
    // Published to the add row's output box with the Clipboard variant.
    publishStatement(window, statement, "编辑框13", Publish::Clipboard);
}

void switchMode(Window& window)
{
    switchGridMode(window, addRow());
}

// Blanks the output item, all nine grid boxes, the count and also the output box 编辑框13; the remove
// row's box is left alone.
void clearAddRow(Window& window)
{
    clearInputs(window, {"编辑框3", "编辑框4", "编辑框5", "编辑框6", "编辑框7", "编辑框8",
                         "编辑框9", "编辑框10", "编辑框11", "编辑框12", "编辑框13", "编辑框14"});
}

// Grid hints come first; the three inserted entries add the output, count and remove boxes.
QHash<QString, QString> boxHints()
{
    QHash<QString, QString> hints = gridHints(kGrid, kShapedNullNote);
    hints.insert({
        {"编辑框1", "要删除其合成的物品，如 <minecraft:stone>（必填）"},
        {"编辑框3", "输出物品，如 <minecraft:stone>（必填）"},
        {"编辑框14", "输出数量（仅数字，留空则为 1 个）"},
    });
    return hints;
}

} // namespace

WindowDesign craftingTablePage()
{
    // Row 1: remove crafting recipe.
    std::vector<ControlDesign> controls;
    // The remove row goes first, so its controls precede the add row's in the list.
    appendRow(controls, removeRow());
    controls.insert(controls.end(), {
        // Row 2: add crafting recipe.
        titleLabel("标签6", "添加有序合成", {10, 102, 78, 32}),
        fragment("标签7", "recipes.addShaped(", {0, 137, 120, 24}),
        inputBox("编辑框3", {121, 135, 72, 24}),
        fragment("标签39", "*", {195, 136, 8, 24}),
        digitsBox("编辑框14", {206, 136, 24, 24}),
        fragment("标签8", ",", {233, 144, 7, 14}),
        fragment("标签9", "[", {241, 139, 8, 24}),
    });
    // Grid controls go between the "[" label and the closing "]" and ");" labels.
    appendGridControls(controls, kGrid);
    controls.insert(controls.end(), {
        fragment("标签38", "]", {557, 202, 8, 24}),
        fragment("标签34", ");", {566, 202, 16, 24}),
        pushButton("按钮4", "切换无序合成", {32, 192, 56, 40}, switchMode),
        pushButton("按钮3", "清空内容", {136, 168, 88, 48}, clearAddRow),
        pushButton("按钮2", "输出语句", {136, 216, 88, 40}, addRecipe),
        groupBox("分组框2", kOutputGroupCaption, {16, 256, 568, 48}),
        outputBox("编辑框13", "分组框2", {8, 16, 552, 24}),
    });
    // The title has no suffix, unlike the other pages; the outer size is 606 by 355.
    WindowDesign design{"Orvandel", {606, 355}, std::move(controls)};
    design.hints = boxHints();
    // Runs the grid layout with the window once it has been created.
    design.onCreated = [](Window& window) { layOutGrid(window, addRow()); };
    return design;
}

} // namespace orvandel

/*
 * Builds the arcane workbench page. It has a hand-laid add row around a nine-slot grid that
 * switches between shaped and shapeless calls, and a remove row built through appendRow. addRow is
 * the one grid row shared by fillEmptySlots, requireIngredient, composeGridStatement,
 * switchGridMode and layOutGrid. onCreated lays the grid out once the window exists. The add
 * button fills empty slots, runs the head checks and then the grid check, and publishes into
 * 编辑框14.
 */
#include "pages/thaumcraft/arcane_workbench_page.h"

#include "compose/compose.h"
#include "compose/grid.h"
#include "pages/shared/grid_design.h"
#include "pages/shared/statement_rows.h"

namespace orvandel {

namespace {

// Three slots per line in reading order. The last slot's after-label, 标签38, has an empty rect
// because the page adds it as "]" after the grid controls.
const GridDesign kGrid{{
    {"编辑框5", {554, 41, 88, 24}, "标签11", {549, 44, 8, 24}, "标签10", {643, 44, 8, 24}, "标签12", {649, 49, 8, 16}},
    {"编辑框6", {659, 40, 88, 25}, "标签15", {653, 44, 8, 24}, "标签16", {747, 44, 12, 24}, "标签14", {755, 41, 8, 24}},
    {"编辑框7", {767, 41, 88, 24}, "标签17", {759, 44, 8, 24}, "标签18", {853, 41, 9, 27}, "标签36", {861, 44, 10, 16}},
    {"编辑框8", {555, 73, 88, 24}, "标签23", {550, 76, 8, 24}, "标签24", {644, 76, 8, 24}, "标签22", {649, 81, 8, 16}},
    {"编辑框9", {659, 73, 88, 24}, "标签20", {654, 76, 8, 24}, "标签21", {748, 77, 8, 24}, "标签19", {755, 81, 8, 16}},
    {"编辑框10", {768, 73, 88, 24}, "标签13", {760, 77, 8, 24}, "标签31", {854, 76, 8, 24}, "标签37", {860, 78, 8, 16}},
    {"编辑框11", {556, 105, 88, 24}, "标签29", {551, 108, 8, 24}, "标签30", {644, 108, 8, 24}, "标签28", {649, 113, 8, 16}},
    {"编辑框12", {660, 104, 88, 24}, "标签26", {655, 108, 8, 24}, "标签27", {749, 108, 8, 24}, "标签25", {756, 113, 8, 16}},
    {"编辑框13", {769, 105, 88, 24}, "标签32", {761, 105, 7, 28}, "标签33", {855, 107, 8, 24}, "标签38", {}},
}};

// Built on first call and kept, so gridSlots and labelsAfterSlots run once and every handler sees
// the same row.
const GridRow& addRow()
{
    // The row title reads the same in both modes.
    static const GridRow row{
        "按钮3", "标签2", {},
        {"切换无序合成", "mods.thaumcraft.Arcane.addShaped(", {}},
        {"切换有序合成", "mods.thaumcraft.Arcane.addShapeless(", {}},
        gridSlots(kGrid),
        labelsAfterSlots(kGrid),
    };
    return row;
}

const QString kCheckTitle = QStringLiteral("请输入值！");
const std::vector<Check> kHeadChecks{
    {"编辑框1", "成品值不能为空！", kErrorBox, kCheckTitle, "编辑框14"},
    {"编辑框2", "成品不能为空！", kErrorBox, kCheckTitle, "编辑框14"},
    {"编辑框4", "元素不能为空！", kErrorBox, kCheckTitle, "编辑框14"},
};
const Check kEmptyGridCheck{{}, "配方不能为空！", kErrorBox, kCheckTitle, "编辑框14"};

void addRecipe(Window& window)
{
    // Shaped, empty slots show null before the checks, so a failed check
    // leaves them filled too.
    fillEmptySlots(window, addRow());
    // The || short-circuits, so the grid check runs only once the head checks pass.
    if (!requireInputs(window, kHeadChecks) || !requireIngredient(window, addRow(), kEmptyGridCheck))
        return;
    // Head labels and boxes in statement order come before the grid, and 标签34 ");" after it. 标签38
    // is not listed because it is the last slot's after-label.
    const ComposedStatement statement = composeGridStatement(
        window, addRow(),
        {"标签2", "标签39", "编辑框1", "标签3", "标签4", "编辑框2", "标签6", "标签7", "编辑框4",
         "标签8", "标签9", "标签35"},
        {"标签34"});
    publishStatement(window, statement, "编辑框14", Publish::OutputBoxOnly);
}

void switchMode(Window& window)
{
    switchGridMode(window, addRow());
}

void clearAddRow(Window& window)
{
    // Blanks at once, without asking; the research key and the output box stay.
    blankBoxes(window, {"编辑框2", "编辑框4", "编辑框5", "编辑框6", "编辑框7", "编辑框8",
                        "编辑框9", "编辑框10", "编辑框11", "编辑框12", "编辑框13"});
}

// Built through appendRow, so its output button gets the usual caption and the row has no clear
// button.
RowDesign removeRow()
{
    return {
        .title = titleLabel("标签40", "奥术工作台删除合成", {16, 199, 120, 32}),
        .statement = {
            fragment("标签41", "mods.thaumcraft.Arcane.removeRecipe(", {0, 240, 216, 24}),
            inputBox("编辑框15", {219, 240, 288, 20}),
            fragment("标签42", ");", {503, 239, 16, 24}),
        },
        .checks = {{"编辑框15", "物品数据不能为空！", kErrorBox, "请输入数据！"}},
        .outputButton = {"按钮4", {520, 224, 80, 48}},
        .output = {"分组框2", {0, 274, 568, 48}, "编辑框16"},
    };
}

QHash<QString, QString> boxHints()
{
    // Grid hints carry the shaped-null note. The head and remove-row hints are then added under
    // names that differ from the grid's.
    QHash<QString, QString> hints = gridHints(kGrid, kShapedNullNote);
    hints.insert({
        {"编辑框1", "研究名称（必填）"},
        {"编辑框2", "成品物品（必填）"},
        {"编辑框4", "所需要素（必填）"},
        {"编辑框15", "要删除配方的成品（必填）"},
    });
    return hints;
}

} // namespace

WindowDesign arcaneWorkbenchPage()
{
    // The add row's controls are pushed in tab order: title, head fragments and boxes, grid,
    // closing labels, the three buttons and the output box.
    std::vector<ControlDesign> controls{
        // Row 1: add arcane recipe.
        titleLabel("标签1", "奥术工作台有序合成", {8, 8, 120, 32}),
        fragment("标签2", "mods.thaumcraft.Arcane.addShaped(", {2, 46, 222, 24}),
        fragment("标签39", "\"", {218, 42, 8, 24}),
        inputBox("编辑框1", {224, 44, 80, 20}),
        fragment("标签3", "\"", {306, 42, 8, 24}),
        fragment("标签4", ",", {312, 43, 8, 24}),
        inputBox("编辑框2", {318, 44, 114, 20}),
        fragment("标签6", ",", {435, 44, 8, 24}),
        fragment("标签7", "\"", {438, 46, 8, 16}),
        inputBox("编辑框4", {448, 43, 80, 20}),
        fragment("标签8", "\"", {529, 45, 8, 16}),
        fragment("标签9", ",", {538, 44, 8, 24}),
        fragment("标签35", "[", {544, 44, 8, 24}),
    };
    appendGridControls(controls, kGrid);
    controls.insert(controls.end(), {
        fragment("标签38", "]", {860, 107, 8, 24}),
        fragment("标签34", ");", {869, 107, 16, 24}),
        pushButton("按钮1", "输出语句", {0, 80, 80, 48}, addRecipe),
        pushButton("按钮3", "切换无序合成", {80, 80, 80, 48}, switchMode),
        pushButton("按钮2", "清空内容", {160, 80, 80, 48}, clearAddRow),
        groupBox("分组框1", kOutputGroupCaption, {0, 144, 568, 48}),
        outputBox("编辑框14", "分组框1", {8, 16, 552, 24}),
    });
    // Row 2: remove arcane recipe.
    appendRow(controls, removeRow());
    WindowDesign design{"Orvandel - 神秘奥术工作台部分", {883, 362}, std::move(controls)};
    design.hints = boxHints();
    // Deferred to window creation because layOutGrid works on the live controls, hiding the blank
    // brackets.
    design.onCreated = [](Window& window) { layOutGrid(window, addRow()); };
    return design;
}

} // namespace orvandel

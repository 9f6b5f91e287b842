#include "pages/applied_energistics/applied_energistics_page.h"

#include "compose/compose.h"

namespace orvandel {

namespace {

const QStringList kOptionalBoxes{"编辑框1", "编辑框2", "编辑框3"};

void addRecipe(Window& window)
{
    // Both checks come first: a failed click leaves the optional boxes as typed.
    if (!requireInputs(window, {{"编辑框9", "第一项值不能为空!"},
                                {"组合框1", "请先选择列表框的项目"}}))
        return;
    // The "null" stays in the boxes, so it shows in this click's statement.
    fillEmptyWithNull(window, kOptionalBoxes);
    const QString statement = composeStatement(window, {
        "标签2", "编辑框9", "标签23", "编辑框1", "标签1", "编辑框2",
        "标签3", "编辑框3", "标签4", "组合框1", "标签5",
    });
    publishStatement(window, statement, "编辑框18", Publish::Clipboard);
}

// The picked mode stays.
void clearAddRow(Window& window)
{
    clearInputs(window, QStringList{"编辑框9"} + kOptionalBoxes + QStringList{"编辑框18"});
}

void removeRecipe(Window& window)
{
    const QString needValue = QStringLiteral("请输入值！");
    produceStatement(window, {
        {{"编辑框5", needValue, kErrorBox, needValue}},
        {"标签7", "编辑框5", "标签8"},
        "编辑框8",
        Publish::Clipboard,
    });
}

} // namespace

WindowDesign appliedEnergisticsPage()
{
    WindowDesign design{"Orvandel - Applied Energistics 2", {591, 317}, {
        // Inscriber, add. The statement wraps: after 标签1 it goes on at the left edge.
        titleLabel("标签6", "压印器添加", {16, 8, 192, 32}),
        fragment("标签2", "mods.appeng.Inscriber.addRecipe([", {16, 48, 200, 24}),
        inputBox("编辑框9", {216, 48, 128, 20}),
        fragment("标签23", "],", {344, 48, 16, 24}),
        inputBox("编辑框1", {360, 48, 128, 20}),
        fragment("标签1", ",", {488, 48, 16, 24}),
        inputBox("编辑框2", {8, 80, 128, 20}),
        fragment("标签3", ",", {136, 80, 16, 24}),
        inputBox("编辑框3", {144, 80, 128, 20}),
        fragment("标签4", ",\"", {272, 80, 16, 24}),
        comboBox("组合框1", {"Inscribe", "Press"}, -1, {288, 80, 80, 20}),
        fragment("标签5", "\");", {368, 80, 32, 24}),
        pushButton("按钮1", "清空内容", {400, 80, 88, 24}, clearAddRow),
        pushButton("按钮4", "输出语句", {488, 80, 85, 24}, addRecipe),
        groupBox("分组框4", kOutputGroupCaption, {0, 112, 568, 48}),
        outputBox("编辑框18", "分组框4", {8, 16, 552, 24}),
        // Inscriber, remove.
        titleLabel("标签28", "压印器删除", {8, 168, 192, 32}),
        fragment("标签7", "mods.appeng.Inscriber.removeRecipe(", {16, 200, 216, 24}),
        inputBox("编辑框5", {232, 200, 128, 20}),
        fragment("标签8", ");", {360, 200, 32, 24}),
        pushButton("按钮2", "输出语句", {384, 200, 85, 24}, removeRecipe),
        groupBox("分组框1", kOutputGroupCaption, {8, 232, 568, 48}),
        outputBox("编辑框8", "分组框1", {8, 16, 552, 24}),
    }};
    design.draggableByClientArea = true;
    return design;
}

} // namespace orvandel

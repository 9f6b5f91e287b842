#include "pages/applied_energistics/applied_energistics_page.h"

#include "pages/shared/statement_rows.h"

namespace orvandel {

namespace {

const QStringList kOptionalBoxes{"编辑框1", "编辑框2"};
const QString kNeedValue = QStringLiteral("请输入值！");

// Inscriber, add. The statement wraps: after 标签1 it goes on at the left edge.
RowDesign addRecipe()
{
    return {
        .title = titleLabel("标签6", "压印器添加", {16, 8, 192, 32}),
        .statement = {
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
        },
        // The recipe needs its output (the fourth value); only the two
        // plates may be null.
        .checks = {{"编辑框9", "第一项值不能为空!"},
                   {"组合框1", "请先选择列表框的项目"},
                   {"编辑框3", kNeedValue, kErrorBox, kNeedValue}},
        // Every check comes first: a failed click leaves the optional boxes
        // as typed. The "null" stays in the boxes, so it shows in this
        // click's statement.
        .extraSteps = {{3, [](Window& window) { fillEmptyWithNull(window, kOptionalBoxes); }}},
        .variant = Publish::Clipboard,
        .outputButton = {"按钮4", {488, 80, 85, 24}},
        // The picked mode stays.
        .clear = {.kind = ClearKind::AskFirst,
                  .place = {"按钮1", {400, 80, 88, 24}},
                  .includesOutputBox = true},
        .output = {"分组框4", {0, 112, 568, 48}, "编辑框18"},
    };
}

RowDesign removeRecipe()
{
    return {
        .title = titleLabel("标签28", "压印器删除", {8, 168, 192, 32}),
        .statement = {
            fragment("标签7", "mods.appeng.Inscriber.removeRecipe(", {16, 200, 216, 24}),
            inputBox("编辑框5", {232, 200, 128, 20}),
            fragment("标签8", ");", {360, 200, 32, 24}),
        },
        .checks = {{"编辑框5", kNeedValue, kErrorBox, kNeedValue}},
        .variant = Publish::Clipboard,
        .outputButton = {"按钮2", {384, 200, 85, 24}},
        .output = {"分组框1", {8, 232, 568, 48}, "编辑框8"},
    };
}

QHash<QString, QString> boxHints()
{
    return {
        {"编辑框9", "中间输入物品（必填）"},
        {"编辑框1", "上方压印模板（留空则为 null）"},
        {"编辑框2", "下方压印模板（留空则为 null）"},
        {"编辑框3", "输出物品（必填）"},
        {"编辑框5", "要删除配方的输出物品（必填）"},
    };
}

} // namespace

WindowDesign appliedEnergisticsPage()
{
    WindowDesign design = statementRowsPage("Orvandel - Applied Energistics 2", {591, 317},
                                            {addRecipe(), removeRecipe()});
    design.draggableByClientArea = true;
    design.hints = boxHints();
    return design;
}

} // namespace orvandel

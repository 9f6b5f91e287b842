/*
 * Describes BuildCraft's laser assembly table window as two statement rows, an add row above a
 * remove row, handed to statementRowsPage with hover hints attached afterwards. Both rows check
 * every edit box they contain, blank their output box when a check fails, and clear their boxes
 * without asking. The remove row ends in a true/false combo box that no check covers.
 */
#include "pages/buildcraft/laser_page.h"

#include "pages/shared/statement_rows.h"

namespace orvandel {

namespace {

// Shared by both rows: each reports its output box and its input list box with the same two
// messages.
const QString kOutputMissing = QStringLiteral("Output is empty,please enter in!");
const QString kInputMissing = QStringLiteral("Input is empty,please enter in!");

// The message varies per box; the title is always "请输入".
Check missing(const QString& box, const QString& message)
{
    return {box, message, kErrorBox, QStringLiteral("请输入")};
}

// The add row reads addRecipe(output, RF, [inputs]) and the remove row reads removeRecipe(output,
// [inputs], flag). The inputs go between fixed bracket labels, so each input box takes a bare
// comma-separated list. The flag comes from 组合框1, which starts at index 0, "true".
std::vector<RowDesign> rows()
{
    return {
        {
            .title = titleLabel("标签1", "添加镭射器合成", {8, 8, 96, 32}),
            .statement = {
                fragment("标签2", "mods.buildcraft.AssemblyTable.addRecipe(", {8, 40, 248, 24}),
                inputBox("编辑框1", {253, 41, 115, 20}),
                fragment("标签3", ",", {369, 41, 8, 24}),
                inputBox("编辑框2", {376, 40, 80, 20}),
                fragment("标签4", ",", {457, 41, 8, 24}),
                fragment("标签7", "[", {464, 40, 8, 24}),
                inputBox("编辑框3", {472, 40, 400, 20}),
                fragment("标签8", "]", {872, 40, 8, 24}),
                fragment("标签9", ");", {880, 40, 16, 24}),
            },
            .checks = {
                missing("编辑框1", kOutputMissing),
                missing("编辑框2", "RF value is empty,please enter in!"),
                missing("编辑框3", kInputMissing),
            },
            .blankOutputOnFailure = true,
            .outputButton = {"按钮1", {216, 72, 80, 32}},
            .clear = {ClearKind::AtOnce, {"按钮2", {40, 72, 80, 32}}},
            .output = {"分组框1", {320, 64, 568, 48}, "编辑框6"},
        },
        {
            .title = titleLabel("标签5", "删除镭射器合成", {8, 160, 96, 32}),
            .statement = {
                fragment("标签6", "mods.buildcraft.AssemblyTable.removeRecipe(", {8, 192, 256, 24}),
                inputBox("编辑框4", {272, 192, 176, 20}),
                fragment("标签10", ",", {449, 193, 8, 24}),
                fragment("标签11", "[", {456, 192, 8, 24}),
                inputBox("编辑框5", {464, 192, 112, 20}),
                fragment("标签12", "]", {576, 192, 8, 24}),
                fragment("标签13", ",", {585, 193, 8, 24}),
                comboBox("组合框1", {"true", "false"}, 0, {592, 192, 80, 20}),
                fragment("标签14", ");", {672, 192, 16, 24}),
            },
            .checks = {
                missing("编辑框4", kOutputMissing),
                missing("编辑框5", kInputMissing),
            },
            .blankOutputOnFailure = true,
            .outputButton = {"按钮4", {216, 224, 80, 32}},
            // Blanks its row's two boxes like the add row's clear button;
            // the pick in the combo box stays.
            .clear = {ClearKind::AtOnce, {"按钮3", {40, 224, 80, 32}}},
            .output = {"分组框2", {320, 216, 568, 48}, "编辑框7"},
        },
    };
}

// Only the five edit boxes get hints; the combo box has none.
QHash<QString, QString> boxHints()
{
    return {
        {"编辑框1", "输出物品（必填）"},
        {"编辑框2", "所需 RF 能量（必填）"},
        {"编辑框3", "输入物品，多个用逗号分隔（必填）"},
        {"编辑框4", "要删除配方的输出物品（必填）"},
        {"编辑框5", "该配方的输入物品，多个用逗号分隔（必填）"},
    };
}

} // namespace

// Two rows in one column; the outer size is 902 by 307.
WindowDesign laserPage()
{
    WindowDesign design = statementRowsPage("Orvandel - BC管道镭射器部分", {902, 307}, rows());
    design.hints = boxHints();
    return design;
}

} // namespace orvandel

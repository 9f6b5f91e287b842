/*
 * Describes the crucible page as two statement rows and hands them to statementRowsPage, which
 * builds the controls and button handlers; only the hints are set afterwards. The add row requires
 * all four boxes, checked in statement order, and empties the output box on a failed check. Its
 * clear button asks first and leaves the output box alone. The remove row has no checks and no
 * clear button.
 */
#include "pages/thaumcraft/crucible_page.h"

#include "pages/shared/statement_rows.h"

namespace orvandel {

namespace {

// Every add-row check shares this title and the error style.
Check missing(const QString& box, const QString& message)
{
    return {box, message, kErrorBox, QStringLiteral("请输入！")};
}

// Example: with only 编辑框3 empty, the first two checks pass, and the third shows 请输入物品数据！ and
// empties 编辑框5.
RowDesign addRecipe()
{
    return {
        .title = titleLabel("标签6", "添加坩埚配方", {8, 8, 78, 32}),
        .statement = {
            fragment("标签1", "mods.thaumcraft.Crucible.addRecipe(", {8, 40, 208, 24}),
            fragment("标签3", "\"", {216, 32, 8, 24}),
            inputBox("编辑框1", {224, 40, 80, 20}),
            fragment("标签2", "\"", {304, 32, 8, 24}),
            fragment("标签4", ",", {313, 41, 8, 24}),
            inputBox("编辑框2", {320, 40, 80, 20}),
            fragment("标签5", ",", {401, 41, 8, 24}),
            inputBox("编辑框3", {408, 40, 80, 20}),
            fragment("标签9", ",", {489, 41, 8, 24}),
            fragment("标签7", "\"", {496, 32, 8, 24}),
            inputBox("编辑框4", {504, 40, 80, 20}),
            fragment("标签8", "\"", {584, 32, 8, 24}),
            fragment("标签10", ");", {592, 40, 16, 24}),
        },
        .checks = {
            missing("编辑框1", "请输入绑定的研究！"),
            missing("编辑框2", "请输入成品数据！"),
            missing("编辑框3", "请输入物品数据！"),
            missing("编辑框4", "请输入源质数据！"),
        },
        .blankOutputOnFailure = true,
        .outputButton = {"按钮4", {528, 64, 64, 48}},
        // The four inputs only: the last statement stays in the output box.
        .clear = {ClearKind::AskFirst, {"按钮1", {320, 64, 64, 48}}},
        .output = {"分组框1", {0, 112, 568, 48}, "编辑框5"},
    };
}

// Nothing is required: an empty box gives empty parentheses.
RowDesign removeRecipe()
{
    return {
        .title = titleLabel("标签11", "移除坩埚配方", {8, 168, 78, 32}),
        .statement = {
            fragment("标签12", "mods.thaumcraft.Crucible.removeRecipe(", {8, 200, 232, 24}),
            inputBox("编辑框6", {239, 200, 240, 20}),
            fragment("标签13", ");", {480, 200, 16, 24}),
        },
        .outputButton = {"按钮2", {496, 199, 85, 24}},
        .output = {"分组框2", {0, 232, 568, 48}, "编辑框7"},
    };
}

// 编辑框6 lacks （必填） because the remove row runs no check on it.
QHash<QString, QString> boxHints()
{
    return {
        {"编辑框1", "研究名称（必填）"},
        {"编辑框2", "成品物品（必填）"},
        {"编辑框3", "投入坩埚的物品（必填）"},
        {"编辑框4", "所需要素（必填）"},
        {"编辑框6", "要删除配方的成品"},
    };
}

} // namespace

// The outer size fits both rows, the lower output group ending at y 280.
WindowDesign cruciblePage()
{
    WindowDesign design = statementRowsPage("Orvandel - 神秘坩埚部分", {612, 316},
                                            {addRecipe(), removeRecipe()});
    design.hints = boxHints();
    return design;
}

} // namespace orvandel

#include "pages/thaumcraft/crucible_page.h"

#include "compose/compose.h"

namespace orvandel {

namespace {

Check addCheck(const char* box, const char* message)
{
    return {box, message, kErrorBox, QStringLiteral("请输入！"), QStringLiteral("编辑框5")};
}

void addRecipe(Window& window)
{
    produceStatement(window, {
        {
            addCheck("编辑框1", "请输入绑定的研究！"),
            addCheck("编辑框2", "请输入成品数据！"),
            addCheck("编辑框3", "请输入物品数据！"),
            addCheck("编辑框4", "请输入源质数据！"),
        },
        {"标签1", "标签3", "编辑框1", "标签2", "标签4", "编辑框2", "标签5", "编辑框3", "标签9",
         "标签7", "编辑框4", "标签8", "标签10"},
        "编辑框5",
    });
}

void clearAddRow(Window& window)
{
    // The four inputs only: the last statement stays in the output box.
    clearInputs(window, {"编辑框1", "编辑框2", "编辑框3", "编辑框4"});
}

void removeRecipe(Window& window)
{
    // Nothing is required: an empty box gives empty parentheses.
    produceStatement(window, {{}, {"标签12", "编辑框6", "标签13"}, "编辑框7"});
}

} // namespace

WindowDesign cruciblePage()
{
    return {"Orvandel - 神秘坩埚部分", {612, 316}, {
        // Row 1: add crucible recipe.
        titleLabel("标签6", "添加坩埚配方", {8, 8, 78, 32}),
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
        pushButton("按钮1", "清空内容", {320, 64, 64, 48}, clearAddRow),
        pushButton("按钮4", "输出语句", {528, 64, 64, 48}, addRecipe),
        groupBox("分组框1", kOutputGroupCaption, {0, 112, 568, 48}),
        outputBox("编辑框5", "分组框1", {8, 16, 552, 24}),
        // Row 2: remove crucible recipe.
        titleLabel("标签11", "移除坩埚配方", {8, 168, 78, 32}),
        fragment("标签12", "mods.thaumcraft.Crucible.removeRecipe(", {8, 200, 232, 24}),
        inputBox("编辑框6", {239, 200, 240, 20}),
        fragment("标签13", ");", {480, 200, 16, 24}),
        pushButton("按钮2", "输出语句", {496, 199, 85, 24}, removeRecipe),
        groupBox("分组框2", kOutputGroupCaption, {0, 232, 568, 48}),
        outputBox("编辑框7", "分组框2", {8, 16, 552, 24}),
    }};
}

} // namespace orvandel

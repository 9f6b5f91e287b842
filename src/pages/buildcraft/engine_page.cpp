/*
 * Describes BuildCraft's combustion engine window as six statement rows: three add rows on the
 * left, then three remove rows on the right, concatenated and handed to statementRowsPage. Each
 * add row checks every one of its boxes, blanks its output box when a check fails, clears without
 * asking, and places its output button before its clear button. The remove rows set no checks and
 * leave the button order and output blanking at their defaults. Hover hints are built separately
 * and attached to the design.
 */
#include "pages/buildcraft/engine_page.h"

#include "pages/shared/statement_rows.h"

namespace orvandel {

namespace {

// Shared by the three boxes that name a liquid: the fuel, the coolant and the liquid a solid melts
// into.
const QString kLiquidMissing = QStringLiteral("Liquid is empty,please enter in!");

// The message differs per box, while the title is always "请输入！".
Check missing(const QString& box, const QString& message)
{
    return {box, message, kErrorBox, QStringLiteral("请输入！")};
}

// Left column: the three additions.
std::vector<RowDesign> addRows()
{
    // Three statements: addCombustionEngineFuel(liquid, RF, time),
    // addCombustionEngineCoolant(liquid, temperature) and addCoolantItem(solid, liquid*amount). In
    // the third, the "*" label joins the liquid box 编辑框15 to the amount box 编辑框17, and its checks
    // follow the statement order 16, 15, 17. The third row also lists its clear boxes explicitly,
    // in number order 15, 16, 17 rather than statement order.
    return {
        {
            .title = titleLabel("标签1", "添加液体燃料", {8, 8, 80, 32}),
            .statement = {
                fragment("标签2", "mods.buildcraft.Fuels.addCombustionEngineFuel(", {8, 40, 280, 24}),
                inputBox("编辑框1", {288, 40, 128, 20}),
                fragment("标签3", ",", {417, 41, 8, 24}),
                inputBox("编辑框2", {424, 40, 80, 20}),
                fragment("标签4", ",", {505, 41, 8, 24}),
                inputBox("编辑框3", {512, 40, 64, 20}),
                fragment("标签5", ");", {576, 40, 16, 24}),
            },
            .checks = {
                missing("编辑框1", kLiquidMissing),
                missing("编辑框2", "RF value is empty,please enter in!"),
                missing("编辑框3", "Time value is empty,please enter in!"),
            },
            .blankOutputOnFailure = true,
            .outputButton = {"按钮2", {592, 32, 80, 32}},
            .clear = {ClearKind::AtOnce, {"按钮1", {592, 88, 80, 32}}},
            .buttonOrder = ButtonOrder::OutputThenClear,
            .output = {"分组框1", {8, 72, 568, 48}, "编辑框4"},
        },
        {
            .title = titleLabel("标签16", "添加冷却液液体", {8, 128, 96, 32}),
            .statement = {
                fragment("标签15", "mods.buildcraft.Fuels.addCombustionEngineCoolant(", {8, 160, 312, 24}),
                inputBox("编辑框12", {307, 160, 128, 20}),
                fragment("标签14", ",", {436, 161, 8, 24}),
                inputBox("编辑框10", {443, 160, 64, 20}),
                fragment("标签12", ");", {507, 160, 16, 24}),
            },
            .checks = {
                missing("编辑框12", kLiquidMissing),
                missing("编辑框10", "Cooling temperature is empty,please enter in!"),
            },
            .blankOutputOnFailure = true,
            .outputButton = {"按钮7", {592, 152, 80, 32}},
            .clear = {ClearKind::AtOnce, {"按钮8", {592, 208, 80, 32}}},
            .buttonOrder = ButtonOrder::OutputThenClear,
            .output = {"分组框4", {8, 192, 568, 48}, "编辑框9"},
        },
        {
            .title = titleLabel("标签22", "添加固体融化液", {8, 248, 96, 32}),
            .statement = {
                fragment("标签21", "mods.buildcraft.Fuels.addCoolantItem(", {8, 280, 224, 24}),
                inputBox("编辑框16", {235, 280, 128, 20}),
                fragment("标签20", ",", {369, 281, 8, 24}),
                inputBox("编辑框15", {371, 280, 93, 20}),
                fragment("标签23", "*", {464, 280, 8, 24}),
                inputBox("编辑框17", {472, 280, 32, 20}),
                fragment("标签19", ");", {507, 280, 16, 24}),
            },
            .checks = {
                missing("编辑框16", "Solid value is empty,please enter in!"),
                missing("编辑框15", kLiquidMissing),
                missing("编辑框17", "Liquid value is empty,please enter in!"),
            },
            .blankOutputOnFailure = true,
            .outputButton = {"按钮11", {592, 272, 80, 32}},
            .clear = {ClearKind::AtOnce, {"按钮12", {592, 328, 80, 32}}, false,
                      {"编辑框15", "编辑框16", "编辑框17"}},
            .buttonOrder = ButtonOrder::OutputThenClear,
            .output = {"分组框6", {8, 312, 568, 48}, "编辑框14"},
        },
    };
}

// Right column: the three removals, one box each and nothing required.
std::vector<RowDesign> removeRows()
{
    // Each removal takes one box between a fixed head and ");". The output buttons sit to the
    // right of the clear buttons (x 1272 against 1168), the reverse of the add rows, and no button
    // order is set.
    return {
        {
            .title = titleLabel("标签6", "删除液体燃料", {696, 8, 80, 32}),
            .statement = {
                fragment("标签7", "mods.buildcraft.Fuels.removeCombustionEngineFuel(", {696, 40, 296, 24}),
                inputBox("编辑框5", {992, 40, 128, 20}),
                fragment("标签8", ");", {1120, 40, 16, 24}),
            },
            .outputButton = {"按钮4", {1272, 32, 80, 32}},
            .clear = {ClearKind::AtOnce, {"按钮3", {1168, 32, 80, 32}}},
            .output = {"分组框2", {696, 72, 568, 48}, "编辑框6"},
        },
        {
            .title = titleLabel("标签11", "删除冷却液液体", {696, 128, 96, 32}),
            .statement = {
                fragment("标签10", "mods.buildcraft.Fuels.removeCombustionEngineCoolant(", {696, 160, 320, 24}),
                inputBox("编辑框8", {1008, 160, 112, 20}),
                fragment("标签9", ");", {1120, 160, 16, 24}),
            },
            .outputButton = {"按钮5", {1272, 152, 80, 32}},
            .clear = {ClearKind::AtOnce, {"按钮6", {1168, 152, 80, 32}}},
            .output = {"分组框3", {696, 192, 568, 48}, "编辑框7"},
        },
        {
            .title = titleLabel("标签18", "删除固体融化液", {696, 248, 96, 32}),
            .statement = {
                fragment("标签17", "mods.buildcraft.Fuels.removeCoolantItem(", {696, 280, 296, 24}),
                inputBox("编辑框13", {936, 280, 184, 20}),
                fragment("标签13", ");", {1120, 280, 16, 24}),
            },
            .outputButton = {"按钮9", {1272, 272, 80, 32}},
            .clear = {ClearKind::AtOnce, {"按钮10", {1168, 272, 80, 32}}},
            .output = {"分组框5", {696, 312, 568, 48}, "编辑框11"},
        },
    };
}

// Liquids are written as <liquid:name> and the melted amount is in mB; only the add boxes are
// marked as required.
QHash<QString, QString> boxHints()
{
    return {
        {"编辑框1", "燃料液体，写作 <liquid:名称>（必填）"},
        {"编辑框2", "RF 值（必填）"},
        {"编辑框3", "燃烧时间（必填）"},
        {"编辑框12", "冷却液液体，写作 <liquid:名称>（必填）"},
        {"编辑框10", "冷却温度（必填）"},
        {"编辑框16", "固体物品（必填）"},
        {"编辑框15", "融化成的液体，写作 <liquid:名称>（必填）"},
        {"编辑框17", "液体量，单位 mB（必填）"},
        {"编辑框5", "要删除的燃料液体，写作 <liquid:名称>"},
        {"编辑框8", "要删除的冷却液液体，写作 <liquid:名称>"},
        {"编辑框13", "要删除的固体物品"},
    };
}

} // namespace

// Builds add rows and removals separately so the left column precedes the right one in the row
// list given to statementRowsPage.
WindowDesign enginePage()
{
    std::vector<RowDesign> rows = addRows();
    std::vector<RowDesign> removals = removeRows();
    // Appends copies of the three removals after the three add rows, giving six rows in order.
    rows.insert(rows.end(), removals.begin(), removals.end());
    // The outer size is 1364 by 423.
    WindowDesign design = statementRowsPage("Orvandel - BC管道引擎部分", {1364, 423}, rows);
    design.hints = boxHints();
    return design;
}

} // namespace orvandel

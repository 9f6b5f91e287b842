/*
 * Describes the infusion window as four statement rows passed to statementRowsPage: adding a
 * recipe, removing a recipe, removing an enchantment and adding an enchantment. Each add row ends
 * in a grid of optional component boxes. withComponents places that grid from a ComponentList
 * between fixed head and tail controls. separators() pairs each component with the "," label
 * before it. The window's hints are attached after the rows are built, partly by box name and
 * partly numbered from the two add rows, which are built again for that purpose.
 */
#include "pages/thaumcraft/infusion_page.h"

#include "pages/shared/statement_rows.h"

#include <array>

namespace orvandel {

namespace {

// Optional components laid out in grid lines of four. Every component after
// the first has a "," label before it, which the separator rule rewrites; the
// label before a line's first component stands at the end of the line above.
struct ComponentList {
    // Its count sets the grid: n boxes fill ceil(n / 4) lines, which gives 16 boxes in 4 lines for
    // a recipe and 8 in 2 for an enchantment.
    QStringList boxes;      // c1 ... cn, in reading order
    // Must hold exactly one name fewer than boxes, since withComponents reads separators[k - 1]
    // for every box after the first.
    QStringList separators; // s2 ... sn: separators[i] stands before boxes[i + 1]
    // In both lists, neighbouring columns are 88 apart: a box's 80 pixels plus 8 for the
    // separator.
    std::array<int, 4> boxX{};
    // Each one is one pixel past the end of the box to its left, e.g. 432 + 80 + 1 = 513 in the
    // recipe list.
    std::array<int, 3> separatorX{}; // between neighbours on a line
    // One pixel past a line's last box, e.g. 696 + 80 + 1 = 777; the separator before the next
    // line's first box stands here.
    int lineEndX = 0;
    // Needs an entry for every grid line that holds a box, because withComponents indexes it by k
    // / 4.
    std::vector<int> lineY; // the boxes' top, one per grid line
};

constexpr int kPerLine = 4;
constexpr QSize kComponentSize{80, 20};
// Four pixels taller than a component box.
constexpr QSize kSeparatorSize{8, 24};

const QString kMissingTitle = QStringLiteral("请输入！");

// Wraps a box and its message with kErrorBox and kMissingTitle, so the checks below differ only in
// those two texts.
Check missing(const QString& box, const QString& message)
{
    return {box, message, kErrorBox, kMissingTitle};
}

// The statement's controls before the list, the list spelled out, then the
// controls after it.
std::vector<StatementPart> withComponents(std::vector<StatementPart> head,
                                          const ComponentList& list,
                                          const std::vector<StatementPart>& tail)
{
    // head is moved in, so its controls come first, in the order they were given.
    std::vector<StatementPart> parts = std::move(head);
    for (int k = 0; k < list.boxes.size(); ++k) {
        const int line = k / kPerLine;
        const int column = k % kPerLine;
        // The first box gets no separator; both callers put a "[" label for it at the end of head.
        if (k > 0) {
            // Separators sit one pixel lower than the boxes of their line.
            const QPoint at = column == 0
                ? QPoint(list.lineEndX, list.lineY[line - 1] + 1)
                : QPoint(list.separatorX[column - 1], list.lineY[line] + 1);
            parts.push_back(fragment(list.separators[k - 1], ",", {at, kSeparatorSize}));
        }
        // The box takes its column's x and its line's top, so box 5 lands at (520, 72).
        parts.push_back(
            inputBox(list.boxes[k], {{list.boxX[column], list.lineY[line]}, kComponentSize}));
    }
    parts.insert(parts.end(), tail.begin(), tail.end());
    return parts;
}

// Produces (c1, [(s2, c2), …, (sn, cn)]). value(0) gives an empty name for an empty list, where
// operator[] would not be allowed.
SeparatedList separators(const ComponentList& list)
{
    SeparatedList pairs{list.boxes.value(0), {}};
    for (int i = 0; i < list.separators.size(); ++i)
        pairs.rest.push_back({list.separators[i], list.boxes[i + 1]});
    return pairs;
}

RowDesign addRecipe()
{
    // Sixteen components in four lines from y 40 to 136; the tail's "]" stands at (776, 136),
    // right where the last line's fourth box ends.
    const ComponentList components{
        {"编辑框3", "编辑框4", "编辑框5", "编辑框6", "编辑框10", "编辑框9", "编辑框8", "编辑框7",
         "编辑框14", "编辑框13", "编辑框12", "编辑框11", "编辑框18", "编辑框17", "编辑框16",
         "编辑框15"},
        {"标签8", "标签9", "标签10", "标签20", "标签13", "标签12", "标签11", "标签21", "标签16",
         "标签15", "标签14", "标签22", "标签19", "标签18", "标签17"},
        {432, 520, 608, 696},
        {513, 601, 689},
        777,
        {40, 72, 104, 136},
    };
    // Only the research, core item, result and instability boxes are checked; the components,
    // 编辑框19 and 编辑框21 have no check here.
    return {
        .title = titleLabel("标签6", "注魔添加配方", {8, 8, 78, 32}),
        .statement = withComponents(
            {
                fragment("标签1", "mods.thaumcraft.Infusion.addRecipe(", {0, 40, 216, 24}),
                fragment("标签2", "\"", {211, 32, 8, 24}),
                inputBox("编辑框1", {216, 40, 80, 20}),
                fragment("标签3", "\"", {296, 32, 8, 24}),
                fragment("标签4", ",", {306, 41, 8, 24}),
                inputBox("编辑框2", {312, 40, 104, 20}),
                fragment("标签5", ",", {418, 41, 8, 24}),
                fragment("标签7", "[", {424, 40, 8, 24}),
            },
            components,
            {
                fragment("标签23", "]", {776, 136, 8, 24}),
                fragment("标签24", ",", {785, 137, 8, 24}),
                fragment("标签26", "\"", {792, 128, 8, 24}),
                inputBox("编辑框19", {800, 136, 104, 20}),
                fragment("标签25", "\"", {904, 128, 8, 24}),
                fragment("标签27", ",", {913, 137, 8, 24}),
                inputBox("编辑框20", {920, 136, 80, 20}),
                fragment("标签28", "*", {1000, 136, 8, 24}),
                digitsBox("编辑框21", {1008, 136, 24, 20}),
                fragment("标签29", ",", {1033, 137, 8, 24}),
                digitsBox("编辑框22", {1040, 136, 24, 20}),
                fragment("标签30", ");", {1064, 136, 16, 24}),
            }),
        .separators = separators(components),
        // Without a count the result stands alone, with no "*".
        .optionalLabels = {{"标签28", "编辑框21"}},
        .checks = {
            missing("编辑框1", "请输入绑定的研究！"),
            missing("编辑框2", "请输入核心物品！"),
            missing("编辑框20", "请输入成品物品！"),
            missing("编辑框22", "请输入不稳定度！"),
        },
        .blankOutputOnFailure = true,
        .outputButton = {"按钮1", {344, 104, 64, 48}},
        .clear = {ClearKind::AskFirst, {"按钮2", {24, 104, 64, 48}}},
        .output = {"分组框2", {0, 160, 1152, 48}, "编辑框23", {8, 16, 1136, 24}},
    };
}

// A row with one box, no checks and no clear button; its output box is given no inner rectangle.
RowDesign removeRecipe()
{
    return {
        .title = titleLabel("标签32", "移除注魔配方", {8, 216, 78, 32}),
        .statement = {
            fragment("标签31", "mods.thaumcraft.Infusion.removeRecipe(", {0, 248, 232, 24}),
            inputBox("编辑框24", {232, 248, 224, 20}),
            fragment("标签33", ");", {456, 248, 16, 24}),
        },
        .outputButton = {"按钮8", {477, 248, 85, 24}},
        .output = {"分组框1", {0, 280, 568, 48}, "编辑框25"},
    };
}

RowDesign removeEnchantment()
{
    return {
        .title = titleLabel("标签34", "移除注魔法附魔配方", {568, 216, 120, 32}),
        .statement = {
            fragment("标签35", "mods.thaumcraft.Infusion.removeEnchant(", {568, 248, 240, 24}),
            inputBox("编辑框27", {808, 248, 248, 20}),
            fragment("标签36", ");", {1057, 248, 16, 24}),
        },
        // The button covers most of the ");" label, whose caption still ends
        // the statement.
        .outputButton = {"按钮3", {1059, 248, 85, 24}, "  输出语句"},
        .output = {"分组框3", {568, 280, 568, 48}, "编辑框26"},
    };
}

// Eight components in two lines at y 367 and 399. lineEndX 887 is also where the closing "]);"
// stands, one line lower.
RowDesign addEnchantment()
{
    const ComponentList components{
        {"编辑框39", "编辑框38", "编辑框37", "编辑框36", "编辑框35", "编辑框34", "编辑框33",
         "编辑框32"},
        {"标签54", "标签53", "标签52", "标签48", "标签51", "标签50", "标签49"},
        {542, 630, 718, 806},
        {623, 711, 799},
        887,
        {367, 399},
    };
    return {
        .title = titleLabel("标签38", "注魔添加配方", {8, 336, 78, 32}),
        .statement = withComponents(
            {
                fragment("标签37", "mods.thaumcraft.Infusion.addEnchantment(", {0, 368, 240, 24}),
                fragment("标签40", "\"", {240, 360, 8, 24}),
                inputBox("编辑框28", {245, 368, 80, 20}),
                fragment("标签39", "\"", {325, 360, 8, 24}),
                fragment("标签41", ",", {337, 369, 8, 24}),
                inputBox("编辑框29", {344, 368, 24, 20}),
                fragment("标签42", ",", {369, 369, 8, 24}),
                inputBox("编辑框30", {376, 368, 24, 20}),
                fragment("标签45", ",", {402, 369, 8, 24}),
                fragment("标签43", "\"", {404, 359, 8, 24}),
                inputBox("编辑框31", {412, 367, 104, 20}),
                fragment("标签44", "\"", {516, 359, 8, 24}),
                fragment("标签46", ",", {529, 369, 8, 24}),
                fragment("标签55", "[", {534, 367, 8, 24}),
            },
            components, {fragment("标签47", "]);", {887, 400, 17, 24})}),
        .separators = separators(components),
        .checks = {
            missing("编辑框28", "请输入绑定的研究！"),
            missing("编辑框29", "请输入附魔ID！"),
            missing("编辑框30", "请输入等级上限！"),
            missing("编辑框31", "请输入源质数据！"),
        },
        .blankOutputOnFailure = true,
        .outputButton = {"按钮4", {440, 392, 64, 48}},
        .clear = {ClearKind::AskFirst, {"按钮5", {24, 392, 64, 48}}},
        // The group box starts left of the client area, so its left edge is cut off.
        .output = {"分组框4", {-8, 448, 1160, 48}, "编辑框40", {8, 16, 1144, 24}},
    };
}

// Each box that its hint marks as required is one that a missing() check covers: 1, 2, 20, 22 and
// 28 to 31.
QHash<QString, QString> boxHints()
{
    QHash<QString, QString> hints{
        {"编辑框1", "研究名称（必填）"},
        {"编辑框2", "核心物品（必填）"},
        {"编辑框19", "所需要素"},
        {"编辑框20", "成品物品（必填）"},
        {"编辑框21", "成品数量（仅数字，留空则为 1 个）"},
        {"编辑框22", "不稳定度（仅数字，必填）"},
        {"编辑框24", "要删除配方的成品"},
        {"编辑框27", "要删除的附魔ID"},
        {"编辑框28", "研究名称（必填）"},
        {"编辑框29", "附魔ID（必填）"},
        // The game reads it as the recipe's instability; the enchantment's
        // own maximum level caps the level.
        {"编辑框30", "不稳定度（必填；等级上限由附魔本身决定）"},
        {"编辑框31", "所需要素（必填）"},
    };
    // The components of both lists, in reading order.
    numberUnhintedBoxes(hints, addRecipe(), QStringLiteral("第%1个成分"));
    // addRecipe() and addEnchantment() are built a second time here, only to read their boxes.
    numberUnhintedBoxes(hints, addEnchantment(), QStringLiteral("第%1个成分"));
    return hints;
}

} // namespace

WindowDesign infusionPage()
{
    WindowDesign design = statementRowsPage(
        "Orvandel - 神秘注魔部分", {1154, 550},
        {addRecipe(), removeRecipe(), removeEnchantment(), addEnchantment()});
    // The hints are not among statementRowsPage's arguments, so they are attached to the returned
    // design here.
    design.hints = boxHints();
    return design;
}

} // namespace orvandel

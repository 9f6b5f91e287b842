#include "pages/thaumcraft/loot_bag_page.h"

#include "pages/shared/statement_rows.h"

namespace orvandel {

namespace {

struct Placed {
    QString name;
    QRect rect;
};

// One row per bag and direction. An add row gives the item and its weight
// among the bag's entries, prefix(item,weight); a removal row has no weight
// box and no "," label, prefix(item); and tests nothing.
struct LootRow {
    Placed title;
    QString titleCaption;
    Placed prefix;
    QString prefixCaption;
    Placed item;
    Placed comma;  // empty name: a removal row
    Placed chance; // the weight, digits only; empty name: a removal row
    Placed end;
    Placed button;
    Placed group;
    QString output;

    bool addsItem() const { return !chance.name.isEmpty(); }
};

const QRect kOutputInGroup{8, 16, 424, 24};

// Three bands, common to rare; add rows on the left, removal rows on the right.
const LootRow kRows[] = {
    {{"标签6", {8, 8, 120, 32}}, "添加普通藏宝袋物品",
     {"标签1", {8, 40, 208, 24}}, "mods.thaumcraft.Loot.addCommonLoot(",
     {"编辑框1", {224, 40, 80, 20}}, {"标签2", {305, 41, 8, 24}}, {"编辑框2", {312, 40, 24, 20}},
     {"标签3", {336, 40, 16, 24}}, {"按钮2", {352, 36, 85, 24}}, {"分组框1", {0, 72, 440, 48}},
     "编辑框3"},
    {{"标签8", {8, 128, 120, 32}}, "添加非凡藏宝袋物品",
     {"标签7", {8, 160, 224, 24}}, "mods.thaumcraft.Loot.addUncommonLoot(",
     {"编辑框6", {232, 160, 80, 20}}, {"标签5", {313, 161, 8, 24}}, {"编辑框5", {320, 160, 24, 20}},
     {"标签4", {344, 160, 16, 24}}, {"按钮1", {360, 156, 85, 24}}, {"分组框2", {0, 192, 440, 48}},
     "编辑框4"},
    {{"标签12", {8, 248, 120, 32}}, "添加稀有藏宝袋物品",
     {"标签11", {8, 280, 200, 24}}, "mods.thaumcraft.Loot.addRareLoot(",
     {"编辑框9", {208, 280, 80, 20}}, {"标签10", {289, 281, 8, 24}}, {"编辑框8", {296, 280, 24, 20}},
     {"标签9", {320, 280, 16, 24}}, {"按钮3", {336, 276, 85, 24}}, {"分组框3", {0, 312, 440, 48}},
     "编辑框7"},
    {{"标签24", {456, 8, 120, 32}}, "移除普通藏宝袋物品",
     {"标签23", {456, 40, 232, 24}}, "mods.thaumcraft.Loot.removeCommonLoot(",
     {"编辑框17", {688, 40, 112, 20}}, {}, {},
     {"标签21", {800, 40, 16, 24}}, {"按钮6", {816, 36, 85, 24}}, {"分组框6", {448, 72, 440, 48}},
     "编辑框16"},
    {{"标签20", {456, 128, 120, 32}}, "移除非凡藏宝袋物品",
     {"标签19", {456, 160, 240, 24}}, "mods.thaumcraft.Loot.removeUncommonLoot(",
     {"编辑框14", {696, 160, 112, 20}}, {}, {},
     {"标签17", {808, 160, 16, 24}}, {"按钮5", {824, 156, 85, 24}}, {"分组框5", {448, 192, 440, 48}},
     "编辑框13"},
    {{"标签16", {456, 248, 120, 32}}, "移除稀有藏宝袋物品",
     {"标签15", {456, 280, 216, 24}}, "mods.thaumcraft.Loot.removeRareLoot(",
     {"编辑框11", {672, 280, 112, 20}}, {}, {},
     {"标签13", {784, 280, 16, 24}}, {"按钮4", {800, 276, 85, 24}}, {"分组框4", {448, 312, 440, 48}},
     "编辑框10"},
};

RowDesign designOf(const LootRow& row)
{
    RowDesign design{
        .title = titleLabel(row.title.name, row.titleCaption, row.title.rect),
        .statement = {fragment(row.prefix.name, row.prefixCaption, row.prefix.rect),
                      inputBox(row.item.name, row.item.rect)},
        .outputButton = {row.button.name, row.button.rect},
        .output = {row.group.name, row.group.rect, row.output, kOutputInGroup},
    };
    if (row.addsItem()) {
        const QString title = QStringLiteral("请输入！");
        design.statement.insert(design.statement.end(),
                                {fragment(row.comma.name, ",", row.comma.rect),
                                 digitsBox(row.chance.name, row.chance.rect)});
        // The number is a weight among the bag's entries; the game crashes
        // when it opens a bag holding a negative one.
        design.checks = {{row.item.name, "请输入添加的物品！", kErrorBox, title},
                         {row.chance.name, "请输入获得物品概率！", kErrorBox, title},
                         RowCheck::atLeast(0, {row.chance.name, "权重不能小于 0！", kErrorBox, title})};
        design.blankOutputOnFailure = true;
    }
    design.statement.push_back(fragment(row.end.name, ");", row.end.rect));
    return design;
}

QHash<QString, QString> boxHints()
{
    QHash<QString, QString> hints;
    for (const LootRow& row : kRows) {
        if (row.addsItem()) {
            hints.insert(row.item.name, QStringLiteral("要添加的物品（必填）"));
            hints.insert(row.chance.name,
                         QStringLiteral("该物品的权重：相对于袋中其他物品，不是百分比（仅数字，不小于 0，必填）"));
        } else {
            hints.insert(row.item.name, QStringLiteral("要移除的物品"));
        }
    }
    return hints;
}

} // namespace

WindowDesign lootBagPage()
{
    std::vector<RowDesign> rows;
    for (const LootRow& row : kRows)
        rows.push_back(designOf(row));
    WindowDesign design = statementRowsPage("Orvandel - 神秘藏宝袋部分", {916, 397}, rows);
    design.hints = boxHints();
    return design;
}

} // namespace orvandel

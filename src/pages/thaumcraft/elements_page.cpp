#include "pages/thaumcraft/elements_page.h"

#include "pages/shared/statement_rows.h"

namespace orvandel {

namespace {

struct Placed {
    QString name;
    QRect rect;
};

// The six rows share one shape: head(item,"aspects"); each row only names
// and places its own controls.
struct AspectRow {
    QString title;
    QString titleCaption;
    QPoint titleAt;
    QString button;
    QPoint buttonAt;
    QString headCaption;
    Placed head;
    Placed item; // the item or the entity
    Placed comma;
    Placed openQuote;
    Placed aspects;
    Placed closeQuote;
    Placed end;
    QString group;
    QPoint groupAt;
    QString output;
};

const QSize kTitleSize{80, 32};
const QSize kButtonSize{80, 48};
const QSize kGroupSize{568, 48};

// Items in the left column, entities in the right, each add, set, remove.
// An entity row's label after the name shows a quote and a comma, so it is a
// line high.
const AspectRow kRows[] = {
    {"标签2", "添加物品要素", {8, 8}, "按钮1", {440, 16},
     "mods.thaumcraft.Aspects.add(", {"标签1", {5, 40, 168, 24}},
     {"编辑框1", {175, 40, 136, 20}}, {"标签3", {315, 48, 8, 8}}, {"标签4", {320, 40, 16, 16}},
     {"编辑框2", {328, 40, 88, 20}}, {"标签5", {416, 40, 16, 16}}, {"标签6", {424, 40, 16, 24}},
     "分组框1", {0, 72}, "编辑框3"},
    {"标签7", "设置物品要素", {8, 128}, "按钮2", {440, 136},
     "mods.thaumcraft.Aspects.set(", {"标签8", {8, 160, 168, 24}},
     {"编辑框4", {176, 160, 136, 20}}, {"标签12", {316, 168, 8, 8}}, {"标签11", {321, 160, 16, 16}},
     {"编辑框5", {329, 160, 88, 20}}, {"标签10", {417, 160, 16, 16}}, {"标签9", {425, 160, 16, 24}},
     "分组框2", {0, 192}, "编辑框6"},
    {"标签13", "移除物品要素", {8, 248}, "按钮3", {458, 256},
     "mods.thaumcraft.Aspects.remove(", {"标签18", {8, 280, 184, 24}},
     {"编辑框9", {194, 280, 136, 20}}, {"标签17", {334, 288, 8, 8}}, {"标签16", {339, 280, 16, 16}},
     {"编辑框8", {347, 280, 88, 20}}, {"标签15", {435, 280, 16, 16}}, {"标签14", {443, 280, 16, 24}},
     "分组框3", {0, 312}, "编辑框7"},
    {"标签35", "添加实体要素", {584, 8}, "按钮6", {1051, 16},
     "mods.thaumcraft.Aspects.addEntity(", {"标签36", {581, 40, 203, 24}},
     {"编辑框18", {786, 40, 136, 20}}, {"标签34", {926, 40, 8, 24}}, {"标签33", {931, 40, 16, 16}},
     {"编辑框17", {939, 40, 88, 20}}, {"标签32", {1027, 40, 16, 16}}, {"标签31", {1035, 40, 16, 24}},
     "分组框6", {576, 72}, "编辑框16"},
    {"标签30", "设置实体要素", {584, 128}, "按钮5", {1053, 136},
     "mods.thaumcraft.Aspects.setEntity(", {"标签29", {584, 160, 208, 24}},
     {"编辑框15", {789, 160, 136, 20}}, {"标签28", {929, 160, 8, 24}}, {"标签27", {934, 160, 16, 16}},
     {"编辑框14", {942, 160, 88, 20}}, {"标签26", {1030, 160, 16, 16}}, {"标签25", {1038, 160, 16, 24}},
     "分组框5", {576, 192}, "编辑框13"},
    {"标签24", "移除实体要素", {584, 248}, "按钮4", {1068, 256},
     "mods.thaumcraft.Aspects.removeEntity(", {"标签23", {584, 280, 224, 24}},
     {"编辑框11", {807, 280, 136, 20}}, {"标签22", {947, 280, 8, 24}}, {"标签21", {952, 280, 16, 16}},
     {"编辑框10", {960, 280, 88, 20}}, {"标签20", {1048, 280, 16, 16}}, {"标签19", {1056, 280, 16, 24}},
     "分组框4", {576, 312}, "编辑框12"},
};

bool namesEntity(const AspectRow& row)
{
    return row.headCaption.contains(QStringLiteral("Entity("));
}

// Entity rows use the item messages too. An entity is named by a string, so
// the labels around its box quote it; an item stands bare.
RowDesign designOf(const AspectRow& row)
{
    const QString title = QStringLiteral("请输入数据！");
    const QString quote = QStringLiteral("\"");
    const QString quoted = namesEntity(row) ? quote : QString();
    return {
        .title = titleLabel(row.title, row.titleCaption, {row.titleAt, kTitleSize}),
        .statement = {
            fragment(row.head.name, row.headCaption + quoted, row.head.rect),
            inputBox(row.item.name, row.item.rect),
            fragment(row.comma.name, quoted + ",", row.comma.rect),
            fragment(row.openQuote.name, quote, row.openQuote.rect),
            inputBox(row.aspects.name, row.aspects.rect),
            fragment(row.closeQuote.name, quote, row.closeQuote.rect),
            fragment(row.end.name, ");", row.end.rect),
        },
        .checks = {{row.item.name, "物品数据不能为空！", kErrorBox, title},
                   {row.aspects.name, "要素数据不能为空！", kErrorBox, title}},
        .blankOutputOnFailure = true,
        .outputButton = {row.button, {row.buttonAt, kButtonSize}},
        // The button comes straight after the title in the tab order.
        .buttonsStand = ButtonsStand::AfterTitle,
        .output = {row.group, {row.groupAt, kGroupSize}, row.output},
    };
}

QHash<QString, QString> boxHints()
{
    QHash<QString, QString> hints;
    for (const AspectRow& row : kRows) {
        hints.insert(row.item.name, namesEntity(row) ? QStringLiteral("实体名称，如 Pig（必填）")
                                           : QStringLiteral("物品，如 <minecraft:stone>（必填）"));
        hints.insert(row.aspects.name, QStringLiteral("要素列表（必填）"));
    }
    return hints;
}

} // namespace

WindowDesign elementsPage()
{
    std::vector<RowDesign> rows;
    for (const AspectRow& row : kRows)
        rows.push_back(designOf(row));
    WindowDesign design = statementRowsPage("Orvandel - 神秘要素部分", {1154, 410}, rows);
    design.hints = boxHints();
    return design;
}

} // namespace orvandel

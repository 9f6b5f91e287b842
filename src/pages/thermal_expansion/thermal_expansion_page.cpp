#include "pages/thermal_expansion/thermal_expansion_page.h"

#include "compose/compose.h"

#include <optional>

namespace orvandel {

namespace {

// One piece of a row's statement, and the control that shows it, if any.
struct Element {
    Piece piece;
    std::optional<ControlDesign> control;
};

Element label(const QString& name, const QString& caption, QRect rect)
{
    return {Piece(name), fragment(name, caption, rect)};
}

Element box(const QString& name, QRect rect)
{
    return {Piece(name), inputBox(name, rect)};
}

// A piece of the statement that no control shows.
Element fixedText(const QString& text)
{
    return {Piece::fixed(text), std::nullopt};
}

struct Spot {
    QString name;
    QRect rect;
};

// A statement row: the controls of its statement in order, its buttons and
// its output box. Every row publishes to the clipboard; a row with a clear
// button blanks its input boxes, then its output box.
struct MachineRow {
    ControlDesign title;
    std::vector<Element> statement;
    std::optional<Spot> clearButton{}; // the remove rows have none
    Spot outputButton;
    QString required{}; // the box that must not be empty; none if empty
    ControlDesign group;
    ControlDesign output;
};

const QString kNeedValue = QStringLiteral("请输入值！");

std::vector<MachineRow> machineRows()
{
    return {
        {
            .title = titleLabel("标签1", "熔岩炉添加", {8, 16, 88, 32}),
            .statement = {
                label("标签2", "mods.thermalexpansion.Crucible.addRecipe(", {8, 56, 256, 24}),
                box("编辑框9", {256, 56, 72, 20}),
                label("标签14", ",", {328, 56, 16, 24}),
                box("编辑框11", {336, 56, 80, 20}),
                label("标签3", ",", {416, 56, 16, 24}),
                box("编辑框2", {424, 56, 80, 20}),
                label("标签4", " * ", {504, 56, 24, 24}),
                box("编辑框4", {528, 56, 80, 20}),
                label("标签23", ");", {608, 56, 16, 24}),
            },
            .clearButton = Spot{"按钮1", {424, 24, 88, 24}},
            .outputButton = {"按钮4", {512, 24, 85, 24}},
            .group = groupBox("分组框1", kOutputGroupCaption, {8, 80, 624, 48}),
            .output = outputBox("编辑框8", "分组框1", {8, 16, 608, 24}),
        },
        {
            .title = titleLabel("标签5", "熔岩炉删除", {8, 144, 88, 32}),
            .statement = {
                label("标签6", "mods.thermalexpansion.Crucible.removeRecipe(", {8, 184, 272, 24}),
                box("编辑框1", {280, 184, 112, 20}),
                label("标签7", ");", {392, 184, 16, 24}),
            },
            .outputButton = {"按钮2", {408, 184, 85, 24}},
            .group = groupBox("分组框2", kOutputGroupCaption, {8, 216, 624, 48}),
            .output = outputBox("编辑框3", "分组框2", {8, 16, 608, 24}),
        },
        {
            .title = titleLabel("标签8", "红石炉添加", {8, 272, 88, 32}),
            .statement = {
                label("标签9", "mods.thermalexpansion.Furnace.addRecipe(", {8, 304, 248, 24}),
                box("编辑框5", {256, 304, 64, 20}),
                label("标签10", ",", {320, 304, 16, 24}),
                box("编辑框6", {328, 304, 80, 20}),
                label("标签11", ",", {408, 304, 16, 24}),
                box("编辑框7", {416, 304, 80, 20}),
                label("标签12", ");", {496, 304, 16, 24}),
            },
            .clearButton = Spot{"按钮5", {352, 328, 88, 24}},
            .outputButton = {"按钮3", {440, 328, 85, 24}},
            .group = groupBox("分组框3", kOutputGroupCaption, {8, 360, 624, 48}),
            .output = outputBox("编辑框10", "分组框3", {8, 16, 608, 24}),
        },
        {
            .title = titleLabel("标签13", "红石炉删除", {8, 416, 88, 32}),
            .statement = {
                label("标签15", "mods.thermalexpansion.Furnace.removeRecipe(", {8, 448, 272, 24}),
                box("编辑框12", {272, 448, 112, 20}),
                label("标签16", ");", {384, 448, 16, 24}),
            },
            .outputButton = {"按钮6", {408, 448, 85, 24}},
            .required = "编辑框12",
            .group = groupBox("分组框4", kOutputGroupCaption, {8, 480, 624, 48}),
            .output = outputBox("编辑框13", "分组框4", {8, 16, 608, 24}),
        },
        {
            // The statement wraps: after 标签21 it goes on at the column's left edge.
            .title = titleLabel("标签17", "粉碎机添加", {656, 14, 88, 24}),
            .statement = {
                label("标签18", "mods.thermalexpansion.Pulverizer.addRecipe(", {656, 40, 264, 16}),
                box("编辑框14", {920, 32, 64, 20}),
                label("标签19", ",", {984, 32, 16, 24}),
                box("编辑框15", {992, 32, 88, 20}),
                label("标签20", ",", {1080, 32, 16, 24}),
                box("编辑框16", {1088, 32, 88, 20}),
                label("标签21", ",", {1176, 32, 16, 24}),
                box("编辑框17", {656, 56, 96, 20}),
                label("标签22", ",", {752, 56, 16, 24}),
                box("编辑框18", {760, 56, 48, 20}),
                label("标签24", ");", {808, 56, 16, 24}),
            },
            .clearButton = Spot{"按钮7", {832, 56, 88, 24}},
            .outputButton = {"按钮8", {920, 56, 85, 24}},
            .group = groupBox("分组框5", kOutputGroupCaption, {640, 80, 568, 48}),
            .output = outputBox("编辑框19", "分组框5", {8, 16, 552, 24}),
        },
        {
            .title = titleLabel("标签25", "粉碎机删除", {661, 144, 88, 32}),
            .statement = {
                label("标签26", "mods.thermalexpansion.Pulverizer.removeRecipe(", {648, 179, 280, 24}),
                box("编辑框20", {928, 179, 88, 20}),
                label("标签27", ");", {1016, 179, 16, 24}),
            },
            .outputButton = {"按钮9", {1040, 179, 85, 24}},
            .required = "编辑框20",
            .group = groupBox("分组框6", kOutputGroupCaption, {640, 215, 568, 48}),
            .output = outputBox("编辑框21", "分组框6", {8, 16, 552, 24}),
        },
        {
            // The statement wraps: after 标签32 it goes on at the column's left edge.
            .title = titleLabel("标签28", "感应炉添加", {656, 280, 88, 32}),
            .statement = {
                label("标签29", "mods.thermalexpansion.Smelter.addRecipe(", {648, 312, 240, 24}),
                box("编辑框22", {896, 312, 56, 20}),
                label("标签30", ",", {952, 312, 16, 32}),
                box("编辑框23", {960, 312, 88, 20}),
                label("标签31", ",", {1048, 312, 16, 32}),
                box("编辑框24", {1056, 312, 88, 20}),
                label("标签32", ",", {1144, 312, 16, 32}),
                box("编辑框25", {648, 336, 88, 20}),
                label("标签33", ",", {736, 336, 16, 32}),
                box("编辑框26", {744, 336, 48, 20}),
                label("标签34", ");", {792, 336, 16, 24}),
            },
            .clearButton = Spot{"按钮10", {824, 336, 88, 24}},
            .outputButton = {"按钮11", {912, 336, 85, 24}},
            .group = groupBox("分组框7", kOutputGroupCaption, {640, 360, 568, 48}),
            .output = outputBox("编辑框27", "分组框7", {8, 16, 552, 24}),
        },
        {
            // The two boxes stand side by side; the comma between them shows on no label.
            .title = titleLabel("标签35", "感应炉删除", {656, 424, 88, 32}),
            .statement = {
                label("标签36", "mods.thermalexpansion.Smelter.removeRecipe(", {648, 448, 264, 24}),
                box("编辑框28", {912, 448, 88, 20}),
                fixedText(","),
                box("编辑框29", {1008, 448, 88, 20}),
                label("标签37", ");", {1096, 448, 16, 24}),
            },
            .outputButton = {"按钮12", {1112, 448, 85, 24}},
            .group = groupBox("分组框8", kOutputGroupCaption, {640, 480, 568, 48}),
            .output = outputBox("编辑框30", "分组框8", {8, 16, 552, 24}),
        },
    };
}

StatementRow statementOf(const MachineRow& row)
{
    StatementRow statement{{}, {}, row.output.name, Publish::Clipboard};
    if (!row.required.isEmpty())
        statement.checks.push_back({row.required, kNeedValue, kErrorBox, kNeedValue});
    for (const Element& element : row.statement)
        statement.pieces.push_back(element.piece);
    return statement;
}

// The row's input boxes in statement order, then its output box.
QStringList clearListOf(const MachineRow& row)
{
    QStringList boxes;
    for (const Element& element : row.statement) {
        if (element.control && element.control->kind == Kind::EditBox)
            boxes << element.control->name;
    }
    return boxes << row.output.name;
}

void appendRow(std::vector<ControlDesign>& controls, const MachineRow& row)
{
    controls.push_back(row.title);
    for (const Element& element : row.statement) {
        if (element.control)
            controls.push_back(*element.control);
    }
    if (row.clearButton) {
        controls.push_back(pushButton(row.clearButton->name, "清空内容", row.clearButton->rect,
                                      [boxes = clearListOf(row)](Window& window) {
                                          clearInputs(window, boxes);
                                      }));
    }
    controls.push_back(pushButton(row.outputButton.name, "输出语句", row.outputButton.rect,
                                  [statement = statementOf(row)](Window& window) {
                                      produceStatement(window, statement);
                                  }));
    controls.push_back(row.group);
    controls.push_back(row.output);
}

} // namespace

WindowDesign thermalExpansionPage()
{
    std::vector<ControlDesign> controls;
    for (const MachineRow& row : machineRows())
        appendRow(controls, row);
    return {"Orvandel - Thermal Expansion", {1221, 563}, std::move(controls)};
}

} // namespace orvandel

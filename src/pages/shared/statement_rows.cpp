#include "pages/shared/statement_rows.h"

#include <QStringList>

namespace orvandel {

namespace {

// What the output button does, taken from the row once when the page is built.
struct OutputClick {
    std::vector<Separator> separators;
    std::vector<Check> checks;
    std::vector<ExtraStep> extraSteps;
    std::vector<Piece> pieces;
    QString outputBox;
    Publish variant;

    void runStepsBefore(Window& window, std::size_t check) const
    {
        for (const ExtraStep& step : extraSteps) {
            if (step.beforeCheck == check)
                step.action(window);
        }
    }

    void operator()(Window& window) const
    {
        applySeparatorRules(window, separators);
        for (std::size_t i = 0; i < checks.size(); ++i) {
            runStepsBefore(window, i);
            if (!requireInput(window, checks[i]))
                return;
        }
        runStepsBefore(window, checks.size());
        publishStatement(window, composeStatement(window, pieces), outputBox, variant);
    }
};

OutputClick outputClickOf(const RowDesign& row)
{
    OutputClick click{row.separators, row.checks, row.extraSteps, {}, row.output.box, row.variant};
    for (const StatementPart& part : row.statement)
        click.pieces.push_back(part.piece);
    if (row.blankOutputOnFailure) {
        for (Check& check : click.checks)
            check.blankOnFailure = row.output.box;
    }
    return click;
}

// Only what the user typed goes: a combo box keeps its pick.
QStringList clearListOf(const RowDesign& row)
{
    QStringList boxes = row.clear.boxes;
    for (const StatementPart& part : row.statement) {
        if (row.clear.boxes.isEmpty() && part.control && part.control->kind == Kind::EditBox)
            boxes << part.control->name;
    }
    if (row.clear.includesOutputBox)
        boxes << row.output.box;
    return boxes;
}

Handler clearHandlerOf(const RowDesign& row)
{
    const QStringList boxes = clearListOf(row);
    if (row.clear.kind == ClearKind::AskFirst)
        return [boxes](Window& window) { clearInputs(window, boxes); };
    return [boxes](Window& window) { blankBoxes(window, boxes); };
}

ControlDesign button(const ButtonPlace& place, const QString& usualCaption, Handler onClick)
{
    const QString caption = place.caption.isEmpty() ? usualCaption : place.caption;
    return pushButton(place.name, caption, place.rect, std::move(onClick));
}

void appendButtons(std::vector<ControlDesign>& controls, const RowDesign& row)
{
    ControlDesign output = button(row.outputButton, kOutputButtonCaption, outputClickOf(row));
    if (row.clear.kind == ClearKind::None) {
        controls.push_back(std::move(output));
        return;
    }
    ControlDesign clear = button(row.clear.place, kClearButtonCaption, clearHandlerOf(row));
    if (row.buttonOrder == ButtonOrder::OutputThenClear)
        controls.insert(controls.end(), {std::move(output), std::move(clear)});
    else
        controls.insert(controls.end(), {std::move(clear), std::move(output)});
}

ControlDesign outputBoxOf(const OutputPlace& output)
{
    ControlDesign box = outputBox(output.box, output.group, output.boxRect);
    box.mode = output.mode;
    return box;
}

} // namespace

void appendRow(std::vector<ControlDesign>& controls, const RowDesign& row)
{
    controls.push_back(row.title);
    if (row.buttonsStand == ButtonsStand::AfterTitle)
        appendButtons(controls, row);
    for (const StatementPart& part : row.statement) {
        if (part.control)
            controls.push_back(*part.control);
    }
    if (row.buttonsStand == ButtonsStand::AfterStatement)
        appendButtons(controls, row);
    controls.push_back(groupBox(row.output.group, kOutputGroupCaption, row.output.groupRect));
    controls.push_back(outputBoxOf(row.output));
}

void numberUnhintedBoxes(QHash<QString, QString>& hints, const RowDesign& row,
                         const QString& format)
{
    int number = 0;
    for (const StatementPart& part : row.statement) {
        if (part.control && part.control->kind == Kind::EditBox && !hints.contains(part.control->name))
            hints.insert(part.control->name, format.arg(++number));
    }
}

WindowDesign statementRowsPage(const QString& title, QSize outerSize,
                               const std::vector<RowDesign>& rows)
{
    std::vector<ControlDesign> controls;
    for (const RowDesign& row : rows)
        appendRow(controls, row);
    return {title, outerSize, std::move(controls)};
}

} // namespace orvandel

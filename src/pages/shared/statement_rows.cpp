/*
 * Builds a statement row's controls and both button handlers from one RowDesign. appendRow pushes
 * the title, the statement controls, the buttons and the output box in tab order. The output
 * handler is an OutputClick built once from the row. On each click it applies the separator and
 * optional-label rules, then runs the checks with the extra steps between them. It publishes the
 * composed statement only when every check passes. passes puts the three wider RowCheck rules on
 * top of requireInput and refuseInput.
 */
#include "pages/shared/statement_rows.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace orvandel {

// The failure check's own box is replaced: passes shows the failure on the first listed box when
// none of them is filled.
RowCheck RowCheck::anyOf(const QStringList& boxes, Check failure)
{
    RowCheck check(std::move(failure));
    check.rule = Rule::AnyOf;
    check.others = boxes;
    return check;
}

RowCheck RowCheck::together(const QString& partner, Check check)
{
    RowCheck pair(std::move(check));
    pair.rule = Rule::Together;
    pair.others = {partner};
    return pair;
}

RowCheck RowCheck::atLeast(int minimum, Check check)
{
    RowCheck atLeast(std::move(check));
    atLeast.rule = Rule::AtLeast;
    atLeast.minimum = minimum;
    return atLeast;
}

namespace {

// An empty list gives false.
bool anyFilled(const Window& window, const QStringList& boxes)
{
    return std::any_of(boxes.begin(), boxes.end(),
                       [&window](const QString& box) { return !isEmptyText(readText(window, box)); });
}

// A check run on another box, with the same message.
Check onBox(Check check, const QString& box)
{
    check.box = box;
    return check;
}

// toLongLong fails on a number too large for qlonglong, so the pattern catches overlong negatives.
// Example: "5" with minimum 10 gives true; "abc" and "" give false, since they neither parse nor
// match.
bool isBelow(const QString& text, int minimum)
{
    bool isNumber = false;
    const qlonglong value = text.toLongLong(&isNumber);
    if (isNumber)
        return value < minimum;
    // A negative number too long to read is below any minimum all the same.
    static const QRegularExpression tooNegative(QStringLiteral("^\\s*-\\d+\\s*$"));
    return tooNegative.match(text).hasMatch();
}

} // namespace

// Together passes at once when both boxes are empty. Otherwise the own box is checked first, then
// the partner, with the same message. AtLeast asks refuseInput only when the value is below the
// minimum.
bool passes(Window& window, const RowCheck& check)
{
    switch (check.rule) {
    case RowCheck::Rule::Filled:
        return requireInput(window, check.check);
    case RowCheck::Rule::AnyOf:
        return anyFilled(window, check.others)
            || requireInput(window, onBox(check.check, check.others.value(0)));
    case RowCheck::Rule::Together:
        if (!anyFilled(window, {check.check.box, check.others.value(0)}))
            return true;
        return requireInput(window, check.check)
            && requireInput(window, onBox(check.check, check.others.value(0)));
    case RowCheck::Rule::AtLeast:
        return !isBelow(readText(window, check.check.box), check.minimum)
            || refuseInput(window, check.check);
    }
    // Reached only by a rule value outside the four; it passes.
    return true;
}

namespace {

struct ShownLabel {
    QString label;
    QString caption;
    QString entry;
};

// What the output button does, taken from the row once when the page is built.
struct OutputClick {
    SeparatedList separators;
    std::vector<ShownLabel> optionalLabels;
    std::vector<RowCheck> checks;
    std::vector<ExtraStep> extraSteps;
    std::vector<Piece> pieces;
    QString outputBox;
    Publish variant;

    // Steps sharing one index run in list order. A step whose index exceeds the number of checks
    // never runs.
    void runStepsBefore(Window& window, std::size_t check) const
    {
        for (const ExtraStep& step : extraSteps) {
            if (step.beforeCheck == check)
                step.action(window);
        }
    }

    // Example: with two checks, a step at 1 runs once the first check passes, even if the second
    // then fails. A step at 2 runs only after both pass, just before publishing.
    void operator()(Window& window) const
    {
        applySeparatorRule(window, separators);
        for (const ShownLabel& optional : optionalLabels)
            applyOptionalPieceRule(window, optional.label, optional.caption, optional.entry);
        for (std::size_t i = 0; i < checks.size(); ++i) {
            runStepsBefore(window, i);
            if (!passes(window, checks[i]))
                return;
        }
        runStepsBefore(window, checks.size());
        publishStatement(window, composeTracedStatement(window, pieces), outputBox, variant);
    }
};

// Empty when no statement control has that name.
QString designCaptionOf(const RowDesign& row, const QString& label)
{
    for (const StatementPart& part : row.statement) {
        if (part.control && part.control->name == label)
            return part.control->text;
    }
    return {};
}

// blankOnFailure is written into the click's copies, so the row's own check list is left as
// designed.
OutputClick outputClickOf(const RowDesign& row)
{
    OutputClick click{row.separators, {}, row.checks, row.extraSteps, {}, row.output.box,
                      row.variant};
    for (const StatementPart& part : row.statement)
        click.pieces.push_back(part.piece);
    for (const OptionalLabel& optional : row.optionalLabels)
        click.optionalLabels.push_back({optional.label, designCaptionOf(row, optional.label),
                                        optional.entry});
    if (row.blankOutputOnFailure) {
        for (RowCheck& check : click.checks)
            check.check.blankOnFailure = row.output.box;
    }
    return click;
}

// Only what the user typed goes: a combo box keeps its pick.
QStringList clearListOf(const RowDesign& row)
{
    // Statement boxes are added only when the row lists none. The output box is appended last
    // either way.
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
    // The list is worked out once, when the page is built, and captured by value in the handler.
    const QStringList boxes = clearListOf(row);
    if (row.clear.kind == ClearKind::AskFirst)
        return [boxes](Window& window) { clearInputs(window, boxes); };
    return [boxes](Window& window) { blankBoxes(window, boxes); };
}

// An empty place caption falls back to the usual one.
ControlDesign button(const ButtonPlace& place, const QString& usualCaption, Handler onClick)
{
    const QString caption = place.caption.isEmpty() ? usualCaption : place.caption;
    return pushButton(place.name, caption, place.rect, std::move(onClick));
}

// With ClearKind::None only the output button is added, whatever buttonOrder says.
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
    // The mode is set after outputBox builds the control, replacing whatever mode it gave.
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

// Only boxes that receive a hint take a number. Example: with A already hinted, then B and C, and
// format 第%1个成分, B gets 第1个成分 and C gets 第2个成分.
void numberUnhintedBoxes(QHash<QString, QString>& hints, const RowDesign& row,
                         const QString& format)
{
    int number = 0;
    for (const StatementPart& part : row.statement) {
        if (part.control && part.control->kind == Kind::EditBox && !hints.contains(part.control->name))
            hints.insert(part.control->name, format.arg(++number));
    }
}

// Controls follow the rows' order, and each row's controls follow its own tab order.
WindowDesign statementRowsPage(const QString& title, QSize outerSize,
                               const std::vector<RowDesign>& rows)
{
    std::vector<ControlDesign> controls;
    for (const RowDesign& row : rows)
        appendRow(controls, row);
    return {title, outerSize, std::move(controls)};
}

} // namespace orvandel

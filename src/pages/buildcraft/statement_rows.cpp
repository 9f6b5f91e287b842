/*
 * Turns a list of RowDesign descriptions into one flat control list for a window, appending each
 * row's controls in turn. For each row, statementOf builds the StatementRow that its output button
 * composes, and inputBoxesOf gathers the edit boxes its clear button blanks. appendRow then pushes
 * the row's controls and binds both handlers to copies of that data.
 */
#include "pages/buildcraft/statement_rows.h"

#include "compose/compose.h"

#include <QStringList>

namespace orvandel {

namespace {

// The output box sits at this same rect inside every row's group.
const QRect kOutputBoxRect{8, 16, 552, 24};

// Pieces are the names of all statement controls, fragments and combo boxes included, in
// left-to-right order. Each Required becomes a check carrying the row's output box, tested in the
// listed order.
StatementRow statementOf(const RowDesign& row, const QString& checkTitle)
{
    StatementRow statement{{}, {}, row.output.box, Publish::OutputBoxOnly};
    for (const ControlDesign& control : row.statement)
        statement.pieces.emplace_back(control.name);
    for (const Required& required : row.required)
        statement.checks.push_back(
            {required.box, required.message, kErrorBox, checkTitle, row.output.box});
    return statement;
}

// Only what the user typed goes: a combo box keeps its pick, the output box
// its statement.
QStringList inputBoxesOf(const RowDesign& row)
{
    QStringList boxes;
    for (const ControlDesign& control : row.statement) {
        // Only edit boxes are collected; labels and combo boxes are skipped.
        if (control.kind == Kind::EditBox)
            boxes << control.name;
    }
    return boxes;
}

void appendRow(std::vector<ControlDesign>& controls, const RowDesign& row,
               const QString& checkTitle)
{
    // Computed before any control is pushed. The lambdas capture these by value, so the handlers
    // own their copies and do not depend on the RowDesign outliving this call.
    const StatementRow statement = statementOf(row, checkTitle);
    const QStringList inputs = inputBoxesOf(row);
    // Pushed in a fixed order per row: title, statement controls, output button, clear button,
    // group, then the output box inside it.
    controls.push_back(row.title);
    controls.insert(controls.end(), row.statement.begin(), row.statement.end());
    controls.push_back(pushButton(row.outputButton.name, "输出语句", row.outputButton.rect,
                                  [statement](Window& w) { produceStatement(w, statement); }));
    controls.push_back(pushButton(row.clearButton.name, "清空内容", row.clearButton.rect,
                                  [inputs](Window& w) { blankBoxes(w, inputs); }));
    controls.push_back(groupBox(row.output.group, kOutputGroupCaption, row.output.groupRect));
    controls.push_back(outputBox(row.output.box, row.output.group, kOutputBoxRect));
}

} // namespace

// Rows are appended in the order given, and every row's checks share the one checkTitle. An empty
// list yields a window with no controls.
WindowDesign statementRowsPage(const QString& title, QSize outerSize,
                               const std::vector<RowDesign>& rows, const QString& checkTitle)
{
    std::vector<ControlDesign> controls;
    for (const RowDesign& row : rows)
        appendRow(controls, row, checkTitle);
    return {title, outerSize, std::move(controls)};
}

} // namespace orvandel

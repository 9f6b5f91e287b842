#pragma once

// A statement row described once: its title, the controls of its statement
// in statement order, the rules and checks its output button runs, its
// buttons and its output box. The row's controls and both button handlers
// are built from that one description, so every page writes only its rows.

#include "compose/compose.h"
#include "toolkit/design.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace orvandel {

// One piece of a row's statement and the control that shows it: a fragment
// label, an input box or a combo box; or a fixed text no control shows.
// Both constructors are implicit, so a statement reads as a plain list.
struct StatementPart {
    StatementPart(ControlDesign control) : piece(control.name), control(std::move(control)) {}
    StatementPart(Piece fixed) : piece(std::move(fixed)) {}

    Piece piece;
    std::optional<ControlDesign> control;
};

struct ButtonPlace {
    QString name;
    QRect rect;
    QString caption{}; // empty: the button's usual caption
};

inline const QString kOutputButtonCaption = QStringLiteral("输出语句");
inline const QString kClearButtonCaption = QStringLiteral("清空内容");

enum class ClearKind {
    None,    // the row has no clear button
    AskFirst, // blanks once the user confirms
    AtOnce,   // blanks without asking
};

// The clear button blanks the row's input boxes in statement order (combo
// boxes keep their pick), or in the order `boxes` lists them where a page
// lists them otherwise; then the output box if it says so.
struct ClearButton {
    ClearKind kind = ClearKind::None;
    ButtonPlace place{};
    bool includesOutputBox = false;
    QStringList boxes{}; // empty: the row's input boxes in statement order
};

inline const QRect kOutputBoxRect{8, 16, 552, 24};

// The output group box and the box inside it.
struct OutputPlace {
    QString group;
    QRect groupRect;
    QString box;
    QRect boxRect = kOutputBoxRect;
    InputMode mode = InputMode::ReadOnly; // Normal: the box takes typing too
};

// Something the output click does besides checking, run just before the
// check at `beforeCheck` (the number of checks: after the last one).
struct ExtraStep {
    std::size_t beforeCheck;
    Handler action;
};

// A required-input check as a row runs it: the plain check (its box must hold
// something), or one of three wider ones. A failure shows the check's message
// and ends the click, as a plain one does.
struct RowCheck {
    RowCheck(Check check) : check(std::move(check)) {}
    RowCheck(const QString& box, const QString& message, int style = kErrorBox,
             const QString& title = {})
        : check{box, message, style, title}
    {
    }
    // At least one of the boxes must hold something; the check's own box is
    // not looked at.
    static RowCheck anyOf(const QStringList& boxes, Check failure);
    // The check's box and `partner` are filled together or left empty
    // together: when only one holds something, the empty one fails with the
    // check's message.
    static RowCheck together(const QString& partner, Check check);
    // A whole number in the check's box below `minimum` fails; an empty box
    // or a text that is no number passes (a plain check covers emptiness).
    static RowCheck atLeast(int minimum, Check check);

    enum class Rule { Filled, AnyOf, Together, AtLeast };
    Check check;
    Rule rule = Rule::Filled;
    QStringList others{}; // AnyOf: the boxes; Together: the partner
    int minimum = 0;
};

// Runs one check of a row; false ends the click.
bool passes(Window& window, const RowCheck& check);

// A label that belongs to an optional entry, such as the "*" before a count:
// it keeps its design caption while the entry holds something, and is blank
// and hidden otherwise.
struct OptionalLabel {
    QString label;
    QString entry;
};

// Which of the two buttons comes first in the row's tab order.
enum class ButtonOrder { ClearThenOutput, OutputThenClear };
// Where the buttons stand in the row's tab order.
enum class ButtonsStand { AfterStatement, AfterTitle };

struct RowDesign {
    ControlDesign title;
    std::vector<StatementPart> statement;
    // Set at each output click before anything else, so the commas (and the
    // optional labels) show this click's boxes even when a check then stops
    // the click.
    SeparatedList separators{};
    std::vector<OptionalLabel> optionalLabels{};
    std::vector<RowCheck> checks{}; // run in order; the first failure ends the click
    bool blankOutputOnFailure = false; // a failed check also empties the output box
    std::vector<ExtraStep> extraSteps{};
    Publish variant = Publish::OutputBoxOnly;
    ButtonPlace outputButton;
    ClearButton clear{};
    ButtonOrder buttonOrder = ButtonOrder::ClearThenOutput;
    ButtonsStand buttonsStand = ButtonsStand::AfterStatement;
    OutputPlace output;
};

// The row's controls in design order (which is the tab order): title,
// statement, buttons, output group box and output box; the buttons where
// `buttonsStand` puts them.
void appendRow(std::vector<ControlDesign>& controls, const RowDesign& row);

// Gives the row's input boxes that have no hint yet a numbered one, in
// statement order: `format` takes the number as %1, as in "第%1个成分".
void numberUnhintedBoxes(QHash<QString, QString>& hints, const RowDesign& row,
                         const QString& format);

// A window made of statement rows alone, in the given order.
WindowDesign statementRowsPage(const QString& title, QSize outerSize,
                               const std::vector<RowDesign>& rows);

} // namespace orvandel

#pragma once

// A page made of plain statement rows: a title, the statement's own controls
// left to right, an output button with its required boxes, a clear button
// that blanks the row's input boxes at once, and an output box in its group.
// Each row is described once; its controls and both handlers are built from
// that description.

#include "toolkit/design.h"

#include <QRect>
#include <QString>

#include <vector>

namespace orvandel {

// A box that must hold something, and what the user is told when it does not.
struct Required {
    QString box;
    QString message;
};

struct ButtonPlace {
    QString name;
    QRect rect;
};

struct OutputPlace {
    QString group;
    QRect groupRect;
    QString box; // always at the same spot inside its group
};

struct RowDesign {
    ControlDesign title;
    // Fragment labels, input boxes and combo boxes in the order they join
    // the statement.
    std::vector<ControlDesign> statement;
    std::vector<Required> required; // tested in this order
    ButtonPlace outputButton;
    ButtonPlace clearButton;
    OutputPlace output;
};

// Each row publishes into its own output box only; a failed test shows an
// error box titled `checkTitle` and blanks that output box.
WindowDesign statementRowsPage(const QString& title, QSize outerSize,
                               const std::vector<RowDesign>& rows, const QString& checkTitle);

} // namespace orvandel

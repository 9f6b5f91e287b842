#pragma once

// The mark on an output box whose statement the game would not load, or
// would load and then skip: a warning icon inside the box, and the reason as
// the box's tooltip and accessible description. A statement the game would
// skip also marks the input box its wrong value came from, in the same way,
// until that box's text changes. The statement itself is never touched.

#include <QString>

#include <vector>

class QLineEdit;

namespace orvandel {

class Window;

// Where a control's text landed in a composed statement, so a remark on a
// stretch of the statement can be taken back to the box the user typed it in.
struct StatementSource {
    QString control;
    qsizetype begin = 0;
    qsizetype end = 0; // one past; equal to begin for an empty text
};

// Checks what the output box shows and marks or unmarks the box, and the
// input boxes among `sources` that a skip comes from. Any later change of a
// marked box's text removes its mark.
void markStatementProblems(Window& window, const QString& outputBox,
                           const std::vector<StatementSource>& sources = {});

// The message a marked box carries; empty when the box is not marked.
QString statementMarkMessage(const QLineEdit& box);

} // namespace orvandel

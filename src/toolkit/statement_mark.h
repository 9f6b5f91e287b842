#pragma once

// The mark on an output box whose statement the game would not load: a
// warning icon inside the box, and the checker's message as the box's tooltip
// and accessible description. The statement itself is never touched.

#include <QString>

class QLineEdit;

namespace orvandel {

class Window;

// Checks what the output box shows and marks or unmarks the box. Any later
// change of the box's text removes the mark.
void markUnloadableStatement(Window& window, const QString& outputBox);

// The message a marked box carries; empty when the box is not marked.
QString statementMarkMessage(const QLineEdit& box);

} // namespace orvandel

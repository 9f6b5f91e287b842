/*
 * Turns a window's controls into one statement and delivers it. composeTracedStatement joins fixed
 * texts and control texts and records each control's span, and publishStatement writes the result
 * to an output box, marks problems and, for Publish::Clipboard, copies it. The rule helpers
 * rewrite boxes, brackets and commas through writeText, so they must run before composing for
 * their changes to reach the statement. Check helpers show a message and return false to stop a
 * click.
 */
#include "compose/compose.h"

#include "toolkit/statement_mark.h"
#include "toolkit/window.h"

namespace orvandel {

bool isEmptyText(const QString& text)
{
    return text.isEmpty();
}

QString composeStatement(const Window& window, const std::vector<Piece>& pieces)
{
    return composeTracedStatement(window, pieces).text;
}

ComposedStatement composeTracedStatement(const Window& window, const std::vector<Piece>& pieces)
{
    ComposedStatement statement;
    for (const Piece& piece : pieces) {
        if (piece.isFixed) {
            statement.text += piece.text;
            continue;
        }
        // begin and end are offsets into the text. With Piece::fixed("add(") followed by a box
        // holding "abc", the source spans 4 to 7.
        const qsizetype begin = statement.text.size();
        statement.text += readText(window, piece.control);
        statement.sources.push_back({piece.control, begin, statement.text.size()});
    }
    return statement;
}

void applyEmptySlotRule(Window& window, const Slot& slot, bool bracketFilled)
{
    // Only open is tested, so a slot is taken to have both brackets or neither.
    const bool hasBrackets = !slot.open.isEmpty();
    // An empty box gets "null" and blank brackets whatever bracketFilled says. A filled box keeps
    // its own text.
    if (isEmptyText(readText(window, slot.box))) {
        if (hasBrackets) {
            writeText(window, slot.open, QString());
            writeText(window, slot.close, QString());
        }
        writeText(window, slot.box, QStringLiteral("null"));
        return;
    }
    if (hasBrackets) {
        writeText(window, slot.open, bracketFilled ? QStringLiteral("[") : QString());
        writeText(window, slot.close, bracketFilled ? QStringLiteral("]") : QString());
    }
}

void fillEmptyWithNull(Window& window, const QStringList& boxes)
{
    for (const QString& box : boxes)
        applyEmptySlotRule(window, Slot{box, {}, {}});
}

void showCaptionIf(Window& window, const QString& label, const QString& caption, bool shown)
{
    writeText(window, label, shown ? caption : QString());
    setVisible(window, label, shown);
}

void applySeparatorRule(Window& window, const SeparatedList& list)
{
    if (list.rest.empty())
        return; // no list, or one of a single entry: no comma to set
    // filledBefore turns true at the first filled entry and stays true. With entries empty, a,
    // empty, b, only the comma before b shows, giving "a,b".
    bool filledBefore = !isEmptyText(readText(window, list.first));
    for (const Separator& separator : list.rest) {
        const bool filled = !isEmptyText(readText(window, separator.entry));
        showCaptionIf(window, separator.label, QStringLiteral(","), filled && filledBefore);
        filledBefore = filledBefore || filled;
    }
}

void applyOptionalPieceRule(Window& window, const QString& label, const QString& caption,
                            const QString& entry)
{
    showCaptionIf(window, label, caption, !isEmptyText(readText(window, entry)));
}

bool requireInput(Window& window, const Check& check)
{
    // Short-circuit: refuseInput, and its message, runs only when the box is empty.
    return !isEmptyText(readText(window, check.box)) || refuseInput(window, check);
}

bool refuseInput(Window& window, const Check& check)
{
    showMessage(check.message, check.style, check.title);
    if (!check.blankOnFailure.isEmpty())
        writeText(window, check.blankOnFailure, QString());
    return false;
}

bool requireInputs(Window& window, const std::vector<Check>& checks)
{
    // Checks run in list order, so the first failing one picks the message and later boxes are not
    // read.
    for (const Check& check : checks) {
        if (!requireInput(window, check))
            return false;
    }
    return true;
}

void publishStatement(Window& window, const QString& statement, const QString& outputBox,
                      Publish variant)
{
    // Plain text carries no sources, so its problems cannot be traced to input boxes.
    publishStatement(window, ComposedStatement{statement, {}}, outputBox, variant);
}

void publishStatement(Window& window, const ComposedStatement& statement,
                      const QString& outputBox, Publish variant)
{
    writeText(window, outputBox, statement.text);
    // Shows at a glance whether the game would load it, or skip it, and
    // which box is why; changes nothing else. The places of the pieces hold
    // only while the box shows the statement whole.
    const bool whole = readText(window, outputBox) == statement.text;
    markStatementProblems(window, outputBox,
                          whole ? statement.sources : std::vector<StatementSource>{});
    if (variant == Publish::OutputBoxOnly)
        return;
    // The clipboard gets what the output box shows, not a separate copy.
    const QString shown = readText(window, outputBox);
    // The clipboard is read back and compared, so a failed copy shows kCopyFailedMessage instead
    // of the copied notice.
    setClipboardText(shown);
    // Saying "copied" when it was not would have the user paste stale text.
    if (clipboardText() != shown) {
        showMessage(kCopyFailedMessage, kErrorBox);
        return;
    }
    showMessage(kCopiedNotice, kNotice);
}

void clearInputs(Window& window, const QStringList& boxes)
{
    // Any answer other than Ok leaves every box unchanged.
    if (showMessage(kClearQuestion, kConfirmation, kClearTitle) != Answer::Ok)
        return;
    blankBoxes(window, boxes);
}

void blankBoxes(Window& window, const QStringList& boxes)
{
    for (const QString& box : boxes)
        writeText(window, box, QString());
}

} // namespace orvandel

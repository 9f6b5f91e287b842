#pragma once

// How every row turns its controls into one statement, and how it delivers
// and clears it. Plain functions over the toolkit operations; all state
// stays in the window's controls.

#include "toolkit/operations.h"
#include "toolkit/statement_mark.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace orvandel {

class Window;

// One piece of a statement: a control's current caption or text, or a fixed
// text that no control shows.
struct Piece {
    Piece(const char* control) : control(QString::fromUtf8(control)) {}
    Piece(const QString& control) : control(control) {}
    static Piece fixed(const QString& text)
    {
        Piece piece(QString{});
        piece.text = text;
        piece.isFixed = true;
        return piece;
    }

    QString control;
    QString text;
    bool isFixed = false;
};

bool isEmptyText(const QString& text);

struct ComposedStatement {
    QString text;
    std::vector<StatementSource> sources; // the controls' pieces, in statement order
};

// Joins the current texts of the pieces, in order, with nothing between.
QString composeStatement(const Window& window, const std::vector<Piece>& pieces);
// The same, noting where each control's text went.
ComposedStatement composeTracedStatement(const Window& window, const std::vector<Piece>& pieces);

// A slot box and its brackets; a slot without brackets leaves them empty.
struct Slot {
    QString box;
    QString open;
    QString close;
};

// The empty-slot rule: an empty box gets "null" and blank brackets; any other
// box gets its brackets back, unless `bracketFilled` is false (shapeless mode
// keeps them blank so the list stays flat).
void applyEmptySlotRule(Window& window, const Slot& slot, bool bracketFilled = true);

// The empty-slot rule for boxes without brackets: each empty one gets "null".
void fillEmptyWithNull(Window& window, const QStringList& boxes);

// A "," label and the optional entry that follows it in a list.
struct Separator {
    QString label;
    QString entry;
};

// A list of optional entries: the first, then each later one with the ","
// label before it.
struct SeparatedList {
    QString first;
    std::vector<Separator> rest;
};

// The separator rule: the "," before an entry shows only when that entry
// holds something and so does some entry before it; every other one is blank
// and hidden. Empty entries, the first one included, leave no stray comma.
void applySeparatorRule(Window& window, const SeparatedList& list);

// Shows `caption` on the label when `shown`; otherwise blanks and hides it.
void showCaptionIf(Window& window, const QString& label, const QString& caption, bool shown);

// A label that shows its caption (such as the "*" before a count) only while
// the optional entry it belongs to holds something; otherwise blank and hidden.
void applyOptionalPieceRule(Window& window, const QString& label, const QString& caption,
                            const QString& entry);

struct Check {
    QString box;
    QString message;
    int style = kErrorBox;
    QString title{};          // empty: the box is titled "信息："
    QString blankOnFailure{}; // the output box a failure empties, if any
};

// Shows the check's message when its box is empty; false ends the click.
bool requireInput(Window& window, const Check& check);
// Fails the check whatever its box holds (for a value that is there but
// refused); always false.
bool refuseInput(Window& window, const Check& check);
// Runs the checks in order and stops at the first failure.
bool requireInputs(Window& window, const std::vector<Check>& checks);

enum class Publish {
    Clipboard,     // output box, then the clipboard and the notice
    OutputBoxOnly, // output box alone; the clipboard keeps what it held
};

inline const QString kCopiedNotice = QStringLiteral("已粘贴文本！");
inline const QString kCopyFailedMessage = QStringLiteral("未能把语句复制到剪贴板，请再试一次。");

void publishStatement(Window& window, const QString& statement, const QString& outputBox,
                      Publish variant);
// The same; a warning on the statement also marks the input box it comes from.
void publishStatement(Window& window, const ComposedStatement& statement,
                      const QString& outputBox, Publish variant);

inline const QString kClearQuestion = QStringLiteral("是否确认清除？");
inline const QString kClearTitle = QStringLiteral("请确认");

// Blanks the boxes, in order, once the user confirms.
void clearInputs(Window& window, const QStringList& boxes);
// Blanks the boxes at once, without asking.
void blankBoxes(Window& window, const QStringList& boxes);

} // namespace orvandel

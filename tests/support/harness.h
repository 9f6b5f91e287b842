#pragma once

// What the Qt tests share: answering message boxes without blocking and
// driving a real window's controls.

#include "toolkit/design.h"
#include "toolkit/operations.h"
#include "toolkit/window.h"

#include <QList>
#include <QPair>
#include <QQueue>

#include <memory>

namespace orvandel::testing {

// Stands in for the message box while alive: records every box shown and
// answers it (OK unless an answer was queued).
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void answerNext(Answer answer) { answers_.enqueue(answer); }
    const QList<ShownMessage>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

private:
    QList<ShownMessage> shown_;
    QQueue<Answer> answers_;
    MessageResponder previous_;
};

// Builds a page from its design and shows it, as the menu would, without
// entering a modal loop.
std::unique_ptr<Window> openPage(const WindowDesign& design);

void click(Window& window, const QString& button);
// Types as a user would, key by key (input filters apply).
void type(Window& window, const QString& box, const QString& text);
// Pastes text into a box with Ctrl+V, as a user would (filters for typing
// do not apply).
void paste(Window& window, const QString& box, const QString& text);
// Moves the focus into and then out of a box.
void focusThrough(Window& window, const QString& box);

bool isShown(const Window& window, const QString& control);

// Puts the focus on `from`, then presses Tab once per name and checks that
// the focus reaches each named control in turn.
void checkTabReaches(Window& window, const QString& from, const QStringList& reached);

// What a row's input box stands for in its statement, judged from the
// nearest caption before it: a number (a numbers-only box, or after a "*"),
// text (after an opening quote) or an item.
enum class BoxRole { Number, Text, Item };
BoxRole roleInStatement(const Window& window, const QString& box);

// A window's captions as a test expects them: control name and caption.
using Captions = QList<QPair<QString, QString>>;

// Compares the caption of every label, button, group box and combo box the
// window shows (hidden controls show nothing) with `expected`, and fails
// naming each control whose caption differs, is missing or is not listed
// (apart from `comparedElsewhere`, controls another test of the page covers).
void compareCaptions(const Window& window, const Captions& expected,
                     const QStringList& comparedElsewhere = {});

} // namespace orvandel::testing

#pragma once

// Tells whether ZenScript would load in the game (MineTweaker 3 or its fork,
// Minecraft 1.7.10), reading it as the game's parser does: syntax only, no
// names, types or items are looked up.

#include "zenscript/tokens.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <span>
#include <vector>

namespace orvandel::zenscript {

struct CheckResult {
    bool loads = true;
    qsizetype position = 0; // 1-based character of the first error
    QString problem;        // in Chinese, for the user
    QString parserWords;    // what the game's parser says
    bool operator==(const CheckResult&) const = default;
};

// One line read as a one-line script file; the output boxes' mark uses this.
CheckResult checkLine(QStringView line, Engine engine = Engine::MineTweaker3);

// "第 37 个字符：缺少 ']'（] expected）"; empty for a line that loads.
QString describe(const CheckResult& result);

struct ScriptProblem {
    qsizetype line = 0;   // 1-based; "\n", "\r\n" and a lone "\r" each end a line
    qsizetype column = 0; // 1-based, in characters
    QString problem;      // in Chinese, for the user
    QString parserWords;  // what the game's parser says
    QString newerOnly;    // MineTweaker 3.0.10 only: the construct that only newer versions take
    bool operator==(const ScriptProblem&) const = default;
};

struct ScriptResult {
    // The first is the one the game reports, where its parser stood; the
    // others are found by going on from the next statement.
    std::vector<ScriptProblem> problems;
    bool moreProblems = false; // the list stopped at its limit
    bool loads() const { return problems.empty(); }
};

// Receives each expression statement that reads cleanly, at the top level,
// inside blocks and inside lambdas, in the order the statements end (a
// lambda's statements before the statement that holds the lambda), also
// after a problem elsewhere: its tokens from the first to the ';'. The tokens
// view the checked text and live only during the call.
using StatementReader = std::function<void(std::span<const Token>)>;

// Reads `text` as one script file (without a byte-order mark).
ScriptResult checkScript(QStringView text, Engine engine, const StatementReader& onStatement = {});
// The same for the text's tokens as tokenizeScript(text, engine) gives them,
// for a caller that reads them too.
ScriptResult checkScript(QStringView text, const std::vector<Token>& tokens, Engine engine,
                         const StatementReader& onStatement = {});

// Turns offsets (Token::offset) into lines and columns as an editor counts
// them. It moves forward through the text, so offsets taken in increasing
// order cost the text's length once in all; an earlier one starts it over.
class LineCounter {
public:
    struct Place {
        qsizetype line;   // 1-based; "\n", "\r\n" and a lone "\r" each end a line
        qsizetype column; // 1-based, in characters
    };
    explicit LineCounter(QStringView text) : text_(text) {}
    Place placeOf(qsizetype offset);

private:
    QStringView text_;
    qsizetype at_ = 0;
    qsizetype line_ = 1;
    qsizetype column_ = 1;
};

} // namespace orvandel::zenscript

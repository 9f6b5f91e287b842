#pragma once

// The kind check of a whole script: every expression statement the syntax
// check reads cleanly is judged as a call, knowing the names the script
// declares and the classes it imports, so that a variable is never taken
// for a name the game cannot find.

#include "zenscript/call_reader.h"
#include "zenscript/checker.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>

#include <span>
#include <vector>

namespace orvandel::zenscript {

// The names a whole script gives values to, read from its tokens: those of
// val, var, global, static and zenClass, function names and parameters
// (lambdas' too), loop variables, and imported classes under their short
// names. A name declared anywhere counts everywhere: at worst a value goes
// unjudged, never a false alarm.
class ScriptNames {
public:
    // The tokens view the script's text, which must outlive this.
    explicit ScriptNames(std::span<const Token> tokens);
    NameScope scope() const;

private:
    void declareParameters(std::span<const Token> tokens, std::size_t from);
    void readImport(std::span<const Token> tokens, std::size_t from);

    QSet<QStringView> declared_;
    QHash<QStringView, QString> imported_; // short name -> full class name
};

struct KindWarning {
    qsizetype line = 0;   // 1-based, where the problem starts
    qsizetype column = 0; // 1-based, in characters
    QString message;      // "游戏会跳过这条语句：…"
    bool operator==(const KindWarning&) const = default;
};

struct ScriptReport {
    ScriptResult syntax;
    std::vector<KindWarning> warnings; // in source order; at most kMostWarnings
    qsizetype skippedStatements = 0;   // statements with a warning, all counted
    bool moreWarnings = false;         // the list stopped at its limit
};

// More are counted but not listed: a file of millions of bad calls is
// answered without holding millions of messages.
inline constexpr std::size_t kMostWarnings = 1000;

// The syntax check of `text` as one script file (without a byte-order mark)
// and, when `kinds` is set, the kind check of its statements.
ScriptReport checkScriptKinds(QStringView text, Engine engine, bool kinds = true);

} // namespace orvandel::zenscript

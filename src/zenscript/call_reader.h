#pragma once

// Reads one call statement, `a.b.C.method(args);`, from its tokens: the
// target, the method and each argument as a small tree of literal kinds with
// its place in the statement. What a literal cannot tell (a variable, the
// result of an unknown call) is read as "not judged". No widgets, no table
// of classes: judging the call against the API is kind_check's part.

#include "zenscript/kinds.h"
#include "zenscript/tokens.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <span>

namespace orvandel::zenscript {

// The names a script gives values to, for a reader of one of its statements.
struct NameScope {
    // A name the script declares (val, var, function, loop variable, import):
    // its value is not judged. Unset: the statement stands alone and declares
    // nothing, so a bare word that is no global is a name the game cannot find.
    std::function<bool(QStringView)> declares{};
    // The full name of a class imported under a short one ("Brew" for
    // `import mods.botania.Brew;`); empty when `name` is no such import.
    std::function<QString(QStringView)> importedClass{};
};

struct CallReading {
    QStringList target; // "mods", "botania", "Brew"
    QString method;
    qsizetype methodBegin = 0;
    qsizetype methodEnd = 0;
    qsizetype openParen = 0;  // offset of "("
    qsizetype closeParen = 0; // offset of ")"
    std::vector<Value> arguments;
};

// The call `tokens` make, or nothing when they are not one plain call (an
// optional ";" may end it). Offsets are those of the tokens.
std::optional<CallReading> readCall(std::span<const Token> tokens, const NameScope& scope = {});

} // namespace orvandel::zenscript

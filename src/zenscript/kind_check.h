#pragma once

// Tells when the game would skip a statement that parses: the call names no
// method of a class the API table knows, its argument count fits none of the
// method's overloads, or a literal argument is of a kind the parameter does
// not take (an ore entry where a single item is wanted). A class the table
// does not know, and a value a literal cannot tell (a variable, an unknown
// call's result), are not judged: the check never warns on what it cannot
// see.

#include "zenscript/call_reader.h"
#include "zenscript/tokens.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <span>

namespace orvandel::zenscript {

struct KindProblem {
    enum class Kind {
        UnknownMethod, // the class has no method of that name
        ArgumentCount, // no overload takes that many arguments
        WrongKind,     // an argument the parameter does not take
    };
    Kind kind = Kind::WrongKind;
    // What is wrong, as offsets into the statement: the method name, the
    // arguments too many (or the ")" where some are missing), or the
    // argument (for a list, the entry) that does not fit.
    qsizetype begin = 0;
    qsizetype end = 0;
    int argument = -1;  // WrongKind: which argument, from 0
    bool entry = false; // WrongKind: an entry of that argument's list, not the whole argument
    QString wanted;     // WrongKind: what the parameter takes
    QString refused;    // WrongKind: why this value is not taken
    QString message;    // the whole explanation, in Chinese, without a place
    bool operator==(const KindProblem&) const = default;
};

// The problems of the call that `tokens` make (a statement's tokens, up to its
// ";" or the End token); none when they make no plain call or the class is
// not in the table. Offsets are those of the tokens.
QList<KindProblem> checkCallKinds(std::span<const Token> tokens, const NameScope& scope = {});

// The same for one statement standing alone (as a row writes it): it declares
// no names, so a bare word that is no global is one the game cannot find.
// A statement the tokenizer stops in is not judged (the syntax check says why).
QList<KindProblem> checkStatementKinds(QStringView statement);

// "游戏会跳过这条语句：" followed by the problem, with `subject` naming the
// place for a wrong kind ("输入物品", "第 2 个参数"):
// "…：输入物品应是单个物品，如 <minecraft:iron_ingot>；矿物词典 <ore:…> 在这里不被接受".
QString describeSkip(const KindProblem& problem, const QString& subject);

// The subject for a wrong kind where no input box names it: "第 2 个参数",
// or "第 2 个参数中的一项" for an entry of its list.
QString argumentSubject(const KindProblem& problem);

} // namespace orvandel::zenscript

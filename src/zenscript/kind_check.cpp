/*
 * Judges one parsed call against the API table. checkCallKinds reads the call, resolves its owner
 * class through the scope's imports and gathers the overloads of the fitting member kind. It then
 * reports one of three things: an unknown method, a count no overload takes, or the misfits of the
 * overload that comes nearest. Misfits are gathered recursively, so list entries are judged
 * against the element type. describeSkip and argumentSubject later turn a KindProblem into the
 * user's text.
 */
#include "zenscript/kind_check.h"

#include "zenscript/api_table.h"

#include <algorithm>
#include <set>

namespace orvandel::zenscript {
namespace {

// One argument, or one entry of a list argument, that its parameter type refuses, kept until the
// nearest overload is known.
struct Misfit {
    // Points into the CallReading's arguments, so it is valid only while that call is alive.
    const Value* value;
    ParamType type;
    int argument;
    // True when the value is an entry of a list (at any depth) rather than the argument itself.
    bool entry;
};

// The entries of a list are judged one by one against the element type (the
// engine converts an array literal element by element).
void collectMisfits(const Value& value, const ParamType& type, int argument, bool entry,
                    std::vector<Misfit>& out)
{
    // A list only recurses when the parameter is an array too; a list given for a plain parameter
    // falls to fitsParam as a whole.
    if (value.kind == ValueKind::Array && type.arrayDepth > 0) {
        // The element type loses one array level and its optional flag: for a parameter
        // IItemStack[][] each entry is judged as IItemStack[], and that entry's entries as
        // IItemStack.
        ParamType element = type;
        --element.arrayDepth;
        element.optional = false;
        for (const Value& inner : value.elements)
            collectMisfits(inner, element, argument, true, out);
        return;
    }
    if (!fitsParam(value, type))
        out.push_back({&value, type, argument, entry});
}

// Accepts any count from the required parameters up to all of them: with 2 required of 3 it takes
// 2 or 3.
bool takesCount(const Overload& overload, qsizetype count)
{
    return count >= overload.required() && count <= qsizetype(overload.params.size());
}

// Expects no more arguments than parameters, which takesCount ensures before this is called.
std::vector<Misfit> misfitsOf(const Overload& overload, const std::vector<Value>& arguments)
{
    std::vector<Misfit> misfits;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        collectMisfits(arguments[i], overload.params[i], int(i), false, misfits);
    return misfits;
}

// Lists every count any overload takes, ascending and without repeats: overloads taking 2–3 and 5
// give "2、3 或 5", a single count gives just "2".
QString countsText(const std::vector<const Overload*>& overloads)
{
    std::set<qsizetype> counts;
    for (const Overload* overload : overloads) {
        for (qsizetype n = overload->required(); n <= qsizetype(overload->params.size()); ++n)
            counts.insert(n);
    }
    QStringList words;
    for (qsizetype n : counts)
        words << QString::number(n);
    if (words.size() > 1)
        return words.mid(0, words.size() - 1).join(QStringLiteral("、")) + QStringLiteral(" 或 ")
            + words.last();
    // One count gives it alone; no overloads give an empty string.
    return words.value(0);
}

// A one-word target that the scope maps through an import names that full class; any other target
// is its dotted words as written.
QString ownerOf(const CallReading& call, const NameScope& scope)
{
    if (call.target.size() == 1 && scope.importedClass) {
        const QString imported = scope.importedClass(call.target.first());
        if (!imported.isEmpty())
            return imported;
    }
    return call.target.join(u'.');
}

// The span is the method name, so the mark falls on the word the class lacks.
KindProblem unknownMethod(const CallReading& call, const QString& owner)
{
    KindProblem problem;
    problem.kind = KindProblem::Kind::UnknownMethod;
    problem.begin = call.methodBegin;
    problem.end = call.methodEnd;
    problem.message = QStringLiteral("%1 没有名为 %2 的方法").arg(owner, call.method);
    return problem;
}

// Marks the surplus when the call gives more than the largest overload takes, and otherwise the
// ")" where the missing ones would go.
KindProblem wrongCount(const CallReading& call, const QString& owner,
                       const std::vector<const Overload*>& overloads)
{
    qsizetype most = 0;
    for (const Overload* overload : overloads)
        most = std::max(most, qsizetype(overload->params.size()));
    KindProblem problem;
    problem.kind = KindProblem::Kind::ArgumentCount;
    const qsizetype given = qsizetype(call.arguments.size());
    if (given > most) { // the ones too many
        // With at most 3 parameters and 5 given, the span runs from argument index 3's start to
        // the last argument's end.
        problem.begin = call.arguments[most].begin;
        problem.end = call.arguments.back().end;
    } else { // where the missing ones would go
        problem.begin = call.closeParen;
        problem.end = call.closeParen + 1;
    }
    // The second arg() fills %4 with the count given, after the first has filled %1 to %3.
    problem.message = QStringLiteral("%1.%2 要 %3 个参数，这里有 %4 个")
                          .arg(owner, call.method, countsText(overloads))
                          .arg(given);
    return problem;
}

KindProblem wrongKind(const Misfit& misfit)
{
    KindProblem problem;
    problem.kind = KindProblem::Kind::WrongKind;
    // The span is the value's core, so the mark covers the value rather than its surroundings.
    problem.begin = misfit.value->coreBegin;
    problem.end = misfit.value->coreEnd;
    problem.argument = misfit.argument;
    problem.entry = misfit.entry;
    problem.wanted = describeWanted(misfit.type);
    problem.refused = describeRefused(*misfit.value);
    problem.message = QStringLiteral("应是%1；%2").arg(problem.wanted, problem.refused);
    return problem;
}

} // namespace

// Returns no problems whenever a step cannot tell: no plain call, a name the script declares
// itself, or a class or member kind outside the table.
QList<KindProblem> checkCallKinds(std::span<const Token> tokens, const NameScope& scope)
{
    const std::optional<CallReading> call = readCall(tokens, scope);
    if (!call)
        return {};
    // A script's own name hides a global of that name (`val furnace = …;`).
    if (scope.declares && scope.declares(call->target.first()))
        return {};
    // The class name may come from an import, so a short alias is judged as the class it stands
    // for.
    const QString owner = ownerOf(*call, scope);
    if (!knowsClass(owner))
        return {}; // a mod we do not describe
    const std::span<const ApiMember> members = membersNamed(owner, call->method);
    // The class is known but has no member of that name, so the name itself is the problem.
    if (members.empty())
        return {unknownMethod(*call, owner)};
    // A class name reaches its static methods; a global value its methods.
    const ApiMember::Kind callable = owner.startsWith(u"mods.") ? ApiMember::Static
                                                                 : ApiMember::Method;
    // The overloads are copied first, then addressed by pointer; forms is not changed after that,
    // so the pointers stay valid.
    std::vector<Overload> forms;
    for (const ApiMember& member : members) {
        if (member.kind == callable)
            forms.push_back(overloadOf(member));
    }
    if (forms.empty())
        return {}; // a getter or a member of the other kind: not ours to judge
    std::vector<const Overload*> overloads;
    for (const Overload& form : forms)
        overloads.push_back(&form);
    // Fine when any overload of any release takes the arguments: the user's
    // pack may have any of them. Otherwise the nearest overload explains.
    std::vector<Misfit> nearest;
    // Stays false until some overload takes the argument count; it also marks that nearest holds a
    // real candidate.
    bool countFits = false;
    for (const Overload* overload : overloads) {
        if (!takesCount(*overload, qsizetype(call->arguments.size())))
            continue;
        std::vector<Misfit> misfits = misfitsOf(*overload, call->arguments);
        if (misfits.empty())
            return {};
        // The first fitting overload always sets nearest; after that only strictly fewer misfits
        // replace it, so on a tie the earlier overload explains.
        if (!countFits || misfits.size() < nearest.size())
            nearest = std::move(misfits);
        countFits = true;
    }
    // No overload takes this many arguments, so the count is reported instead of any kinds.
    if (!countFits)
        return {wrongCount(*call, owner, overloads)};
    QList<KindProblem> problems;
    for (const Misfit& misfit : nearest)
        problems << wrongKind(misfit);
    return problems;
}

// Uses an empty NameScope: no script name hides a global and no import maps a short name.
QList<KindProblem> checkStatementKinds(QStringView statement)
{
    const TokenList tokens = tokenize(statement);
    // An empty statement, or one whose last token is Invalid, is left to the syntax check.
    if (tokens.tokens.empty() || tokens.tokens.back().kind == TokenKind::Invalid)
        return {};
    return checkCallKinds(tokens.tokens);
}

QString describeSkip(const KindProblem& problem, const QString& subject)
{
    const QString head = QStringLiteral("游戏会跳过这条语句：");
    // Count and method problems already name owner.method in their message, so the subject is
    // added only for a wrong kind.
    if (problem.kind != KindProblem::Kind::WrongKind)
        return head + problem.message;
    return head + subject + problem.message;
}

QString argumentSubject(const KindProblem& problem)
{
    // Only WrongKind sets argument; the other kinds keep -1 and get no subject.
    if (problem.argument < 0)
        return {};
    // Argument 0 is shown as "第 1 个参数".
    const QString argument = QStringLiteral("第 %1 个参数").arg(problem.argument + 1);
    return problem.entry ? argument + QStringLiteral("中的一项") : argument;
}

} // namespace orvandel::zenscript

/*
 * Gathers the names a script declares and the classes it imports, then runs the syntax check with
 * a callback that judges each statement's call arguments against them. ScriptNames reads the whole
 * token list before any statement is judged, so a name declared further down still counts above
 * it. Problems are held as offsets with messages, sorted into source order, and only then turned
 * into lines and columns.
 */
#include "zenscript/script_kinds.h"

#include "zenscript/kind_check.h"

#include <algorithm>

namespace orvandel::zenscript {
namespace {

bool isName(const Token& token)
{
    return token.kind == TokenKind::Identifier;
}

// Words that may be keywords or names, depending on the engine.
bool isWord(const Token& token, QStringView word)
{
    return (token.kind == TokenKind::Keyword || token.kind == TokenKind::Identifier)
        && token.text == word;
}

// A quick test before the word comparisons, which most tokens fail: the
// declaring words and "$" begin with one of these letters.
bool mayDeclare(const Token& token)
{
    if (token.kind != TokenKind::Keyword && token.kind != TokenKind::Identifier)
        return token.isSymbol(u"$");
    // A keyword or name token always has text, so front() is defined; each declaring word handled
    // below starts with v, g, s, z, f or i.
    return QStringView(u"vgszfi").contains(token.text.front());
}

struct Found {
    qsizetype offset;
    QString message;
};

} // namespace

ScriptNames::ScriptNames(std::span<const Token> tokens)
{
    // Past the last token this gives a default Token of kind End, so the lookahead at i + 1 needs
    // no bounds check.
    const auto at = [&](std::size_t i) -> const Token& {
        static const Token end{};
        return i < tokens.size() ? tokens[i] : end;
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (!mayDeclare(token))
            continue;
        if (isWord(token, u"val") || isWord(token, u"var") || isWord(token, u"global")
            || isWord(token, u"static")) {
            if (isName(at(i + 1)))
                declared_.insert(at(i + 1).text);
        } else if (isWord(token, u"zenClass") || isWord(token, u"frigginClass")) {
            if (isName(at(i + 1)))
                declared_.insert(at(i + 1).text);
            declared_.insert(u"this"); // what a class's members are called on
        } else if (token.isKeyword(u"function")) {
            if (isName(at(i + 1)))
                declared_.insert(at(i + 1).text);
            // A lambda such as `function(x)` has no name after the keyword, but its parameters are
            // declared all the same.
            declareParameters(tokens, i + 1);
        } else if (isWord(token, u"zenConstructor") || isWord(token, u"frigginConstructor")
                   || (token.isSymbol(u"$") && isWord(at(i + 1), u"expand"))) {
            declareParameters(tokens, i + 1);
            if (token.isSymbol(u"$"))
                declared_.insert(u"this"); // the value an expansion extends
        } else if (token.isKeyword(u"for")) {
            // `for a, b in` declares a and b; the walk stops at in or at any token that is neither
            // a name nor a comma.
            for (std::size_t k = i + 1; k < tokens.size() && !tokens[k].isKeyword(u"in")
                 && (isName(tokens[k]) || tokens[k].isSymbol(u","));
                 ++k) {
                if (isName(tokens[k]))
                    declared_.insert(tokens[k].text);
            }
        } else if (token.isKeyword(u"import")) {
            readImport(tokens, i + 1);
        }
    }
}

// Every name in the first bracketed list after `from`: the parameters, and
// their types too, which is harmless (a type is no value to judge).
void ScriptNames::declareParameters(std::span<const Token> tokens, std::size_t from)
{
    std::size_t i = from;
    while (i < tokens.size() && !tokens[i].isSymbol(u"(")) {
        if (tokens[i].isSymbol(u"{") || tokens[i].isSymbol(u";") || tokens[i].kind == TokenKind::End)
            return;
        ++i;
    }
    int depth = 0;
    // Depth tracks nested parentheses, so the list ends at its own closing bracket, not an inner
    // one.
    for (; i < tokens.size() && tokens[i].kind != TokenKind::End; ++i) {
        if (tokens[i].isSymbol(u"("))
            ++depth;
        else if (tokens[i].isSymbol(u")") && --depth == 0)
            return;
        else if (isName(tokens[i]))
            declared_.insert(tokens[i].text);
    }
}

// `import a.b.C;` gives C, `import a.b.C as D;` gives D, for a.b.C.
void ScriptNames::readImport(std::span<const Token> tokens, std::size_t from)
{
    QStringList parts;
    std::size_t i = from;
    // For `import a.b.C as D;` the parts become a, b and C: a name followed by "." moves on two
    // tokens, and the first name without one leaves i on as.
    while (i < tokens.size() && isName(tokens[i])) {
        parts << tokens[i].text.toString();
        if (i + 1 < tokens.size() && tokens[i + 1].isSymbol(u".")) {
            i += 2;
        } else {
            ++i;
            break;
        }
    }
    if (parts.isEmpty())
        return;
    QStringView shortName = tokens[i - 1].text;
    if (i + 1 < tokens.size() && tokens[i].isKeyword(u"as") && isName(tokens[i + 1]))
        shortName = tokens[i + 1].text;
    // A later import of the same short name replaces the earlier one.
    imported_.insert(shortName, parts.join(u'.'));
}

NameScope ScriptNames::scope() const
{
    // The lambdas hold this, so the ScriptNames must outlive the returned scope; an unknown import
    // name gives an empty QString.
    return NameScope{
        [this](QStringView name) { return declared_.contains(name); },
        [this](QStringView name) { return imported_.value(name); },
    };
}

ScriptReport checkScriptKinds(QStringView text, Engine engine, bool kinds)
{
    ScriptReport report;
    if (!kinds) {
        report.syntax = checkScript(text, engine);
        return report;
    }
    const std::vector<Token> tokens = tokenizeScript(text, engine);
    const ScriptNames names(tokens);
    const NameScope scope = names.scope();
    std::vector<Found> found;
    report.syntax = checkScript(text, tokens, engine, [&](std::span<const Token> statement) {
        const QList<KindProblem> problems = checkCallKinds(statement, scope);
        if (problems.isEmpty())
            return;
        // Counted before the limit test, so skippedStatements keeps growing after the list is
        // full.
        ++report.skippedStatements;
        for (const KindProblem& problem : problems) {
            // Once kMostWarnings messages are held, every later problem only sets moreWarnings and
            // ends that statement's loop.
            if (found.size() == kMostWarnings) {
                report.moreWarnings = true;
                return;
            }
            found.push_back({problem.begin, describeSkip(problem, argumentSubject(problem))});
        }
    });
    // A lambda's statements reach the reader before the statement around it.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.offset < b.offset; });
    // Offsets become lines and columns only after sorting, and problems sharing an offset keep
    // checkCallKinds' order because the sort is stable.
    LineCounter lines(text);
    for (Found& one : found) {
        const LineCounter::Place place = lines.placeOf(one.offset);
        report.warnings.push_back({place.line, place.column, std::move(one.message)});
    }
    return report;
}

} // namespace orvandel::zenscript

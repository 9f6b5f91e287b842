#include "zenscript/checker.h"

#include "platform/platform.h"
#include "zenscript/tokens.h"

#include <QSet>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orvandel::zenscript {
namespace {

struct Failure {
    qsizetype offset;       // the token the parser stopped at: the per-line position
    qsizetype parserOffset; // where the game's parser stood when it gave up
    QString problem;
    QString parserWords;
    QString newerOnly = {};
};

// The list has reached its limit: a file of garbage must not flood the terminal.
struct TooManyProblems {};
constexpr std::size_t kMostProblems = 100;

// How the parser prints a character it cannot take: controls and anything
// outside ASCII as \uXXXX.
QString parserSpelling(QStringView text)
{
    QString out;
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
            out += QStringLiteral("\\u")
                + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        else
            out += c;
    }
    return out;
}

// How the user should see it: printable characters as they are, the others
// by their code point.
QString userSpelling(QStringView text)
{
    const char32_t code = text.size() == 2 && text[0].isHighSurrogate()
        ? QChar::surrogateToUcs4(text[0], text[1])
        : text[0].unicode();
    if (QChar::isPrint(code) && code != U' ')
        return QStringLiteral("'%1'").arg(text.toString());
    return QStringLiteral("U+") + QString::number(uint(code), 16).toUpper().rightJustified(4, u'0');
}

// The game's parser runs out of stack on deeply nested lines, and such a line
// does not load. Measured on it: 500 nested parentheses or brackets load and
// 600 do not; chains of "-" or "=" fail somewhere past 2,000 to 4,000. The
// budget and costs below follow those figures, and keep our own stack safe.
constexpr int kDepthBudget = 7000;
constexpr int kNestedExpressionCost = 13;
constexpr int kChainedOperatorCost = 1;

// The budget keeps our stack safe with ordinary frames; builds with far
// larger frames (address sanitizer) or a small stack limit stop here first.
std::uintptr_t stackRoomBytes()
{
    constexpr std::uintptr_t kMost = 4 * 1024 * 1024;
    const std::size_t stack = platform::threadStackBytes();
    if (stack == 0)
        return kMost;
    return std::min<std::uintptr_t>(kMost, stack / 2);
}

std::uintptr_t frameAddress()
{
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

bool isSymbolIn(const Token& token, std::initializer_list<QStringView> symbols)
{
    return token.kind == TokenKind::Symbol
        && std::find(symbols.begin(), symbols.end(), token.text) != symbols.end();
}

// A token that can end an operand, so that a word after it reads as an operator.
bool endsOperand(const Token& token)
{
    switch (token.kind) {
    case TokenKind::Identifier:
    case TokenKind::Integer:
    case TokenKind::Decimal:
    case TokenKind::String:
        return true;
    case TokenKind::Keyword:
        return token.text == u"true" || token.text == u"false" || token.text == u"null";
    default:
        return isSymbolIn(token, {u")", u"]", u">", u"}"});
    }
}

class Parser {
public:
    // `goOn`: after a failure, record it and go on from the next statement
    // (a whole script); otherwise the first failure is thrown (one line).
    Parser(QStringView text, const std::vector<Token>& tokens, Engine engine, bool goOn,
           const StatementReader& onStatement)
        : text_(text), tokens_(tokens), newer_(engine == Engine::Fork), goOn_(goOn),
          onStatement_(onStatement), stackStart_(frameAddress())
    {
    }

    // Imports only at the top, then statements, functions and the rest,
    // as the game reads a file.
    void parseFile()
    {
        bool inImports = true;
        while (tokens_[index_].kind != TokenKind::End) {
            const std::size_t start = index_;
            try {
                if (inImports && peek().isKeyword(u"import")) {
                    parseImport();
                    continue;
                }
                inImports = false;
                parseTopLevel();
            } catch (Failure& failure) {
                recover(failure, start, false);
            }
        }
    }

    std::vector<Failure> failures;

private:
    // ---- tokens ----

    // The game's tokenizer reads one token ahead, so a character it cannot
    // take stops the parse as soon as the token before it is read.
    const Token& peek() const
    {
        const Token& token = tokens_[index_];
        if (token.kind == TokenKind::Invalid)
            throw tokenizerFailure(token);
        return token;
    }
    const Token& next()
    {
        const Token& token = peek();
        if (token.kind != TokenKind::End)
            ++index_;
        peek();
        return token;
    }
    bool optionalSymbol(QStringView symbol)
    {
        if (!peek().isSymbol(symbol))
            return false;
        next();
        return true;
    }
    bool optionalKeyword(QStringView word)
    {
        if (!peek().isKeyword(word))
            return false;
        next();
        return true;
    }

    // The parser's "X expected": it stands just after the token it looked at.
    static Failure expected(const Token& token, const QString& problem, const QString& words)
    {
        return {token.offset, token.end(), problem, words};
    }
    // The parser's complaint about a token it has read: it points at that token.
    static Failure atToken(const Token& token, const QString& problem, const QString& words)
    {
        return {token.offset, token.offset, problem, words};
    }

    // `alternative`: another symbol that would also have done, such as ','.
    void requireSymbol(QStringView symbol, const QString& words = {}, QStringView alternative = {})
    {
        const Token& token = peek();
        if (token.isSymbol(symbol)) {
            next();
            return;
        }
        const QString problem = alternative.isEmpty()
            ? QStringLiteral("缺少 '%1'").arg(symbol)
            : QStringLiteral("缺少 '%1' 或 '%2'").arg(symbol, alternative);
        throw expected(token, problem, words.isEmpty() ? QStringLiteral("%1 expected").arg(symbol) : words);
    }
    const Token& requireName(const QString& problem, const QString& words)
    {
        const Token& token = peek();
        if (token.kind != TokenKind::Identifier)
            throw expected(token, problem, words);
        return next();
    }
    const Token& requireIdentifier(const QString& problem)
    {
        return requireName(problem, QStringLiteral("identifier expected"));
    }

    Failure tokenizerFailure(const Token& token) const
    {
        const QString words = QStringLiteral("Invalid character - ")
            + (token.text.isEmpty() ? QStringLiteral("\\uFFFF") : parserSpelling(token.text));
        switch (token.stop) {
        case StopReason::Character:
            return atToken(token, QStringLiteral("无效字符 %1").arg(userSpelling(token.text)), words);
        case StopReason::OpenString:
            return atToken(token, QStringLiteral("字符串缺少结尾的引号"), words);
        case StopReason::OpenComment:
            return atToken(token, QStringLiteral("注释缺少结尾的 '*/'"), words);
        case StopReason::UnfinishedNumber:
            break;
        }
        return atToken(token, QStringLiteral("数字不完整"), words);
    }

    static Failure invalidExpression(const Token& token)
    {
        return atToken(token, QStringLiteral("这里不能是 '%1'").arg(token.text),
                       QStringLiteral("Invalid expression, last token: %1").arg(token.text));
    }

    // The game's parser runs off the end of a text that stops inside a
    // construct and reports its own crash.
    Failure unfinished(const QString& problem) const
    {
        const Token& end = tokens_[index_];
        return atToken(end, problem, QStringLiteral("parser exception: java.lang.NullPointerException"));
    }
    void requireMore(const QString& problem) const
    {
        if (peek().kind == TokenKind::End)
            throw unfinished(problem);
    }

    // MineTweaker 3.0.10 refuses what only newer parsers take.
    Failure olderRefuses(Failure failure, const QString& construct) const
    {
        failure.newerOnly = construct;
        return failure;
    }

    // Counts how deep the parse has gone; too deep a text fails as the
    // game's parser would, instead of exhausting our own stack.
    class Depth {
    public:
        Depth(Parser& parser, int cost) : parser_(parser), cost_(cost)
        {
            parser_.depth_ += cost_;
            if (parser_.depth_ > kDepthBudget || parser_.stackUsed() > stackRoom()) {
                parser_.depth_ -= cost_;
                throw atToken(parser_.tokens_[parser_.index_], QStringLiteral("嵌套太深"),
                              QStringLiteral("parser exception: java.lang.StackOverflowError"));
            }
        }
        ~Depth() { parser_.depth_ -= cost_; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;

    private:
        Parser& parser_;
        int cost_;
    };

    // ---- going on after a failure ----

    bool startsLine(std::size_t index) const
    {
        if (index == 0)
            return true;
        const qsizetype from = tokens_[index - 1].end();
        const QStringView gap = text_.sliced(from, tokens_[index].offset - from);
        return gap.contains(u'\n') || gap.contains(u'\r');
    }

    // Records the failure of the statement that began at `start` and moves
    // to where the next statement most likely begins.
    void recover(Failure& failure, std::size_t start, bool inBlock)
    {
        if (!goOn_)
            throw failure;
        if (isNew(failure)) {
            if (failure.newerOnly.isEmpty() && !newer_)
                failure.newerOnly = newerConstructIn(start, index_);
            record(failure);
        }
        std::size_t i = index_;
        // Every enclosing block fails at the end in turn: nothing to skip.
        if (tokens_[i].kind == TokenKind::End)
            return;
        int braces = 0;
        int open = 0;
        for (std::size_t k = start; k < i; ++k) {
            braces = std::max(0, braces + (tokens_[k].isSymbol(u"{") ? 1 : tokens_[k].isSymbol(u"}") ? -1 : 0));
            open = std::max(0, open + (isSymbolIn(tokens_[k], {u"(", u"[", u"{"}) ? 1
                                       : isSymbolIn(tokens_[k], {u")", u"]", u"}"}) ? -1 : 0));
        }
        // A statement that stopped, all its brackets closed, at the first
        // token of a later line most likely lacks its end before it (a
        // missing ';'): go on from there.
        if (i > start && open == 0 && startsLine(i) && tokens_[i].kind != TokenKind::Invalid
            && tokens_[i].kind != TokenKind::End && !tokens_[i].isSymbol(u"}")) {
            index_ = i;
            return;
        }
        // The parse stopped on the ';' itself, as in "f(;": the statement ends there.
        if (i > start && tokens_[i - 1].isSymbol(u";"))
            return;
        // Brackets count from where the parse stopped, so that one left open
        // does not swallow the rest of the file; braces the statement opened
        // before that point are still closed by it, not by the block around.
        int depth = 0;
        for (; tokens_[i].kind != TokenKind::End; ++i) {
            const Token& token = tokens_[i];
            if (depth == 0 && i > start && i > index_ && startsLine(i) && beginsStatement(i))
                break;
            if (isSymbolIn(token, {u"(", u"[", u"{"})) {
                ++depth;
            } else if (isSymbolIn(token, {u")", u"]"})) {
                depth = std::max(0, depth - 1);
            } else if (token.isSymbol(u"}")) {
                if (depth > 0)
                    --depth;
                else if (braces > 0)
                    --braces;
                else if (inBlock)
                    break;
            } else if (token.isSymbol(u";") && depth == 0) {
                ++i;
                break;
            }
        }
        if (i == start && tokens_[i].kind != TokenKind::End && !(inBlock && tokens_[i].isSymbol(u"}")))
            ++i;
        index_ = i;
    }

    // A line that starts with a statement word, or follows a closed block,
    // most likely starts a statement of its own.
    bool beginsStatement(std::size_t index) const
    {
        const Token& token = tokens_[index];
        static constexpr QStringView kWords[] = {u"val", u"var",    u"function", u"if",
                                                 u"for", u"while",  u"return",   u"import",
                                                 u"global", u"static", u"zenClass"};
        if (token.kind == TokenKind::Keyword
            && std::find(std::begin(kWords), std::end(kWords), token.text) != std::end(kWords))
            return true;
        return tokens_[index - 1].isSymbol(u"}");
    }

    // Blocks left open at the end each fail there: one report is enough.
    bool isNew(const Failure& failure) const
    {
        return failures.empty() || failure.parserOffset > failures.back().parserOffset;
    }

    void record(const Failure& failure)
    {
        if (!isNew(failure))
            return;
        if (failures.size() == kMostProblems)
            throw TooManyProblems{};
        failures.push_back(failure);
    }

    // What in tokens [first, last] only a newer parser takes, named for the
    // user; the last such construct, the one nearest to the failure.
    QString newerConstructIn(std::size_t first, std::size_t last) const
    {
        QString found;
        last = std::min(last, tokens_.size() - 1);
        for (std::size_t i = first; i <= last; ++i) {
            const Token& token = tokens_[i];
            const Token* before = i > first ? &tokens_[i - 1] : nullptr;
            const Token* after = i < last ? &tokens_[i + 1] : nullptr;
            const bool adjacent = after && after->offset == token.end()
                && after->kind == TokenKind::Identifier;
            if (token.kind == TokenKind::Identifier) {
                const QStringView word = token.text;
                if (i == first && word == u"while")
                    found = QStringLiteral("while 循环");
                else if (i == first && (word == u"global" || word == u"static"))
                    found = QStringLiteral("%1 全局值").arg(word);
                else if (i == first && (word == u"zenClass" || word == u"frigginClass"))
                    found = QStringLiteral("%1 类").arg(word);
                else if (before && endsOperand(*before) && (word == u"has" || word == u"instanceof"))
                    found = QStringLiteral("%1 运算符").arg(word);
                else if (before && endsOperand(*before) && word == u"to")
                    found = QStringLiteral("范围 to");
            } else if (token.kind == TokenKind::Integer && adjacent) {
                if ((token.text == u"0") && after->text.startsWith(u'x'))
                    found = QStringLiteral("十六进制数字");
                else if (after->text.startsWith(u'l') || after->text.startsWith(u'L'))
                    found = QStringLiteral("数字后缀 L");
            } else if (token.kind == TokenKind::Decimal && adjacent) {
                if (QStringView(u"fFdD").contains(after->text.front()))
                    found = QStringLiteral("数字后缀 %1").arg(after->text.front());
            }
        }
        return found;
    }

    // ---- top level ----

    void parseImport()
    {
        next(); // import
        requireIdentifier(QStringLiteral("缺少名称"));
        while (optionalSymbol(u"."))
            requireIdentifier(QStringLiteral("缺少名称"));
        if (optionalKeyword(u"as"))
            requireIdentifier(QStringLiteral("缺少名称"));
        requireSymbol(u";");
    }

    void parseTopLevel()
    {
        const Token& token = peek();
        if (token.isKeyword(u"global") || token.isKeyword(u"static"))
            return parseGlobal();
        if (token.isKeyword(u"function"))
            return parseFunction();
        if (token.isKeyword(u"zenClass") || token.isKeyword(u"frigginClass"))
            return parseClass();
        if (token.isSymbol(u"$")) {
            if (newer_)
                return parseExpansion();
            if (tokens_[index_ + 1].is(TokenKind::Identifier, u"expand"))
                throw olderRefuses(invalidExpression(token), QStringLiteral("$expand 扩展"));
        }
        parseStatement();
    }

    void parseGlobal()
    {
        next();
        requireName(QStringLiteral("缺少名称"), QStringLiteral("Global value requires a name!"));
        if (optionalKeyword(u"as"))
            parseType();
        if (!peek().isSymbol(u"="))
            throw expected(peek(), QStringLiteral("全局值必须赋初值"),
                           QStringLiteral("Global values have to be initialized!"));
        next();
        parseExpression();
        requireSymbol(u";");
    }

    void parseFunction()
    {
        next(); // function
        const Token& name = requireIdentifier(QStringLiteral("缺少函数名"));
        parseFunctionRest(true);
        noteDefinition(functionNames_, name, QStringLiteral("函数 %1 已经定义过"),
                       QStringLiteral("function %1 already exists"));
    }

    // A second definition of a name is reported, though the parse goes on.
    void noteDefinition(QSet<QStringView>& names, const Token& name, const QString& problem,
                        const QString& words)
    {
        if (!names.contains(name.text)) {
            names.insert(name.text);
            return;
        }
        Failure failure = atToken(name, problem.arg(name.text), words.arg(name.text));
        if (!goOn_)
            throw failure;
        record(failure);
    }

    // $expand Type$name(parameters) [as type] { statements }
    void parseExpansion()
    {
        next(); // $
        const Token& word = next();
        if (word.kind == TokenKind::End)
            throw unfinished(QStringLiteral("缺少 expand"));
        if (!word.is(TokenKind::Identifier, u"expand"))
            throw atToken(word, QStringLiteral("'$' 后应为 expand"), QStringLiteral("expand expected"));
        parseType();
        if (!peek().isSymbol(u"$"))
            throw atToken(peek(), QStringLiteral("缺少 '$'"), QStringLiteral("$ expected"));
        next();
        requireIdentifier(QStringLiteral("缺少函数名"));
        parseFunctionRest(true);
    }

    // (parameters) [as type] { statements }. A named function's default
    // values may not be plain names, and once one parameter has a default
    // value every later one needs one.
    void parseFunctionRest(bool named)
    {
        requireSymbol(u"(");
        if (!optionalSymbol(u")")) {
            bool defaults = false;
            do
                defaults = parseParameter(named, defaults);
            while (optionalSymbol(u","));
            requireSymbol(u")");
        }
        if (optionalKeyword(u"as"))
            parseType();
        requireSymbol(u"{");
        parseBlockRest();
    }

    bool parseParameter(bool named, bool defaultsBefore)
    {
        const Token& name = requireIdentifier(QStringLiteral("缺少参数名"));
        if (optionalKeyword(u"as"))
            parseType();
        if (!peek().isSymbol(u"=")) {
            if (named && defaultsBefore)
                throw expected(peek(), QStringLiteral("参数 %1 需要默认值").arg(name.text),
                               QStringLiteral("Parameter %1 requires a default argument").arg(name.text));
            return defaultsBefore;
        }
        if (!newer_)
            throw olderRefuses(expected(peek(), QStringLiteral("缺少 ')'"), QStringLiteral(") expected")),
                               QStringLiteral("参数默认值"));
        next();
        const std::size_t first = index_;
        parseExpression();
        if (named && isBareName(first, index_))
            throw expected(peek(), QStringLiteral("参数默认值不能是变量"),
                           QStringLiteral("Variables are not allowed in default arguments"));
        return true;
    }

    // A name on its own, perhaps in parentheses.
    bool isBareName(std::size_t first, std::size_t end) const
    {
        while (end - first >= 3 && tokens_[first].isSymbol(u"(") && tokens_[end - 1].isSymbol(u")")) {
            ++first;
            --end;
        }
        return end - first == 1 && tokens_[first].kind == TokenKind::Identifier;
    }

    void parseClass()
    {
        next();
        const Token& name = requireName(QStringLiteral("缺少类名"), QStringLiteral("ClassName required"));
        requireSymbol(u"{");
        for (;;) {
            if (optionalKeyword(u"val") || optionalKeyword(u"var") || optionalKeyword(u"static")) {
                requireName(QStringLiteral("缺少字段名"), QStringLiteral("Identifier expected"));
                if (optionalKeyword(u"as"))
                    parseType();
                if (optionalSymbol(u"="))
                    parseExpression();
                requireSymbol(u";");
            } else if (optionalKeyword(u"zenConstructor") || optionalKeyword(u"frigginConstructor")) {
                parseConstructorRest();
            } else if (optionalKeyword(u"function")) {
                requireIdentifier(QStringLiteral("缺少函数名"));
                parseFunctionRest(true);
            } else {
                break;
            }
        }
        requireSymbol(u"}");
        noteDefinition(classNames_, name, QStringLiteral("类 %1 已经定义过"),
                       QStringLiteral("Class %1 already exists!"));
    }

    void parseConstructorRest()
    {
        requireSymbol(u"(", QStringLiteral("( Needed"));
        while (!optionalSymbol(u")")) {
            requireName(QStringLiteral("缺少参数名"), QStringLiteral("Parameter identifier required"));
            if (optionalKeyword(u"as"))
                parseType();
            optionalSymbol(u",");
        }
        requireSymbol(u"{", QStringLiteral("{ required"));
        parseBlockRest();
    }

    // ---- statements ----

    void parseStatement()
    {
        const Depth depth(*this, kNestedExpressionCost);
        const Token& token = peek();
        if (token.isSymbol(u"{")) {
            next();
            return parseBlockRest();
        }
        if (token.kind == TokenKind::Keyword) {
            if (optionalKeyword(u"return")) {
                if (peek().kind != TokenKind::End && !peek().isSymbol(u";"))
                    parseExpression();
                return requireSymbol(u";");
            }
            if (optionalKeyword(u"var") || optionalKeyword(u"val"))
                return parseVariableRest();
            if (optionalKeyword(u"if"))
                return parseIfRest();
            if (optionalKeyword(u"for"))
                return parseForRest();
            if (optionalKeyword(u"while")) {
                parseExpression();
                return parseBody();
            }
            if (optionalKeyword(u"version")) {
                const Token& number = peek();
                if (number.kind != TokenKind::Integer && number.kind != TokenKind::HexInteger)
                    throw expected(number, QStringLiteral("缺少整数"), QStringLiteral("integer expected"));
                next();
                return requireSymbol(u";");
            }
            if (optionalKeyword(u"break") || optionalKeyword(u"continue"))
                return requireSymbol(u";");
        }
        const std::size_t first = index_;
        parseExpression();
        requireSymbol(u";");
        if (onStatement_)
            onStatement_(std::span(tokens_).subspan(first, index_ - first));
    }

    // A statement that must follow (a body); the text may not end first.
    void parseBody()
    {
        requireMore(QStringLiteral("缺少语句"));
        parseStatement();
    }

    void parseBlockRest()
    {
        while (!optionalSymbol(u"}")) {
            requireMore(QStringLiteral("缺少 '}'"));
            const std::size_t start = index_;
            try {
                parseStatement();
            } catch (Failure& failure) {
                recover(failure, start, true);
            }
        }
    }

    void parseVariableRest()
    {
        requireIdentifier(QStringLiteral("缺少变量名"));
        if (optionalKeyword(u"as"))
            parseType();
        if (optionalSymbol(u"="))
            parseExpression();
        requireSymbol(u";");
    }

    void parseIfRest()
    {
        parseExpression();
        parseBody();
        if (optionalKeyword(u"else"))
            parseBody();
    }

    void parseForRest()
    {
        requireIdentifier(QStringLiteral("缺少变量名"));
        while (optionalSymbol(u","))
            requireIdentifier(QStringLiteral("缺少变量名"));
        if (!optionalKeyword(u"in") && !optionalKeyword(u"has"))
            throw expected(peek(), QStringLiteral("缺少 'in'"), QStringLiteral("in expected"));
        parseExpression();
        parseBody();
    }

    // ---- types ----

    void parseType()
    {
        const Token& token = peek();
        if (token.kind == TokenKind::End)
            throw unfinished(QStringLiteral("缺少类型"));
        static constexpr QStringView kTypeWords[] = {u"any",  u"bool",  u"byte",   u"short", u"int",
                                                     u"long", u"float", u"double", u"string", u"void"};
        bool simple = false;
        for (const QStringView word : kTypeWords)
            simple = simple || token.isKeyword(word);
        if (simple) {
            next();
        } else if (token.kind == TokenKind::Identifier) {
            next();
            while (optionalSymbol(u"."))
                requireIdentifier(QStringLiteral("缺少类型名"));
        } else if (token.isSymbol(u"[")) {
            next();
            parseType();
            requireSymbol(u"]");
        } else if (token.isKeyword(u"function") && newer_) {
            next();
            requireSymbol(u"(", QStringLiteral("( required"));
            if (!optionalSymbol(u")")) {
                do
                    parseType();
                while (optionalSymbol(u","));
                requireSymbol(u")", QStringLiteral(") required"));
            }
            parseType();
        } else {
            next();
            const Failure failure = atToken(token, QStringLiteral("未知的类型"),
                                            QStringLiteral("Unknown type: %1").arg(token.text));
            if (token.isKeyword(u"function"))
                throw olderRefuses(failure, QStringLiteral("函数类型"));
            throw failure;
        }
        while (optionalSymbol(u"[")) {
            if (optionalSymbol(u"]"))
                continue;
            parseType();
            requireSymbol(u"]");
        }
    }

    // ---- expressions, loosest binding first ----

    void parseExpression()
    {
        const Depth depth(*this, kChainedOperatorCost);
        // At the end of the text the game logs these and goes on to a
        // second complaint; the first is the one it reports first.
        if (tokens_[index_].kind == TokenKind::End)
            throw atToken(tokens_[index_], QStringLiteral("缺少表达式"),
                          QStringLiteral("unexpected end of file; expression expected"));
        parseConditional();
        if (peek().kind == TokenKind::End)
            throw atToken(peek(), QStringLiteral("缺少 ';'"),
                          QStringLiteral("unexpected end of file - ; expected"));
        static constexpr QStringView kAssignments[] = {u"=",  u"+=", u"-=", u"*=", u"/=",
                                                       u"%=", u"|=", u"&=", u"^=", u"~="};
        if (peek().kind != TokenKind::Symbol)
            return;
        for (const QStringView op : kAssignments) {
            if (optionalSymbol(op))
                return parseExpression();
        }
    }

    void parseConditional()
    {
        parseBinary(0);
        if (optionalSymbol(u"?")) {
            parseBinary(0);
            requireSymbol(u":");
            const Depth depth(*this, kChainedOperatorCost);
            parseConditional();
        }
    }

    // Binary levels: || && | ^ & then comparison (at most one), + - ~, * / %.
    void parseBinary(int level)
    {
        static constexpr int kComparisonLevel = 5;
        static constexpr int kLevels = 8;
        if (level == kLevels)
            return parseUnary();
        parseBinary(level + 1);
        if (level == kComparisonLevel) {
            if (isComparison(peek())) {
                next();
                parseBinary(level + 1);
            }
            return;
        }
        while (isOperatorOfLevel(peek(), level)) {
            next();
            parseBinary(level + 1);
        }
    }

    static bool isComparison(const Token& token)
    {
        return isSymbolIn(token, {u"==", u"!=", u"<", u"<=", u">", u">="}) || token.isKeyword(u"in")
            || token.isKeyword(u"has");
    }

    static bool isOperatorOfLevel(const Token& token, int level)
    {
        switch (level) {
        case 0: return token.isSymbol(u"||");
        case 1: return token.isSymbol(u"&&");
        case 2: return token.isSymbol(u"|");
        case 3: return token.isSymbol(u"^");
        case 4: return token.isSymbol(u"&");
        case 6: return isSymbolIn(token, {u"+", u"-", u"~"});
        case 7: return isSymbolIn(token, {u"*", u"/", u"%"});
        default: return false;
        }
    }

    void parseUnary()
    {
        if (peek().kind == TokenKind::End)
            throw unfinished(QStringLiteral("缺少表达式"));
        if (optionalSymbol(u"!") || optionalSymbol(u"-")) {
            const Depth depth(*this, kChainedOperatorCost);
            return parseUnary();
        }
        parsePostfix();
    }

    void parsePostfix()
    {
        parsePrimary();
        for (;;) {
            const Token& token = peek();
            if (token.isSymbol(u".")) {
                next();
                parseMemberName();
            } else if (token.isSymbol(u"..") || (newer_ && token.is(TokenKind::Identifier, u"to"))) {
                if (!newer_)
                    throw olderRefuses(atToken(token, QStringLiteral("解析器在 '..' 处出错"),
                                               QStringLiteral("parser exception: java.lang.RuntimeException: not yet supported")),
                                       QStringLiteral("范围 .."));
                next();
                return parseNested();
            } else if (token.isSymbol(u"[")) {
                next();
                parseNested();
                requireSymbol(u"]");
            } else if (token.isSymbol(u"(")) {
                next();
                parseArguments();
            } else if (token.isKeyword(u"as") || token.isKeyword(u"instanceof")) {
                next();
                parseType();
            } else {
                return;
            }
        }
    }

    void parseMemberName()
    {
        const Token& token = peek();
        if (token.kind == TokenKind::End)
            throw unfinished(QStringLiteral("缺少成员名"));
        next();
        if (token.kind == TokenKind::Identifier || token.kind == TokenKind::String
            || token.isKeyword(u"string"))
            return;
        if (token.isKeyword(u"version")) {
            if (newer_)
                return;
            throw olderRefuses(invalidExpression(token), QStringLiteral("成员名 version"));
        }
        throw invalidExpression(token);
    }

    void parseArguments()
    {
        if (optionalSymbol(u")"))
            return;
        do
            parseNested();
        while (optionalSymbol(u","));
        requireSymbol(u")");
    }

    // An expression inside brackets, parentheses or braces: the game's parser
    // spends a dozen stack frames on each.
    void parseNested()
    {
        const Depth depth(*this, kNestedExpressionCost);
        parseExpression();
    }

    void parsePrimary()
    {
        const Token& token = next();
        switch (token.kind) {
        case TokenKind::Identifier:
        case TokenKind::Decimal:
        case TokenKind::String:
            return;
        case TokenKind::Integer:
            return checkInteger(token);
        case TokenKind::HexInteger:
            return checkHexInteger(token);
        case TokenKind::Keyword:
            if (token.isKeyword(u"true") || token.isKeyword(u"false") || token.isKeyword(u"null"))
                return;
            if (token.isKeyword(u"function"))
                return parseFunctionRest(false);
            throw invalidExpression(token);
        default:
            break;
        }
        if (token.isSymbol(u"<"))
            return parseBracketRest();
        if (token.isSymbol(u"["))
            return parseArrayRest();
        if (token.isSymbol(u"{"))
            return parseMapRest(token);
        if (token.isSymbol(u"(")) {
            parseNested();
            return requireSymbol(u")");
        }
        throw invalidExpression(token);
    }

    // The game reads every token up to the next '>' and looks the list up
    // later; only the tokenizer judges what is inside.
    void parseBracketRest()
    {
        for (;;) {
            const Token& token = next();
            if (token.isSymbol(u">"))
                return;
            if (token.kind == TokenKind::End)
                throw unfinished(QStringLiteral("尖括号缺少结尾的 '>'"));
        }
    }

    // [a, b, c] with an optional trailing comma, but no empty entry.
    void parseArrayRest()
    {
        if (optionalSymbol(u"]"))
            return;
        for (;;) {
            parseNested();
            if (!optionalSymbol(u","))
                return requireSymbol(u"]", QStringLiteral("] or , expected"), u",");
            if (optionalSymbol(u"]"))
                return;
        }
    }

    // {key: value, ...} with an optional trailing comma; MineTweaker
    // 3.0.10 takes no empty map.
    void parseMapRest(const Token& open)
    {
        if (optionalSymbol(u"}")) {
            if (newer_)
                return;
            throw olderRefuses(atToken(open, QStringLiteral("这里不能是空的映射"),
                                       QStringLiteral("unexpected end of file - ; expected")),
                               QStringLiteral("空的映射 {}"));
        }
        for (;;) {
            parseNested();
            requireSymbol(u":");
            parseNested();
            if (!optionalSymbol(u","))
                return requireSymbol(u"}", QStringLiteral("} or , expected"), u",");
            if (optionalSymbol(u"}"))
                return;
        }
    }

    // The game stores integers as 64-bit values: larger ones do not load.
    void checkInteger(const Token& token)
    {
        QStringView digits = token.text;
        if (digits.endsWith(u'l') || digits.endsWith(u'L'))
            digits.chop(1);
        bool ok = false;
        (void)digits.toLongLong(&ok);
        if (!ok)
            throw atToken(token, QStringLiteral("数字超出范围"),
                          QStringLiteral("parser exception: java.lang.NumberFormatException"));
    }

    void checkHexInteger(const Token& token)
    {
        const QStringView digits = token.text.sliced(2);
        bool ok = false;
        const qulonglong value = digits.toULongLong(&ok, 16);
        if (!ok || value > qulonglong(std::numeric_limits<qlonglong>::max()))
            throw atToken(token,
                          digits.isEmpty() ? QStringLiteral("'0x' 后缺少十六进制数字")
                                           : QStringLiteral("数字超出范围"),
                          QStringLiteral("parser exception: java.lang.NumberFormatException"));
    }

    std::uintptr_t stackUsed() const
    {
        const std::uintptr_t here = frameAddress();
        return stackStart_ > here ? stackStart_ - here : here - stackStart_;
    }
    static std::uintptr_t stackRoom()
    {
        static const std::uintptr_t room = stackRoomBytes();
        return room;
    }

    QStringView text_;
    const std::vector<Token>& tokens_;
    bool newer_;
    bool goOn_;
    const StatementReader& onStatement_;
    std::uintptr_t stackStart_;
    std::size_t index_ = 0;
    int depth_ = 0;
    QSet<QStringView> functionNames_;
    QSet<QStringView> classNames_;
};

// The position a user counts: characters, not UTF-16 code units.
qsizetype characterNumber(QStringView line, qsizetype offset)
{
    qsizetype count = 1;
    for (qsizetype i = 0; i < offset && i < line.size(); ++i)
        count += line[i].isLowSurrogate() ? 0 : 1;
    return count;
}

} // namespace

CheckResult checkLine(QStringView line, Engine engine)
{
    const TokenList tokens = tokenize(line, engine);
    try {
        Parser(line, tokens.tokens, engine, false, {}).parseFile();
        return {};
    } catch (const Failure& failure) {
        return {false, characterNumber(line, failure.offset), failure.problem, failure.parserWords};
    }
}

QString describe(const CheckResult& result)
{
    if (result.loads)
        return {};
    return QStringLiteral("第 %1 个字符：%2（%3）")
        .arg(result.position)
        .arg(result.problem, result.parserWords);
}

ScriptResult checkScript(QStringView text, Engine engine, const StatementReader& onStatement)
{
    return checkScript(text, tokenizeScript(text, engine), engine, onStatement);
}

ScriptResult checkScript(QStringView text, const std::vector<Token>& tokens, Engine engine,
                         const StatementReader& onStatement)
{
    Parser parser(text, tokens, engine, true, onStatement);
    ScriptResult result;
    try {
        parser.parseFile();
    } catch (const TooManyProblems&) {
        result.moreProblems = true;
    }
    LineCounter lines(text);
    for (const Failure& failure : parser.failures) {
        const LineCounter::Place place = lines.placeOf(failure.parserOffset);
        result.problems.push_back(
            {place.line, place.column, failure.problem, failure.parserWords, failure.newerOnly});
    }
    return result;
}

LineCounter::Place LineCounter::placeOf(qsizetype offset)
{
    if (offset < at_)
        at_ = 0, line_ = 1, column_ = 1;
    for (; at_ < offset && at_ < text_.size(); ++at_) {
        const QChar c = text_[at_];
        if (c == u'\n' || (c == u'\r' && (at_ + 1 == text_.size() || text_[at_ + 1] != u'\n'))) {
            ++line_;
            column_ = 1;
        } else if (c != u'\r' && !c.isLowSurrogate()) {
            ++column_;
        }
    }
    return {line_, column_};
}

} // namespace orvandel::zenscript

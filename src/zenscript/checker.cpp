#include "zenscript/checker.h"

#include "platform/platform.h"
#include "zenscript/tokens.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orvandel::zenscript {
namespace {

struct Failure {
    qsizetype offset;
    QString problem;
    QString parserWords;
};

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

class Parser {
public:
    explicit Parser(const TokenList& list) : list_(list), stackStart_(frameAddress()) {}

    void parseLine()
    {
        while (peek().isKeyword(u"import"))
            parseImport();
        while (peek().kind != TokenKind::End)
            parseTopLevel();
    }

private:
    // ---- tokens ----

    const Token& peek()
    {
        const Token& token = list_.tokens[index_];
        if (token.kind == TokenKind::Invalid)
            throw tokenizerFailure(token);
        return token;
    }
    const Token& next()
    {
        const Token& token = peek();
        if (token.kind != TokenKind::End)
            ++index_;
        return token;
    }
    bool optionalSymbol(QStringView symbol)
    {
        if (!peek().isSymbol(symbol))
            return false;
        ++index_;
        return true;
    }
    bool optionalKeyword(QStringView word)
    {
        if (!peek().isKeyword(word))
            return false;
        ++index_;
        return true;
    }
    void requireSymbol(QStringView symbol)
    {
        const Token& token = peek();
        if (token.isSymbol(symbol)) {
            ++index_;
            return;
        }
        const QString words = QStringLiteral("%1 expected").arg(symbol);
        throw Failure{token.offset, QStringLiteral("缺少 '%1'").arg(symbol),
                      token.kind == TokenKind::End ? QStringLiteral("unexpected end of file - ") + words
                                                   : words};
    }
    void requireName(const QString& problem, const QString& words)
    {
        const Token& token = peek();
        if (token.kind != TokenKind::Identifier)
            throw Failure{token.offset, problem, words};
        ++index_;
    }

    Failure tokenizerFailure(const Token& token) const
    {
        const QString words = QStringLiteral("Invalid character - ")
            + (token.text.isEmpty() ? QStringLiteral("\\uFFFF") : parserSpelling(token.text));
        switch (list_.stop) {
        case StopReason::Character:
            return {token.offset, QStringLiteral("无效字符 %1").arg(userSpelling(token.text)), words};
        case StopReason::OpenString:
            return {token.offset, QStringLiteral("字符串缺少结尾的引号"), words};
        case StopReason::OpenComment:
            return {token.offset, QStringLiteral("注释缺少结尾的 '*/'"), words};
        case StopReason::UnfinishedNumber:
            break;
        }
        return {token.offset, QStringLiteral("数字不完整"), words};
    }

    Failure invalidExpression(const Token& token) const
    {
        if (token.kind == TokenKind::End)
            return {token.offset, QStringLiteral("缺少表达式"),
                    QStringLiteral("unexpected end of file; expression expected")};
        return {token.offset, QStringLiteral("这里不能是 '%1'").arg(token.text),
                QStringLiteral("Invalid expression, last token: %1").arg(token.text)};
    }

    // The game's parser runs off the end of a line that stops inside a
    // construct and reports its own crash.
    Failure unfinished(const QString& problem) const
    {
        return {list_.tokens[index_].offset, problem,
                QStringLiteral("parser exception: java.lang.NullPointerException")};
    }

    // Counts how deep the parse has gone; too deep a line fails as the
    // game's parser would, instead of exhausting our own stack.
    class Depth {
    public:
        Depth(Parser& parser, int cost) : parser_(parser), cost_(cost)
        {
            parser_.depth_ += cost_;
            if (parser_.depth_ > kDepthBudget || parser_.stackUsed() > stackRoom())
                throw Failure{parser_.peek().offset, QStringLiteral("嵌套太深"),
                              QStringLiteral("parser exception: java.lang.StackOverflowError")};
        }
        ~Depth() { parser_.depth_ -= cost_; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;

    private:
        Parser& parser_;
        int cost_;
    };

    // ---- top level ----

    void parseImport()
    {
        next(); // import
        const QString words = QStringLiteral("identifier expected");
        requireName(QStringLiteral("缺少名称"), words);
        while (optionalSymbol(u"."))
            requireName(QStringLiteral("缺少名称"), words);
        if (optionalKeyword(u"as"))
            requireName(QStringLiteral("缺少名称"), words);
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
        if (token.isSymbol(u"$"))
            throw Failure{token.offset, QStringLiteral("不支持 '$' 扩展"),
                          QStringLiteral("expand expected")};
        parseStatement();
    }

    void parseGlobal()
    {
        next();
        requireName(QStringLiteral("缺少名称"), QStringLiteral("Global value requires a name!"));
        if (optionalKeyword(u"as"))
            parseType();
        if (!peek().isSymbol(u"="))
            throw Failure{peek().offset, QStringLiteral("全局值必须赋初值"),
                          QStringLiteral("Global values have to be initialized!")};
        next();
        parseExpression();
        requireSymbol(u";");
    }

    void parseFunction()
    {
        next(); // function
        requireName(QStringLiteral("缺少函数名"), QStringLiteral("identifier expected"));
        parseFunctionRest();
    }

    // (parameters) [as type] { statements }
    void parseFunctionRest()
    {
        requireSymbol(u"(");
        if (!optionalSymbol(u")")) {
            do {
                requireName(QStringLiteral("缺少参数名"), QStringLiteral("identifier expected"));
                if (optionalKeyword(u"as"))
                    parseType();
                if (optionalSymbol(u"="))
                    parseExpression();
            } while (optionalSymbol(u","));
            requireSymbol(u")");
        }
        if (optionalKeyword(u"as"))
            parseType();
        requireSymbol(u"{");
        parseBlockRest();
    }

    void parseClass()
    {
        next();
        requireName(QStringLiteral("缺少类名"), QStringLiteral("ClassName required"));
        requireSymbol(u"{");
        while (!optionalSymbol(u"}")) {
            const Token& token = peek();
            if (token.kind == TokenKind::End)
                throw unfinished(QStringLiteral("缺少 '}'"));
            if (optionalKeyword(u"zenConstructor") || optionalKeyword(u"frigginConstructor")) {
                parseFunctionRest();
            } else if (optionalKeyword(u"function")) {
                requireName(QStringLiteral("缺少函数名"), QStringLiteral("identifier expected"));
                parseFunctionRest();
            } else {
                optionalKeyword(u"static");
                if (!optionalKeyword(u"var") && !optionalKeyword(u"val"))
                    throw invalidExpression(token);
                parseVariableRest();
            }
        }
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
                if (!optionalSymbol(u";")) {
                    parseExpression();
                    requireSymbol(u";");
                }
                return;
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
                if (peek().kind != TokenKind::Integer)
                    throw Failure{peek().offset, QStringLiteral("缺少整数"),
                                  QStringLiteral("integer expected")};
                next();
                return requireSymbol(u";");
            }
            if (optionalKeyword(u"break") || optionalKeyword(u"continue"))
                return requireSymbol(u";");
        }
        parseExpression();
        requireSymbol(u";");
    }

    // A statement that must follow (a body); the line may not end first.
    void parseBody()
    {
        if (peek().kind == TokenKind::End)
            throw unfinished(QStringLiteral("缺少语句"));
        parseStatement();
    }

    void parseBlockRest()
    {
        while (!optionalSymbol(u"}")) {
            if (peek().kind == TokenKind::End)
                throw unfinished(QStringLiteral("缺少 '}'"));
            parseStatement();
        }
    }

    void parseVariableRest()
    {
        requireName(QStringLiteral("缺少变量名"), QStringLiteral("identifier expected"));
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
        requireName(QStringLiteral("缺少变量名"), QStringLiteral("identifier expected"));
        if (optionalSymbol(u","))
            requireName(QStringLiteral("缺少变量名"), QStringLiteral("identifier expected"));
        if (!optionalKeyword(u"in"))
            throw Failure{peek().offset, QStringLiteral("缺少 'in'"), QStringLiteral("in expected")};
        parseExpression();
        parseBody();
    }

    // ---- types ----

    void parseType()
    {
        const Token& token = peek();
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
                requireName(QStringLiteral("缺少类型名"), QStringLiteral("identifier expected"));
        } else if (token.isSymbol(u"[")) {
            next();
            parseType();
            requireSymbol(u"]");
        } else if (token.isKeyword(u"function")) {
            next();
            requireSymbol(u"(");
            if (!optionalSymbol(u")")) {
                do
                    parseType();
                while (optionalSymbol(u","));
                requireSymbol(u")");
            }
            parseType();
        } else {
            throw Failure{token.offset, QStringLiteral("未知的类型"),
                          QStringLiteral("Unknown type: %1").arg(token.text)};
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
        parseConditional();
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
        static constexpr QStringView kComparisons[] = {u"==", u"!=", u"<", u"<=", u">", u">="};
        for (const QStringView op : kComparisons)
            if (token.isSymbol(op))
                return true;
        return token.isKeyword(u"in") || token.isKeyword(u"has");
    }

    static bool isOperatorOfLevel(const Token& token, int level)
    {
        switch (level) {
        case 0: return token.isSymbol(u"||");
        case 1: return token.isSymbol(u"&&");
        case 2: return token.isSymbol(u"|");
        case 3: return token.isSymbol(u"^");
        case 4: return token.isSymbol(u"&");
        case 6: return token.isSymbol(u"+") || token.isSymbol(u"-") || token.isSymbol(u"~");
        case 7: return token.isSymbol(u"*") || token.isSymbol(u"/") || token.isSymbol(u"%");
        default: return false;
        }
    }

    void parseUnary()
    {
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
            } else if (token.isSymbol(u"..") || token.is(TokenKind::Identifier, u"to")) {
                next();
                parseNested();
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
        if (token.kind == TokenKind::Identifier || token.kind == TokenKind::String
            || token.isKeyword(u"version") || token.isKeyword(u"string")) {
            next();
            return;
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
                return parseFunctionRest();
            throw invalidExpression(token);
        default:
            break;
        }
        if (token.isSymbol(u"<"))
            return parseBracketRest();
        if (token.isSymbol(u"["))
            return parseArrayRest();
        if (token.isSymbol(u"{"))
            return parseMapRest();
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
            if (!optionalSymbol(u",")) {
                const Token& token = peek();
                if (token.isSymbol(u"]")) {
                    next();
                    return;
                }
                throw Failure{token.offset, QStringLiteral("缺少 ']' 或 ','"),
                              token.kind == TokenKind::End
                                  ? QStringLiteral("unexpected end of file - ] or , expected")
                                  : QStringLiteral("] or , expected")};
            }
            if (optionalSymbol(u"]"))
                return;
        }
    }

    // {key: value, ...} with an optional trailing comma.
    void parseMapRest()
    {
        if (optionalSymbol(u"}"))
            return;
        for (;;) {
            parseNested();
            requireSymbol(u":");
            parseNested();
            if (!optionalSymbol(u",")) {
                requireSymbol(u"}");
                return;
            }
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
            throw outOfRange(token);
    }

    void checkHexInteger(const Token& token)
    {
        const QStringView digits = token.text.sliced(2);
        bool ok = false;
        const qulonglong value = digits.toULongLong(&ok, 16);
        if (!ok || value > qulonglong(std::numeric_limits<qlonglong>::max()))
            throw Failure{token.offset,
                          digits.isEmpty() ? QStringLiteral("'0x' 后缺少十六进制数字")
                                           : QStringLiteral("数字超出范围"),
                          QStringLiteral("parser exception: java.lang.NumberFormatException")};
    }

    static Failure outOfRange(const Token& token)
    {
        return {token.offset, QStringLiteral("数字超出范围"),
                QStringLiteral("parser exception: java.lang.NumberFormatException")};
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

    const TokenList& list_;
    std::uintptr_t stackStart_;
    std::size_t index_ = 0;
    int depth_ = 0;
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

CheckResult checkLine(QStringView line)
{
    const TokenList tokens = tokenize(line);
    try {
        Parser(tokens).parseLine();
        return {};
    } catch (const Failure& failure) {
        return {false, characterNumber(line, failure.offset), failure.problem,
                failure.parserWords};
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

} // namespace orvandel::zenscript

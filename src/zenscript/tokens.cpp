#include "zenscript/tokens.h"

namespace orvandel::zenscript {
namespace {

// Words both parsers read as keywords, never as names. "break" and
// "continue" come with "while" in the newer parser; whether the older one
// reserves them is not known, so they stay reserved (the stricter reading).
constexpr QStringView kKeywords[] = {
    u"any", u"bool", u"byte", u"short", u"int", u"long", u"float", u"double", u"string",
    u"function", u"in", u"void", u"as", u"version", u"if", u"else", u"for", u"return",
    u"var", u"val", u"null", u"true", u"false", u"import", u"break", u"continue",
};

// Keywords only the newer parser has; MineTweaker 3.0.10 reads them as names.
constexpr QStringView kNewerKeywords[] = {
    u"global", u"static", u"instanceof", u"while", u"zenClass", u"zenConstructor",
    u"frigginClass", u"frigginConstructor", u"has",
};

// Operators of two characters, tried before those of one so that the
// longest match wins.
constexpr char16_t kTwoCharacterSymbols[][2] = {
    {u'.', u'.'}, {u'+', u'='}, {u'-', u'='}, {u'*', u'='}, {u'/', u'='}, {u'%', u'='},
    {u'|', u'='}, {u'|', u'|'}, {u'&', u'='}, {u'&', u'&'}, {u'^', u'='}, {u'~', u'='},
    {u'<', u'='}, {u'>', u'='}, {u'=', u'='}, {u'!', u'='},
};
constexpr QStringView kOneCharacterSymbols = u"{}[].,+-*/%|&^?:()~;<>=!$";

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isHexDigit(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
bool isNameStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}
bool isNamePart(QChar c) { return isNameStart(c) || isDigit(c); }
bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

class Scanner {
public:
    Scanner(QStringView line, Engine engine, bool goOnAfterInvalid)
        : line_(line), newer_(engine == Engine::Fork), goOn_(goOnAfterInvalid)
    {
    }

    TokenList run()
    {
        while (!stopped_) {
            skipSpaceAndComments();
            if (stopped_)
                resumeAfterInvalid();
            if (stopped_)
                break;
            if (pos_ >= line_.size()) {
                push(TokenKind::End, pos_);
                break;
            }
            scanToken();
            if (stopped_)
                resumeAfterInvalid();
        }
        return std::move(result_);
    }

private:
    QChar at(qsizetype i) const { return i < line_.size() ? line_[i] : QChar(); }
    bool atEnd(qsizetype i) const { return i >= line_.size(); }

    void push(TokenKind kind, qsizetype start)
    {
        result_.tokens.push_back({kind, line_.sliced(start, pos_ - start), start});
    }

    // In a whole script, tokens go on from the next line after an invalid
    // one; a string or comment left open runs to the end of the text.
    void resumeAfterInvalid()
    {
        if (!goOn_ || atEnd(result_.tokens.back().offset))
            return;
        const qsizetype newline = line_.indexOf(u'\n', result_.tokens.back().offset);
        pos_ = newline < 0 ? line_.size() : newline + 1;
        stopped_ = false;
    }

    // The tokenizer gives up at `where`: the character it could not take.
    void fail(qsizetype where, StopReason reason)
    {
        const bool pair = at(where).isHighSurrogate() && at(where + 1).isLowSurrogate();
        const qsizetype length = atEnd(where) ? 0 : pair ? 2 : 1;
        // An unfinished number stays one whatever stops it; a string or a
        // comment is unfinished only when the text ends inside it.
        result_.stop = atEnd(where) || reason == StopReason::UnfinishedNumber
            ? reason
            : StopReason::Character;
        result_.tokens.push_back(
            {TokenKind::Invalid, line_.sliced(where, length), where, result_.stop});
        stopped_ = true;
    }

    void skipSpaceAndComments()
    {
        while (!atEnd(pos_)) {
            const QChar c = line_[pos_];
            if (isSpace(c)) {
                ++pos_;
            } else if (c == u'#' || (c == u'/' && at(pos_ + 1) == u'/')) {
                // Only "\n" ends such a comment, as in the game's reader: a
                // lone "\r" does not.
                const qsizetype newline = line_.indexOf(u'\n', pos_);
                pos_ = newline < 0 ? line_.size() : newline + 1;
            } else if (c == u'/' && at(pos_ + 1) == u'*') {
                const qsizetype close = line_.indexOf(u"*/", pos_ + 2);
                if (close < 0)
                    return fail(line_.size(), StopReason::OpenComment);
                pos_ = close + 2;
            } else {
                return;
            }
        }
    }

    void scanToken()
    {
        const QChar c = line_[pos_];
        if (isNameStart(c))
            return scanName();
        if (isDigit(c) || (c == u'-' && isDigit(at(pos_ + 1))))
            return scanNumber();
        if (c == u'"' || c == u'\'')
            return scanString(c);
        const qsizetype start = pos_;
        const QChar second = at(pos_ + 1);
        for (const auto& symbol : kTwoCharacterSymbols) {
            if (c == symbol[0] && second == symbol[1]) {
                pos_ += 2;
                return push(TokenKind::Symbol, start);
            }
        }
        if (kOneCharacterSymbols.contains(c)) {
            ++pos_;
            return push(TokenKind::Symbol, start);
        }
        fail(pos_, StopReason::Character);
    }

    void scanName()
    {
        const qsizetype start = pos_;
        while (!atEnd(pos_) && isNamePart(line_[pos_]))
            ++pos_;
        const QStringView word = line_.sliced(start, pos_ - start);
        bool keyword = false;
        if (word.front().isLower()) {
            for (const QStringView k : kKeywords)
                keyword = keyword || word == k;
            for (const QStringView k : kNewerKeywords)
                keyword = keyword || (newer_ && word == k);
        }
        push(keyword ? TokenKind::Keyword : TokenKind::Identifier, start);
    }

    qsizetype skipDigits(qsizetype i) const
    {
        while (!atEnd(i) && isDigit(line_[i]))
            ++i;
        return i;
    }

    // -?(0|[1-9][0-9]*) then a long suffix, a hex tail or a decimal part.
    void scanNumber()
    {
        const qsizetype start = pos_;
        const bool negative = line_[pos_] == u'-';
        if (negative)
            ++pos_;
        if (line_[pos_] == u'0') {
            ++pos_;
            if (newer_ && !negative && at(pos_) == u'x') {
                ++pos_;
                while (!atEnd(pos_) && isHexDigit(line_[pos_]))
                    ++pos_;
                return push(TokenKind::HexInteger, start);
            }
        } else {
            pos_ = skipDigits(pos_);
        }
        if (newer_ && (at(pos_) == u'l' || at(pos_) == u'L')) {
            ++pos_;
            return push(TokenKind::Integer, start);
        }
        if (at(pos_) != u'.')
            return push(TokenKind::Integer, start);
        scanDecimalTail(start);
    }

    // After the point: digits, an optional exponent, an optional f/d suffix.
    // Each part once begun must be finished: the tokenizer cannot back up.
    void scanDecimalTail(qsizetype start)
    {
        ++pos_; // the point
        if (!isDigit(at(pos_)))
            return fail(pos_, StopReason::UnfinishedNumber);
        pos_ = skipDigits(pos_);
        if (at(pos_) == u'e' || at(pos_) == u'E') {
            ++pos_;
            if (at(pos_) == u'+' || at(pos_) == u'-')
                ++pos_;
            if (!isDigit(at(pos_)))
                return fail(pos_, StopReason::UnfinishedNumber);
            pos_ = skipDigits(pos_);
        }
        const QChar suffix = at(pos_);
        if (newer_ && (suffix == u'f' || suffix == u'F' || suffix == u'd' || suffix == u'D'))
            ++pos_;
        push(TokenKind::Decimal, start);
    }

    void scanString(QChar quote)
    {
        const qsizetype start = pos_++;
        for (;;) {
            if (atEnd(pos_))
                return fail(pos_, StopReason::OpenString);
            const QChar c = line_[pos_++];
            if (c == quote)
                return push(TokenKind::String, start);
            if (c != u'\\')
                continue;
            if (!scanEscape())
                return;
        }
    }

    // \" \' \\ \/ \b \f \n \r \t and \uXXXX; anything else stops the tokenizer.
    bool scanEscape()
    {
        const QChar c = at(pos_);
        if (QStringView(u"'\"\\/bfnrt").contains(c) && !atEnd(pos_)) {
            ++pos_;
            return true;
        }
        if (c != u'u') {
            fail(pos_, StopReason::OpenString);
            return false;
        }
        ++pos_;
        for (int i = 0; i < 4; ++i, ++pos_) {
            if (!isHexDigit(at(pos_))) {
                fail(pos_, StopReason::OpenString);
                return false;
            }
        }
        return true;
    }

    QStringView line_;
    bool newer_;
    bool goOn_;
    qsizetype pos_ = 0;
    bool stopped_ = false;
    TokenList result_;
};

} // namespace

TokenList tokenize(QStringView line, Engine engine)
{
    return Scanner(line, engine, false).run();
}

std::vector<Token> tokenizeScript(QStringView text, Engine engine)
{
    std::vector<Token> tokens = Scanner(text, engine, true).run().tokens;
    if (tokens.back().kind != TokenKind::End)
        tokens.push_back({TokenKind::End, text.sliced(text.size()), text.size()});
    return tokens;
}

} // namespace orvandel::zenscript

#pragma once

// Splits ZenScript text (one line, or a whole script file) into the tokens
// the game's parser reads. The game's tokenizer takes the longest match and
// never backs up, so "1." followed by anything but a digit is an invalid
// character, not "1" and ".".

#include <QString>
#include <QStringView>

#include <vector>

namespace orvandel::zenscript {

// Which game parser a script is read for. MineTweaker 3.0.10, the last
// official release for the game's 1.7.10, ships an older parser than the
// maintained fork (and later versions) do: it knows fewer words and literals.
enum class Engine { MineTweaker3, Fork };

enum class TokenKind {
    Identifier,
    Keyword,
    Integer,
    HexInteger,
    Decimal,
    String,
    Symbol,
    End,     // the end of the line
    Invalid, // a character the tokenizer cannot take; nothing follows it
};

// Why the tokenizer stopped at an Invalid token.
enum class StopReason { Character, OpenString, OpenComment, UnfinishedNumber };

struct Token {
    TokenKind kind = TokenKind::End;
    QStringView text; // for Invalid: the character it stopped at (empty at the end)
    qsizetype offset = 0; // in UTF-16 code units from the start of the text
    StopReason stop = StopReason::Character; // for Invalid only
    qsizetype end() const { return offset + text.size(); }
    bool is(TokenKind k, QStringView t) const { return kind == k && text == t; }
    bool isSymbol(QStringView t) const { return is(TokenKind::Symbol, t); }
    bool isKeyword(QStringView t) const { return is(TokenKind::Keyword, t); }
};

struct TokenList {
    std::vector<Token> tokens; // ends with End or Invalid
    StopReason stop = StopReason::Character;
};

// The tokens of one line, up to the first character the tokenizer cannot take.
TokenList tokenize(QStringView line, Engine engine = Engine::Fork);

// The tokens of a whole script. The game stops at the first Invalid token;
// this goes on after it from the next line, so that later problems can be
// found too. Ends with End.
std::vector<Token> tokenizeScript(QStringView text, Engine engine);

} // namespace orvandel::zenscript

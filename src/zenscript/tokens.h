#pragma once

// Splits one line of ZenScript into the tokens the game's parser reads.
// The game's tokenizer takes the longest match and never backs up, so "1."
// followed by anything but a digit is an invalid character, not "1" and ".".

#include <QString>
#include <QStringView>

#include <vector>

namespace orvandel::zenscript {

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

struct Token {
    TokenKind kind = TokenKind::End;
    QStringView text; // for Invalid: the character it stopped at (empty at the end)
    qsizetype offset = 0;
    bool is(TokenKind k, QStringView t) const { return kind == k && text == t; }
    bool isSymbol(QStringView t) const { return is(TokenKind::Symbol, t); }
    bool isKeyword(QStringView t) const { return is(TokenKind::Keyword, t); }
};

// Why the tokenizer stopped at an Invalid token.
enum class StopReason { Character, OpenString, OpenComment, UnfinishedNumber };

struct TokenList {
    std::vector<Token> tokens; // ends with End or Invalid
    StopReason stop = StopReason::Character;
};

TokenList tokenize(QStringView line);

} // namespace orvandel::zenscript

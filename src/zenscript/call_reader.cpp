/*
 * Parses the tokens of one script statement by recursive descent into a CallReading: a dotted
 * target, a method, and each argument as a Value with a kind and the source span it covers. Reader
 * walks the token span with a single forward cursor. expression climbs eight binary precedence
 * levels down to unary, postfix and primary. combine, member and bracketKind work out a kind
 * wherever a literal, an operator on brackets or numbers, or a table lookup tells it. Anything the
 * reader cannot follow throws GiveUp, which readStatement turns into an empty result, as it does
 * for a statement that is not a lone call. A bare name the scope does not resolve becomes
 * UnknownName, which binary and unary operators, members, indexes, calls and casts carry through.
 */
#include "zenscript/call_reader.h"

namespace orvandel::zenscript {
namespace {

// Deeper nesting than this is read as not judged: real statements stay far
// below it, and the reader's stack stays small.
constexpr int kMostDepth = 64;

// The game's global values and the roots of its class names: a statement may
// name them without declaring them. Their kinds are not judged.
constexpr QStringView kGlobals[] = {
    u"recipes", u"furnace", u"oreDict", u"events", u"server", u"client", u"game",
    u"loadedMods", u"format", u"vanilla", u"logger", u"print", u"max", u"min",
    u"mods", u"minetweaker", u"modtweaker",
};

// Bracket kinds later versions of the engine read; a pack may add them too,
// so they are not taken for items.
constexpr QStringView kOtherBrackets[] = {
    u"entity", u"enchantment", u"potion", u"biome", u"blockstate", u"creativetab",
    u"soundevent", u"damageSource", u"tile",
};

// Exact, case-sensitive match by a linear scan of kGlobals, so a longer word such as "recipesX" is
// no global.
bool isGlobal(QStringView word)
{
    for (QStringView global : kGlobals) {
        if (word == global)
            return true;
    }
    return false;
}

// Receives the text between "<" and ">". Only the part before the first colon picks the kind,
// trimmed and compared case-sensitively: "ore:ingotIron" gives Ore, "minecraft:stone:3" gives Item
// through its prefix "minecraft", and an empty bracket or one with no colon gives Unjudged.
ValueKind bracketKind(QStringView content)
{
    const QStringView inside = content.trimmed();
    if (inside == u"*")
        return ValueKind::AnyIngredient;
    const qsizetype colon = inside.indexOf(u':');
    if (colon < 0)
        return ValueKind::Unjudged; // no handler of ours reads it
    const QStringView prefix = inside.first(colon).trimmed();
    if (prefix == u"ore")
        return ValueKind::Ore;
    if (prefix == u"liquid")
        return ValueKind::Liquid;
    if (prefix == u"aspect")
        return ValueKind::Aspect;
    if (prefix == u"gas")
        return ValueKind::Gas;
    if (prefix == u"aura")
        return ValueKind::Aura;
    for (QStringView other : kOtherBrackets) {
        if (prefix == other)
            return ValueKind::Unjudged;
    }
    return ValueKind::Item; // <modid:name>, <item:...>, <ic2-item:...>
}

// Aura is not counted, though it is a bracket kind of its own, and neither are WeightedItem or the
// non-bracket kinds, so "|" and "*" leave those unjudged.
bool isIngredientKind(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Item:
    case ValueKind::Ore:
    case ValueKind::Liquid:
    case ValueKind::AnyIngredient:
    case ValueKind::Ingredient:
    case ValueKind::Aspect:
    case ValueKind::Gas:
        return true;
    default:
        return false;
    }
}

// combine gives Integer only when both operands are Integer, and Decimal when either one is
// Decimal.
bool isNumber(ValueKind kind)
{
    return kind == ValueKind::Integer || kind == ValueKind::Decimal;
}

// Binary operators, loosest first; each level binds tighter than the one
// before: || && | ^ & (== != < <= > >= in has) (+ - ~) (* / %).
constexpr int kBinaryLevels = 8;

// The level of the binary operator `token` is, or -1. Read from its
// characters, as it is asked for at every level of every operand.
int binaryLevel(const Token& token)
{
    // Keywords count only for "in" and "has". A symbol of one or two characters is judged by both:
    // "||" gives 0 and "|" gives 2, "&&" gives 1 and "&" gives 4. "=", "!" and "!!" give -1
    // because equality and inequality need their "=", and any symbol longer than two characters is
    // never an operator here.
    if (token.kind == TokenKind::Keyword)
        return token.text == u"in" || token.text == u"has" ? 5 : -1;
    if (token.kind != TokenKind::Symbol || token.text.isEmpty() || token.text.size() > 2)
        return -1;
    const char16_t first = token.text[0].unicode();
    const char16_t second = token.text.size() == 2 ? token.text[1].unicode() : u'\0';
    switch (first) {
    case u'|':
        return second == u'|' ? 0 : second == u'\0' ? 2 : -1;
    case u'&':
        return second == u'&' ? 1 : second == u'\0' ? 4 : -1;
    case u'^':
        return second == u'\0' ? 3 : -1;
    case u'=':
    case u'!':
        return second == u'=' ? 5 : -1;
    case u'<':
    case u'>':
        return second == u'\0' || second == u'=' ? 5 : -1;
    case u'+':
    case u'-':
    case u'~':
        return second == u'\0' ? 6 : -1;
    case u'*':
    case u'/':
    case u'%':
        return second == u'\0' ? 7 : -1;
    default:
        return -1;
    }
}

// Thrown at any depth of the descent and caught only in readStatement, so no partial reading
// leaves the Reader.
struct GiveUp {}; // the tokens are no call this reader can follow

// pos_ only moves forward and nothing rewinds it, so each Reader reads one statement from its
// first token.
class Reader {
public:
    Reader(std::span<const Token> tokens, const NameScope& scope) : tokens_(tokens), scope_(scope) {}

    std::optional<CallReading> readStatement()
    {
        try {
            return statement();
        } catch (const GiveUp&) {
            return std::nullopt;
        }
    }

private:
    // Every index past the tokens yields one shared default Token, so lookahead such as at(pos_ +
    // 2) never reads out of range, and peek and next can run past a statement that ends early.
    const Token& at(std::size_t i) const
    {
        static const Token end{};
        return i < tokens_.size() ? tokens_[i] : end;
    }
    const Token& peek() const { return at(pos_); }
    const Token& next() { return at(pos_++); }
    static qsizetype endOf(const Token& token) { return token.offset + token.text.size(); }
    // The end offset of the last consumed token, which closes a value's span after its postfix
    // parts; 0 before any token has been read.
    qsizetype lastEnd() const { return pos_ > 0 ? endOf(at(pos_ - 1)) : 0; }

    static bool isWord(const Token& token) { return token.kind == TokenKind::Identifier; }
    bool atSymbol(QStringView symbol) const { return peek().isSymbol(symbol); }
    // Past the last token, or at the End token that closes a line.
    bool atEnd() const { return pos_ >= tokens_.size() || peek().kind == TokenKind::End; }

    // A missing expected symbol means the statement is not a call this reader can follow, so the
    // whole statement is abandoned rather than reported at a position.
    void expect(QStringView symbol)
    {
        if (!atSymbol(symbol))
            throw GiveUp{};
        ++pos_;
    }

    // Only a dotted chain of at least two words followed by "(" is a call: "print(1)" and "x =
    // a.b(1)" return nothing, without throwing. The last word becomes the method and the rest the
    // target, so "recipes.addShaped(...)" has the target ["recipes"]. Tokens left over after ")"
    // and an optional ";", such as a second statement, also give nothing.
    std::optional<CallReading> statement()
    {
        CallReading call;
        if (!isWord(peek()))
            return std::nullopt;
        call.target << next().text.toString();
        while (atSymbol(u".")) {
            ++pos_;
            if (!isWord(peek()))
                return std::nullopt;
            call.target << next().text.toString();
        }
        if (call.target.size() < 2 || !atSymbol(u"("))
            return std::nullopt;
        call.method = call.target.takeLast();
        // The method's token is the one just consumed, so its offsets are taken from at(pos_ - 1)
        // before "(" is passed.
        const Token& name = at(pos_ - 1);
        call.methodBegin = name.offset;
        call.methodEnd = endOf(name);
        call.openParen = peek().offset;
        ++pos_;
        call.arguments = list(u")", 0);
        // list consumed the matching ")", so the previous token is that parenthesis.
        call.closeParen = at(pos_ - 1).offset;
        if (atSymbol(u";"))
            ++pos_;
        if (!atEnd())
            return std::nullopt;
        return call;
    }

    // Comma-separated values up to `close`, which is consumed.
    std::vector<Value> list(QStringView close, int depth)
    {
        std::vector<Value> values;
        // An empty list gives no values. A lone comma, as in "(,)", reaches primary as an operand
        // and gives up there.
        if (atSymbol(close)) {
            ++pos_;
            return values;
        }
        for (;;) {
            values.push_back(expression(depth + 1));
            if (atSymbol(u",")) {
                ++pos_;
                if (atSymbol(close)) { // a trailing comma
                    ++pos_;
                    return values;
                }
                continue;
            }
            expect(close);
            return values;
        }
    }

    Value expression(int depth)
    {
        // Lists, parentheses, indexes and right operands all pass a larger depth back into
        // expression, so this one check bounds their nesting.
        if (depth > kMostDepth)
            throw GiveUp{};
        Value value = binary(0, depth);
        // Neither the condition nor the first branch decides the kind, so a ternary is always
        // unjudged and spans from the condition to the last branch, even when a branch is an
        // UnknownName.
        if (atSymbol(u"?")) { // a ? b : c
            ++pos_;
            expression(depth + 1);
            expect(u":");
            const Value otherwise = expression(depth + 1);
            return unjudged(value.begin, otherwise.end);
        }
        return value;
    }

    // Precedence climbing by recursion: level kBinaryLevels hands over to unary, and each level
    // reads its tighter level first, then loops while the next operator sits at its own level,
    // which makes every level left-associative. For "1 + 2 * 3", level 6 reads 1 and sees "+",
    // then reads "2 * 3" at level 7 as an Integer, so the sum is also an Integer.
    Value binary(int level, int depth)
    {
        if (level == kBinaryLevels)
            return unary(depth);
        Value left = binary(level + 1, depth);
        while (binaryLevel(peek()) == level) {
            const QStringView op = next().text;
            const Value right = binary(level + 1, depth + 1);
            left = combine(op, std::move(left), right);
        }
        return left;
    }

    // The kind an operator gives, as far as the engine's operators on
    // brackets and numbers tell it.
    static Value combine(QStringView op, Value left, const Value& right)
    {
        // The result spans both operands and keeps its default kind when no rule below applies.
        // Every "|" is taken by the first branch, so "|" without an ingredient on its left stays
        // unjudged, even between two Bools.
        Value result;
        result.begin = left.begin;
        result.end = right.end;
        result.coreBegin = result.begin;
        result.coreEnd = result.end;
        const ValueKind l = left.kind;
        const ValueKind r = right.kind;
        if (op == u"|") {
            if (isIngredientKind(l))
                result.kind = ValueKind::Ingredient; // IIngredient.or
        } else if (op == u"*" && isIngredientKind(l)) {
            // The amount keeps an item an item and a liquid a liquid; any
            // other ingredient becomes a plain ingredient.
            result.kind = l == ValueKind::Item || l == ValueKind::Liquid ? l : ValueKind::Ingredient;
            // The core span stays the bracket's own, and shownAs keeps the first kind recorded, so
            // "<liquid:water> * 1000" is a Liquid whose core is the bracket alone, and further
            // amounts do not overwrite that.
            result.shownAs = left.shownAs == ValueKind::Unjudged ? l : left.shownAs;
            result.coreBegin = left.coreBegin;
            result.coreEnd = left.coreEnd;
        } else if (op == u"%" && l == ValueKind::Item) {
            result.kind = ValueKind::WeightedItem;
        } else if ((op == u"+" || op == u"-" || op == u"*" || op == u"/" || op == u"%")
                   && isNumber(l) && isNumber(r)) {
            // The "*" and "%" forms on brackets are tested before this one. Here "3 / 2" is an
            // Integer and "3 / 2.0" is a Decimal.
            result.kind = l == ValueKind::Integer && r == ValueKind::Integer ? ValueKind::Integer
                                                                             : ValueKind::Decimal;
        } else if (op == u"~" || (op == u"+" && (l == ValueKind::String || r == ValueKind::String))) {
            result.kind = ValueKind::String;
        } else if (op == u"==" || op == u"!=" || op == u"<" || op == u"<=" || op == u">"
                   || op == u">=" || op == u"&&" || op == u"||" || op == u"in" || op == u"has") {
            result.kind = ValueKind::Bool;
        }
        // An unknown name wins over any kind worked out above, the left one first: in "a + b" with
        // both names unknown, a is returned with its own span.
        if (l == ValueKind::UnknownName)
            return left; // the game stops at the name first
        if (r == ValueKind::UnknownName)
            return right;
        return result;
    }

    Value unary(int depth)
    {
        // Prefix operators recurse, so "- -x" is read. The kind survives only for "-" on a number,
        // "!" on a Bool, or an unknown name, so "~x" and "-true" are unjudged. Both the span and
        // the core begin at the operator, so "-5" covers its sign.
        if (atSymbol(u"-") || atSymbol(u"!") || atSymbol(u"~")) {
            const Token& op = next();
            Value operand = unary(depth + 1);
            const bool keeps = (op.text == u"-" && isNumber(operand.kind))
                || (op.text == u"!" && operand.kind == ValueKind::Bool)
                || operand.kind == ValueKind::UnknownName;
            if (!keeps)
                operand.kind = ValueKind::Unjudged;
            operand.begin = op.offset;
            operand.coreBegin = op.offset;
            return operand;
        }
        // Postfix parts bind to the primary first, so "-a.b" negates the member, not a.
        return postfix(primary(depth), depth);
    }

    // Loops until no member, index, call or cast follows. Arguments and indices are parsed only to
    // step past them and to give up on bad syntax; their kinds are dropped.
    Value postfix(Value value, int depth)
    {
        for (;;) {
            if (atSymbol(u".")) {
                ++pos_;
                if (!isWord(peek()) && peek().kind != TokenKind::Keyword)
                    throw GiveUp{};
                const QStringView name = next().text;
                const bool called = atSymbol(u"(");
                if (called) {
                    ++pos_;
                    list(u")", depth);
                }
                value = member(value, name, called);
            } else if (atSymbol(u"[")) {
                ++pos_;
                expression(depth + 1);
                expect(u"]");
                value = extended(value);
            } else if (atSymbol(u"(")) {
                ++pos_;
                list(u")", depth);
                value = extended(value);
            } else if (peek().isKeyword(u"as") || peek().isKeyword(u"instanceof")) {
                // "as" makes the value unjudged; "instanceof" makes it a Bool, unless the value is
                // an unknown name.
                const bool test = peek().isKeyword(u"instanceof");
                ++pos_;
                skipType();
                value = extended(value);
                if (test && value.kind != ValueKind::UnknownName)
                    value.kind = ValueKind::Bool;
            } else {
                return value;
            }
        }
    }

    // A member of a bracket value: its kind from the table's return type,
    // looked up on the value's own class, then on IIngredient (which every
    // bracket value is). Two answers, or none, leave it not judged.
    Value member(const Value& owner, QStringView name, bool called) const
    {
        Value result = extended(owner);
        if (owner.kind == ValueKind::UnknownName)
            return result;
        const QString ownerClass = classOfKind(owner.kind);
        if (ownerClass.isEmpty())
            return result;
        // IIngredient is tried only when the value's own class has no member of that name at all.
        // If that class has only a getter and the code calls it, found stays non-empty, nothing
        // matches, and IIngredient is never tried.
        std::span<const ApiMember> found = membersNamed(ownerClass, name);
        if (found.empty())
            found = membersNamed(u"IIngredient", name);
        QStringView returns;
        for (const ApiMember& candidate : found) {
            // Getters answer ".name" without parentheses; statics and methods answer ".name(...)".
            // Several forms with the same return type do not conflict.
            const bool isCall = candidate.kind != ApiMember::Getter;
            if (isCall != called)
                continue;
            const QStringView type(candidate.returns);
            if (!returns.isNull() && returns != type)
                return result;
            returns = type;
        }
        // When no form matches, returns is still a null view, and that null view is what
        // kindOfJavaType receives.
        result.kind = kindOfJavaType(returns);
        return result;
    }

    // Reads the type after "as" or "instanceof": one word or keyword, then any ".Word" and "[]"
    // pairs, so "int[][]" and "mods.x.Y" are both passed over; any other token ends the type.
    void skipType()
    {
        if (!isWord(peek()) && peek().kind != TokenKind::Keyword)
            throw GiveUp{};
        ++pos_;
        for (;;) {
            if (atSymbol(u".") && isWord(at(pos_ + 1))) {
                pos_ += 2;
            } else if (atSymbol(u"[") && at(pos_ + 1).isSymbol(u"]")) {
                pos_ += 2;
            } else {
                return;
            }
        }
    }

    // The kind stays at Value's default, which the rest of the reader treats as not judged.
    static Value unjudged(qsizetype begin, qsizetype end)
    {
        Value value;
        value.begin = value.coreBegin = begin;
        value.end = value.coreEnd = end;
        return value;
    }

    // What a member, an index or a cast makes of `owner`, up to here: not
    // judged, unless the owner is a name the game cannot find, where the
    // game stops first.
    Value extended(const Value& owner) const
    {
        if (owner.kind == ValueKind::UnknownName) {
            Value value = owner;
            value.end = value.coreEnd = lastEnd();
            return value;
        }
        return unjudged(owner.begin, lastEnd());
    }

    Value literal(ValueKind kind, const Token& token)
    {
        // The token passed in must be the current one, because it is consumed here.
        ++pos_;
        Value value = unjudged(token.offset, endOf(token));
        value.kind = kind;
        return value;
    }

    Value primary(int depth)
    {
        const Token& token = peek();
        switch (token.kind) {
        case TokenKind::Integer:
        case TokenKind::HexInteger:
            return literal(ValueKind::Integer, token);
        case TokenKind::Decimal:
            return literal(ValueKind::Decimal, token);
        case TokenKind::String:
            return literal(ValueKind::String, token);
        case TokenKind::Identifier:
            return name(depth);
        case TokenKind::Keyword:
            if (token.text == u"true" || token.text == u"false")
                return literal(ValueKind::Bool, token);
            if (token.text == u"null")
                return literal(ValueKind::Null, token);
            if (token.text == u"function")
                return skipFunction();
            // Any other keyword, such as "if", cannot begin an operand.
            throw GiveUp{};
        case TokenKind::Symbol:
            break;
        case TokenKind::End:
        case TokenKind::Invalid:
            throw GiveUp{};
        }
        // "<" at the start of an operand can only open a bracket; as an operator it is met in
        // binary instead.
        if (token.text == u"<")
            return bracket();
        if (token.text == u"[") {
            ++pos_;
            // The array's end is unknown until list has consumed "]", so it is set afterwards. Its
            // elements keep their own kinds, unlike the arguments of calls and indexes.
            Value array = unjudged(token.offset, 0);
            array.kind = ValueKind::Array;
            array.elements = list(u"]", depth);
            array.end = array.coreEnd = lastEnd();
            return array;
        }
        if (token.text == u"{") {
            ++pos_;
            skipBalanced(u"{", u"}");
            return unjudged(token.offset, lastEnd());
        }
        // Parentheses keep the inner kind and core span but widen the outer span to include them:
        // "(5)" is an Integer running from "(" to ")".
        if (token.text == u"(") {
            ++pos_;
            Value inner = expression(depth + 1);
            expect(u")");
            inner.begin = token.offset;
            inner.end = lastEnd();
            return inner;
        }
        throw GiveUp{};
    }

    // <...> up to the first ">": its kind from the part before the first ":".
    Value bracket()
    {
        // The content is measured by pointers, from the first token inside to the closing ">", so
        // the text between tokens is kept; this needs the tokens' texts to lie in one source
        // string. "<>" gives empty content, which bracketKind reads as Unjudged. An End or Invalid
        // token before ">" gives up.
        const Token& open = next();
        const std::size_t first = pos_;
        while (!atSymbol(u">")) {
            if (atEnd() || peek().kind == TokenKind::Invalid)
                throw GiveUp{};
            ++pos_;
        }
        const Token& close = next();
        const QChar* from = first < pos_ - 1 ? at(first).text.data() : close.text.data();
        const QStringView content(from, close.text.data() - from);
        Value value = unjudged(open.offset, endOf(close));
        value.kind = bracketKind(content);
        return value;
    }

    // A bare word: a global, a declared name, or one the game cannot find.
    Value name(int depth)
    {
        const Token& word = next();
        Value value = unjudged(word.offset, endOf(word));
        // Without a declares function, no word counts as declared.
        const bool declared = scope_.declares && scope_.declares(word.text);
        if (declared || isGlobal(word.text)) {
            // "oreDict.x" is an Ore only for the global (not a declared name) and only when x is
            // not called: "oreDict.ingotIron" is an Ore, while "oreDict.get(...)" is left to
            // postfix.
            if (word.text == u"oreDict" && atSymbol(u".") && isWord(at(pos_ + 1))
                && !at(pos_ + 2).isSymbol(u"(") && !declared) {
                pos_ += 2; // oreDict.name is that ore entry
                value.kind = ValueKind::Ore;
                value.end = value.coreEnd = lastEnd();
                return value;
            }
            // The arguments are consumed here, so postfix never sees this call, and the result is
            // an Integer whatever the arguments are.
            if ((word.text == u"max" || word.text == u"min") && !declared && atSymbol(u"(")) {
                ++pos_;
                list(u")", depth);
                value.kind = ValueKind::Integer;
                value.end = value.coreEnd = lastEnd();
            }
            return value;
        }
        // A short name from an import resolves, unjudged, before the word can be called unknown.
        if (scope_.importedClass && !scope_.importedClass(word.text).isEmpty())
            return value;
        // Any other bare word is one the game cannot find; word keeps its text for the message.
        value.kind = ValueKind::UnknownName;
        value.word = word.text.toString();
        return value;
    }

    // A function literal: its parameter list, any tokens up to "{" (such as a return type) and its
    // body, skipped by matching brackets and left unjudged.
    Value skipFunction()
    {
        const Token& start = next();
        if (!atSymbol(u"("))
            throw GiveUp{};
        ++pos_;
        skipBalanced(u"(", u")");
        while (!atSymbol(u"{")) {
            if (atEnd())
                throw GiveUp{};
            ++pos_;
        }
        ++pos_;
        skipBalanced(u"{", u"}");
        return unjudged(start.offset, lastEnd());
    }

    // Past the `close` that matches an `open` already read.
    void skipBalanced(QStringView open, QStringView close)
    {
        // Only open and close are counted, so other kinds of bracket inside do not matter. After
        // the first "{" of "{ a { b } }", depth goes 1, 2, 1, 0.
        int depth = 1;
        while (depth > 0) {
            if (atEnd() || peek().kind == TokenKind::Invalid)
                throw GiveUp{};
            const Token& token = next();
            if (token.isSymbol(open))
                ++depth;
            else if (token.isSymbol(close))
                --depth;
        }
    }

    // tokens_ and scope_ are borrowed, not owned; readCall keeps both alive for the one short life
    // of its Reader.
    std::span<const Token> tokens_;
    const NameScope& scope_;
    std::size_t pos_ = 0;
};

} // namespace

std::optional<CallReading> readCall(std::span<const Token> tokens, const NameScope& scope)
{
    return Reader(tokens, scope).readStatement();
}

} // namespace orvandel::zenscript

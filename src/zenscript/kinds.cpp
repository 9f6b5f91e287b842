/*
 * Decides whether a literal argument's kind fits a Java parameter type named by string, and words
 * both sides in Chinese. fitsParam settles the cases that hold for every type first: unjudged
 * values, unknown names and null. After that, types outside the modelled set take anything, and
 * array parameters need a list value. Finally it judges scalars by conversion, passing bracket
 * values to nativeFits. kindOfJavaType and classOfKind map between Java type names and value
 * kinds. describeWanted and describeRefused give the two halves of a WrongKind message.
 */
#include "zenscript/kinds.h"

namespace orvandel::zenscript {
namespace {

// Compares names exactly, case included, so "Integer" and "int" are different types.
bool isOneOf(QStringView type, std::initializer_list<QStringView> names)
{
    for (QStringView name : names) {
        if (type == name)
            return true;
    }
    return false;
}

// The Java primitive number types; "boolean" is kept apart in isBool.
bool isPrimitiveNumber(QStringView type)
{
    return isOneOf(type, {u"int", u"long", u"short", u"byte", u"double", u"float"});
}

bool isBoxedNumber(QStringView type)
{
    return isOneOf(type, {u"Integer", u"Long", u"Short", u"Byte", u"Double", u"Float"});
}

bool isWholeNumber(QStringView type)
{
    return isOneOf(type, {u"int", u"long", u"short", u"byte", u"Integer", u"Long", u"Short", u"Byte"});
}

bool isBool(QStringView type)
{
    return type == u"boolean" || type == u"Boolean";
}

// The parameter types the rules below cover; any other takes every value
// (a function, a block pattern, a player: nothing a literal says rules it
// out). WeightedLiquidStack is left out on purpose: it shares its script
// name with WeightedItemStack, and which of the two the engine keeps is not
// settled.
bool isModelled(QStringView type)
{
    return isPrimitiveNumber(type) || isBoxedNumber(type) || isBool(type)
        || isOneOf(type, {u"IItemStack", u"IIngredient", u"IOreDictEntry", u"ILiquidStack",
                          u"WeightedItemStack", u"IGasStack", u"IAuraStack", u"IAspectStack",
                          u"String", u"IData"});
}

// What a bracket value or a native value converts to: its own type, its Java
// supertypes, an expansion caster (an item is a weighted item at 100 %), and
// `bool` (the engine's not-null test).
bool nativeFits(ValueKind kind, QStringView type)
{
    // Every native value passes a boolean parameter, whatever its kind.
    if (isBool(type))
        return true;
    switch (kind) {
    case ValueKind::Item:
        return isOneOf(type, {u"IItemStack", u"IIngredient", u"WeightedItemStack"});
    case ValueKind::Ore:
        return isOneOf(type, {u"IOreDictEntry", u"IIngredient"});
    case ValueKind::Liquid:
        return isOneOf(type, {u"ILiquidStack", u"IIngredient"});
    case ValueKind::AnyIngredient:
    // Both kinds become IIngredient only and fit no narrower type, so a combined ingredient is
    // refused where a single item is wanted.
    case ValueKind::Ingredient:
        return type == u"IIngredient";
    case ValueKind::WeightedItem:
        return type == u"WeightedItemStack";
    case ValueKind::Aspect:
        return isOneOf(type, {u"IAspectStack", u"IIngredient"});
    case ValueKind::Gas:
        return isOneOf(type, {u"IGasStack", u"IIngredient"});
    case ValueKind::Aura:
        return type == u"IAuraStack";
    default:
        return false;
    }
}

} // namespace

bool fitsParam(const Value& value, const ParamType& type)
{
    // The order of these checks matters: an unknown name fails even for unmodelled types, while a
    // null fails only where a primitive is wanted.
    if (value.kind == ValueKind::Unjudged)
        return true;
    if (value.kind == ValueKind::UnknownName)
        return false; // the game stops at the name, whatever the parameter
    // A parameter takes null when it is an array or not a primitive: null fits "Integer" and
    // "int[]" but not "int" or "boolean".
    const bool pointer = type.arrayDepth > 0 || !(isPrimitiveNumber(type.base) || type.base == u"boolean");
    if (value.kind == ValueKind::Null)
        return pointer;
    if (!isModelled(type.base))
        return true;
    // Only the outer shape is checked here; collectMisfits judges the entries one by one against
    // the element type.
    if (type.arrayDepth > 0)
        return value.kind == ValueKind::Array; // a single value never becomes an array
    // An IData parameter takes numbers, strings, truth values and lists, but no bracket value.
    if (type.base == u"IData") // the expansion casters: primitives, strings, arrays, maps
        return value.kind == ValueKind::Integer || value.kind == ValueKind::Decimal
            || value.kind == ValueKind::String || value.kind == ValueKind::Bool
            || value.kind == ValueKind::Array;
    switch (value.kind) {
    case ValueKind::Integer:
    case ValueKind::Decimal:
        // Every number converts to every other, narrowing included, and to a string.
        return isPrimitiveNumber(type.base) || isBoxedNumber(type.base) || type.base == u"String";
    case ValueKind::String:
        // Parsed at run time into a number or a truth value.
        return type.base == u"String" || isPrimitiveNumber(type.base) || isBoxedNumber(type.base)
            || isBool(type.base);
    case ValueKind::Bool:
        return isBool(type.base) || type.base == u"String";
    // Reached only for a plain, non-IData parameter, which a list never fills.
    case ValueKind::Array:
        return false;
    default:
        // Bracket and combined values are judged by nativeFits against the base type.
        return nativeFits(value.kind, type.base);
    }
}

// The whole-number test comes before the general number test, so "int" maps to Integer and
// "double" to Decimal; any name not listed, the boxed "Boolean" included, gives Unjudged.
ValueKind kindOfJavaType(QStringView javaType)
{
    if (javaType == u"IItemStack")
        return ValueKind::Item;
    if (javaType == u"IIngredient")
        return ValueKind::Ingredient;
    if (javaType == u"IOreDictEntry")
        return ValueKind::Ore;
    if (javaType == u"ILiquidStack")
        return ValueKind::Liquid;
    if (javaType == u"WeightedItemStack")
        return ValueKind::WeightedItem;
    if (javaType == u"String")
        return ValueKind::String;
    if (isWholeNumber(javaType))
        return ValueKind::Integer;
    if (isPrimitiveNumber(javaType) || isBoxedNumber(javaType))
        return ValueKind::Decimal;
    if (javaType == u"boolean")
        return ValueKind::Bool;
    return ValueKind::Unjudged;
}

// Gives a class name only for the four ingredient-like kinds, and an empty string for every other
// kind.
QString classOfKind(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Item: return QStringLiteral("IItemStack");
    case ValueKind::Ore: return QStringLiteral("IOreDictEntry");
    case ValueKind::Liquid: return QStringLiteral("ILiquidStack");
    case ValueKind::AnyIngredient:
    case ValueKind::Ingredient: return QStringLiteral("IIngredient");
    default: return {};
    }
}

QString describeWanted(const ParamType& type)
{
    // Any depth above 1 is worded as a list of lists; the entries are described by the innermost
    // type, so IItemStack[][] reads "列表的列表 [[…]]，每项是单个物品，如 <minecraft:iron_ingot>".
    if (type.arrayDepth > 0) {
        const QString list = type.arrayDepth > 1 ? QStringLiteral("列表的列表 [[…]]")
                                                 : QStringLiteral("列表 […]");
        ParamType innermost = type;
        innermost.arrayDepth = 0;
        return list + QStringLiteral("，每项是") + describeWanted(innermost);
    }
    const QString& t = type.base;
    if (t == u"IItemStack")
        return QStringLiteral("单个物品，如 <minecraft:iron_ingot>");
    if (t == u"IIngredient")
        return QStringLiteral("物品、矿物词典或液体，如 <minecraft:iron_ingot>、<ore:ingotIron>");
    if (t == u"IOreDictEntry")
        return QStringLiteral("矿物词典，如 <ore:ingotIron>");
    if (t == u"ILiquidStack")
        return QStringLiteral("液体，如 <liquid:water>");
    if (t == u"WeightedItemStack")
        return QStringLiteral("物品，可带 % 概率，如 <minecraft:iron_ingot> % 50");
    if (t == u"IGasStack")
        return QStringLiteral("气体，如 <gas:hydrogen>");
    if (t == u"IAuraStack")
        return QStringLiteral("灵气，如 <aura:…>");
    if (t == u"IAspectStack")
        return QStringLiteral("要素，如 <aspect:ignis>");
    if (t == u"String")
        return QStringLiteral("加引号的文字，如 \"text\"");
    if (isWholeNumber(t))
        return QStringLiteral("整数，如 100");
    if (isPrimitiveNumber(t) || isBoxedNumber(t))
        return QStringLiteral("数字，如 1.5");
    if (isBool(t))
        return QStringLiteral("真假值 true 或 false");
    // A type with no wording is shown by its own name.
    return t;
}

QString describeRefused(const Value& value)
{
    // shownAs, when set, overrides the kind in the wording, so a value is named as it was written
    // rather than as it was judged.
    const ValueKind shown = value.shownAs == ValueKind::Unjudged ? value.kind : value.shownAs;
    switch (shown) {
    case ValueKind::Item: return QStringLiteral("物品 <…> 在这里不被接受");
    case ValueKind::Ore: return QStringLiteral("矿物词典 <ore:…> 在这里不被接受");
    case ValueKind::Liquid: return QStringLiteral("液体 <liquid:…> 在这里不被接受");
    case ValueKind::AnyIngredient: return QStringLiteral("<*>（任意物品）在这里不被接受");
    case ValueKind::Ingredient:
        return QStringLiteral("组合或带条件的材料（如 a | b、<ore:…> * 2）在这里不被接受");
    case ValueKind::WeightedItem: return QStringLiteral("带 % 概率的物品在这里不被接受");
    case ValueKind::Aspect: return QStringLiteral("要素 <aspect:…> 在这里不被接受");
    case ValueKind::Gas: return QStringLiteral("气体 <gas:…> 在这里不被接受");
    case ValueKind::Aura: return QStringLiteral("灵气 <aura:…> 在这里不被接受");
    case ValueKind::Integer:
    case ValueKind::Decimal: return QStringLiteral("数字在这里不被接受");
    case ValueKind::String: return QStringLiteral("加引号的文字在这里不被接受");
    case ValueKind::Bool: return QStringLiteral("true/false 在这里不被接受");
    case ValueKind::Null: return QStringLiteral("null 在这里不被接受");
    case ValueKind::Array: return QStringLiteral("列表 […] 在这里不被接受");
    case ValueKind::UnknownName:
        // The only message that quotes the value, naming the word the game cannot find.
        return QStringLiteral("游戏找不到名字 %1（物品要写成 <modid:name>，文字要加引号）").arg(value.word);
    case ValueKind::Unjudged: break;
    }
    // An Unjudged value gives an empty reason.
    return {};
}

} // namespace orvandel::zenscript

#pragma once

// The kinds of value a literal argument has, and the script engine's rules
// for which parameter types take which kind (its implicit casts). Only what a
// statement can show by itself is modelled; anything else is "not judged".

#include "zenscript/api_table.h"

#include <QString>

#include <vector>

namespace orvandel::zenscript {

enum class ValueKind {
    Item,          // <mod:name>, <mod:name:3>, <item:...>, <ic2-item:...>: IItemStack
    Ore,           // <ore:name>: IOreDictEntry
    Liquid,        // <liquid:name>: ILiquidStack
    AnyIngredient, // <*>
    Ingredient,    // a | b, <ore:x> * 2, <a:b>.onlyDamaged(): IIngredient
    WeightedItem,  // <a:b> % 50
    Aspect,        // <aspect:name> (ModTweaker)
    Gas,           // <gas:name> (ModTweaker)
    Aura,          // <aura:name> (ModTweaker)
    Integer,       // 12, 0x1F, 12L
    Decimal,       // 1.5, 1.5f
    String,        // "text"
    Bool,          // true, false
    Null,          // null
    Array,         // [a, b]: its elements are judged one by one
    UnknownName,   // a bare word the game cannot find
    Unjudged,      // a variable, a call of unknown result, anything else
};

// One argument as the statement writes it, with its place in the statement.
struct Value {
    ValueKind kind = ValueKind::Unjudged;
    qsizetype begin = 0; // offset of its first character
    qsizetype end = 0;   // one past its last character
    // The part that decides the kind: <ore:x> in "<ore:x> * 2"; the whole
    // value otherwise. A misfit is shown there.
    qsizetype coreBegin = 0;
    qsizetype coreEnd = 0;
    // The kind a refusal names: Ore for "<ore:x> * 2", which is an
    // ingredient but was written as an ore entry.
    ValueKind shownAs = ValueKind::Unjudged;
    std::vector<Value> elements; // Array
    QString word;                // UnknownName: the word
};

// Whether a value of this kind can be passed where `type` is taken. A value
// that is not judged, and a parameter type the rules do not model, always fit.
// Arrays are judged element by element elsewhere; here only their shape.
bool fitsParam(const Value& value, const ParamType& type);

// The kind a member's Java return type gives; Unjudged when not modelled.
ValueKind kindOfJavaType(QStringView javaType);
// The table's name for the class a bracket value belongs to ("IItemStack");
// empty when the kind has no members we know.
QString classOfKind(ValueKind kind);

// What a parameter wants, in Chinese: "单个物品，如 <minecraft:iron_ingot>".
QString describeWanted(const ParamType& type);
// Why a value is refused there, in Chinese: "矿物词典 <ore:…> 在这里不被接受".
QString describeRefused(const Value& value);

} // namespace orvandel::zenscript

#pragma once

// The script API of the game's recipe mods for 1.7.10 (MineTweaker 3.0.10,
// ModTweaker 2, BuildCraftCompat), as the kind check needs it: the static
// methods of every class under `mods.`, the methods of the `recipes` and
// `furnace` globals, and the members of the values brackets give. The rows
// are generated into api_table_data.cpp by tools/api-table/generate.py.

#include <QString>
#include <QStringView>

#include <cstddef>
#include <span>
#include <vector>

namespace orvandel::zenscript {

struct ApiMember {
    enum Kind { Static, Method, Getter };
    const char16_t* owner;   // "mods.botania.Brew", "recipes", "IItemStack"
    const char16_t* variant; // the release and Java class that give it: overloads
                             // compete only inside one variant
    const char16_t* name;
    Kind kind;
    const char16_t* returns; // Java type as written
    const char16_t* params;  // Java types, ", "-separated; "?" marks @Optional
};

// Sorted by owner, then name (UTF-16 order); a name's forms in table order.
extern const ApiMember kApiMembers[];
extern const std::size_t kApiMemberCount;
// Every class the table knows, sorted: each under `mods.` the mods register,
// members or not, the globals and the bracket values' classes.
extern const char16_t* const kApiClasses[];
extern const std::size_t kApiClassCount;

// A parameter's Java type, read once: "IIngredient[][]" is IIngredient at
// depth 2; List<T> counts as an array of T (arrays convert to lists).
struct ParamType {
    QString base;
    int arrayDepth = 0;
    bool optional = false;
};

ParamType readParamType(QStringView javaType);

// One form of a method, its parameters read.
struct Overload {
    const ApiMember* member = nullptr;
    std::vector<ParamType> params;
    qsizetype required() const;
};

Overload overloadOf(const ApiMember& member);

// "mods.botania.Brew", "recipes", "IItemStack": whether the table has it.
bool knowsClass(QStringView name);
// The members of `owner` named `name`, every form; empty when there is none.
std::span<const ApiMember> membersNamed(QStringView owner, QStringView name);

} // namespace orvandel::zenscript

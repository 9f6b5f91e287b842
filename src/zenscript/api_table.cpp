#include "zenscript/api_table.h"

#include <QList>

#include <algorithm>

namespace orvandel::zenscript {

qsizetype Overload::required() const
{
    // Only trailing parameters can be left out: an @Optional one followed by
    // a required one must still be given.
    qsizetype count = qsizetype(params.size());
    while (count > 0 && params[count - 1].optional)
        --count;
    return count;
}

ParamType readParamType(QStringView javaType)
{
    ParamType type;
    QStringView rest = javaType.trimmed();
    if (rest.startsWith(u'?')) {
        type.optional = true;
        rest = rest.sliced(1);
    }
    for (;;) {
        if (rest.endsWith(u"[]")) {
            rest.chop(2);
            ++type.arrayDepth;
        } else if (rest.startsWith(u"List<") && rest.endsWith(u'>')) {
            rest = rest.sliced(5).chopped(1);
            ++type.arrayDepth;
        } else {
            break;
        }
    }
    type.base = rest.toString();
    return type;
}

Overload overloadOf(const ApiMember& member)
{
    Overload overload{&member, {}};
    for (QStringView param : QStringView(member.params).split(u", ", Qt::SkipEmptyParts))
        overload.params.push_back(readParamType(param));
    return overload;
}

// The table is sorted in the generator, so lookups need nothing built at run
// time: the first click pays no set-up.
bool knowsClass(QStringView name)
{
    const auto* end = kApiClasses + kApiClassCount;
    const auto* found = std::lower_bound(kApiClasses, end, name, [](const char16_t* entry, QStringView key) {
        return QStringView(entry).compare(key) < 0;
    });
    return found != end && QStringView(*found) == name;
}

std::span<const ApiMember> membersNamed(QStringView owner, QStringView name)
{
    const auto order = [](QStringView o, QStringView n, const ApiMember& m) {
        const int byOwner = o.compare(QStringView(m.owner));
        return byOwner != 0 ? byOwner : n.compare(QStringView(m.name));
    };
    const auto* end = kApiMembers + kApiMemberCount;
    const auto* first = std::lower_bound(kApiMembers, end, 0, [&](const ApiMember& m, int) {
        return order(owner, name, m) > 0;
    });
    const auto* last = std::upper_bound(first, end, 0, [&](int, const ApiMember& m) {
        return order(owner, name, m) < 0;
    });
    return {first, std::size_t(last - first)};
}

} // namespace orvandel::zenscript

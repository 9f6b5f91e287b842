#include "zenscript/api_table.h"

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

ApiTable::ApiTable()
{
    for (std::size_t i = 0; i < kApiClassCount; ++i)
        classes_[QString::fromUtf16(kApiClasses[i])];
    for (std::size_t i = 0; i < kApiMemberCount; ++i) {
        const ApiMember& member = kApiMembers[i];
        Overload overload{&member, {}};
        const QString params = QString::fromUtf16(member.params);
        for (QStringView param : QStringView(params).split(u", ", Qt::SkipEmptyParts))
            overload.params.push_back(readParamType(param));
        classes_[QString::fromUtf16(member.owner)][QString::fromUtf16(member.name)]
            .overloads.push_back(std::move(overload));
    }
}

const ApiTable& ApiTable::instance()
{
    static const ApiTable table;
    return table;
}

bool ApiTable::knowsClass(QStringView name) const
{
    return classes_.contains(name.toString());
}

const MemberSet* ApiTable::members(QStringView owner, QStringView name) const
{
    const auto found = classes_.constFind(owner.toString());
    if (found == classes_.constEnd())
        return nullptr;
    const auto member = found->constFind(name.toString());
    return member == found->constEnd() ? nullptr : &*member;
}

} // namespace orvandel::zenscript

#include "toolkit/foundation/reflection/MemberScope.h"

#include "toolkit/foundation/sequences/Searching.h"

#include <algorithm>

namespace OrvantaTools::ReflectionUtils {
namespace {

bool Sees(MemberScope scope, const MemberDescriptor& member, bool inherited) {
    switch (scope) {
    case MemberScope::Instance:
        return !member.isStatic && !(inherited && member.isPrivate());
    case MemberScope::DeclaredStatic:
        return member.isStatic && !inherited;
    case MemberScope::FlattenedStatic:
        return member.isStatic && (!inherited || member.isPublic() || member.isFamily());
    case MemberScope::Full:
        return Sees(MemberScope::Instance, member, inherited) ||
               Sees(MemberScope::DeclaredStatic, member, inherited);
    case MemberScope::Public:
        return member.isPublic() && Sees(MemberScope::Full, member, inherited);
    }
    return false;
}

bool Hides(const FieldDescriptor&, const FieldDescriptor&) {
    return false;
}

bool Hides(const PropertyDescriptor& a, const PropertyDescriptor& b) {
    return a.name == b.name && a.indexTypes == b.indexTypes;
}

bool Hides(const MethodDescriptor& a, const MethodDescriptor& b) {
    constexpr auto type = &MethodDescriptor::Parameter::type;
    return a.name == b.name && std::ranges::equal(a.parameters, b.parameters, {}, type, type);
}

template <class Member>
std::vector<const Member*> Collect(const TypeDescriptor& type, std::vector<Member> TypeDescriptor::*list,
                                   MemberScope scope) {
    std::vector<const Member*> found;
    for (const TypeDescriptor* owner = &type; owner; owner = owner->baseType) {
        for (const Member& member : owner->*list) {
            const auto hidesIt = [&](const Member* nearer) {
                return nearer->declaringType != owner && Hides(*nearer, member);
            };
            if (Sees(scope, member, owner != &type) && !Utils::Any(found, hidesIt))
                found.push_back(&member);
        }
    }
    return found;
}

} // namespace

std::vector<const FieldDescriptor*> GetFields(const TypeDescriptor& type, MemberScope scope) {
    return Collect(type, &TypeDescriptor::fields, scope);
}

std::vector<const PropertyDescriptor*> GetProperties(const TypeDescriptor& type, MemberScope scope) {
    return Collect(type, &TypeDescriptor::properties, scope);
}

std::vector<const MethodDescriptor*> GetMethods(const TypeDescriptor& type, MemberScope scope) {
    return Collect(type, &TypeDescriptor::methods, scope);
}

std::vector<const MemberDescriptor*> GetMembers(const TypeDescriptor& type, MemberScope scope) {
    std::vector<const MemberDescriptor*> members;
    std::ranges::copy(GetFields(type, scope), std::back_inserter(members));
    std::ranges::copy(GetProperties(type, scope), std::back_inserter(members));
    std::ranges::copy(GetMethods(type, scope), std::back_inserter(members));
    return members;
}

} // namespace OrvantaTools::ReflectionUtils

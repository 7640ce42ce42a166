#pragma once

#include "engine/reflect/TypeBuilder.h"

#include <compare>
#include <cstdint>
#include <string>
#include <tuple>

namespace Engine {

/// A handle of the entity world. None is ever given out twice, and they compare in world order, which is the
/// order of creation. A default handle is the null entity and tests false.
struct Entity {
    std::int32_t Index = 0;
    std::int32_t Version = 0;

    static const Entity Null;

    explicit operator bool() const { return *this != Entity(); }
    bool operator==(const Entity&) const = default;
    auto operator<=>(const Entity& other) const {
        return std::tie(Version, Index) <=> std::tie(other.Version, other.Index);
    }

    std::string ToString() const;

    static void Describe(TypeBuilder<Entity>& type);
};

inline constexpr Entity Entity::Null{};

/// Marks a plain struct as something an entity can carry: `type.Implements<IComponentData>()`.
struct IComponentData {};

/// Marks a plain struct as the element of a list that an entity can carry.
struct IBufferElementData {};

} // namespace Engine

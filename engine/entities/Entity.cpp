/*
 * Gives an entity readable text for messages and registers its two numbers with reflection, as
 * fields of a serializable type.
 */
#include "engine/entities/Entity.h"

#include <fmt/format.h>

namespace Engine {

std::string Entity::ToString() const {
    return *this ? fmt::format("Entity({}:{})", Index, Version) : "Entity.Null";
}

void Entity::Describe(TypeBuilder<Entity>& type) {
    type.FullName("Entities.Entity")
        .Attribute(Serializable{})
        .Field("Index", &Entity::Index)
        .Field("Version", &Entity::Version);
}

} // namespace Engine

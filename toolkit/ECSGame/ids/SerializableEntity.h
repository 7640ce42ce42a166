#pragma once

#include "toolkit/ECSGame/ids/IdsController.h"

#include <string>

namespace OrvantaTools {

/// A reference to an entity that can find it again in a later run, by its persistent id.
struct SerializableEntity {
    Entity entity;
    std::int64_t id = ECSGame::Id::none;

    SerializableEntity() = default;
    /// Without an id, takes the one that the entity carries.
    SerializableEntity(Entity entity, std::int64_t id = ECSGame::Id::none);

    Entity ToEntity() const { return entity; }
    operator Entity() const { return entity; }
    /// Points at the entity that carries the id now; at the null entity when none does.
    void TryLoadEntity();
    std::string ToString() const { return entity.ToString(); }

    static void Describe(TypeBuilder<SerializableEntity>& type);
};

} // namespace OrvantaTools

/*
 * Pairs an entity handle with its id in both directions: the constructor reads a missing id from
 * the entity, and `TryLoadEntity` overwrites the handle with whatever the id finds now.
 */
#include "toolkit/ECSGame/ids/SerializableEntity.h"

namespace OrvantaTools {

SerializableEntity::SerializableEntity(Entity entity, std::int64_t id)
    : entity(entity), id(id == ECSGame::Id::none ? ECSGame::IdsUtils::GetId(entity) : id) {}

void SerializableEntity::TryLoadEntity() {
    entity = ECSGame::IdsController::GetEntity(id);
}

void SerializableEntity::Describe(TypeBuilder<SerializableEntity>& type) {
    type.Attribute(Serializable{})
        .Field("entity", &SerializableEntity::entity)
        .Field("id", &SerializableEntity::id);
}

} // namespace OrvantaTools

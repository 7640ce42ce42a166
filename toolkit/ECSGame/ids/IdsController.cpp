/*
 * Hands out ids from one counter kept in the entity world and finds entities by scanning for the
 * id they carry. `CreateId` only returns the number, so an entity cannot be found by it until the
 * caller has added the `Id` to it.
 */
#include "toolkit/ECSGame/ids/IdsController.h"

#include "toolkit/ECSGame/ECSUtils.h"

#include <limits>

namespace OrvantaTools::ECSGame {

void Id::Describe(TypeBuilder<Id>& type) {
    type.Implements<IComponentData>().Field("id", &Id::id);
}

void Ids::Describe(TypeBuilder<Ids>& type) {
    type.Implements<IComponentData>().Field("maxUsedId", &Ids::maxUsedId);
}

Id IdsController::CreateId() {
    Entity counter;
    if (!ECSUtils::TryGetSingleEntity<Ids>(counter))
        counter = ECSUtils::CreateEntity(Ids{});
    Id created;
    ECSUtils::ModifyComponent<Ids>(counter, [&](Ids& ids) {
        // Tested before the increment, since a signed overflow is undefined; when this throws, the
        // counter keeps its value.
        if (ids.maxUsedId == std::numeric_limits<std::int64_t>::max())
            throw InvalidOperationError("every id has been handed out");
        created.id = ++ids.maxUsedId;
    });
    return created;
}

Entity IdsController::GetEntity(std::int64_t id) {
    Entity found;
    // `none` skips the scan, so an entity that stores -1 itself is not found by it.
    if (id != Id::none)
        for (const Entity e : ECSUtils::Query<Id>())
            if (ECSUtils::Get<Id>(e).id == id)
                found = e;
    return found;
}

void IdsController::RemoveEntity(std::int64_t id) {
    if (const Entity e = GetEntity(id))
        ECSUtils::RemoveEntity(e);
}

std::int64_t IdsUtils::GetId(Entity e) {
    Id id;
    return ECSUtils::TryGet(e, id) ? id.id : Id::none;
}

} // namespace OrvantaTools::ECSGame

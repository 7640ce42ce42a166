/*
 * Copies matching entities out of the manager, so that later changes to the world cannot disturb a
 * walk. One constructor tests every entity against a query; the other scans just the column of one
 * type.
 */
#include "engine/entities/EntitySnapshot.h"

#include <algorithm>

namespace Engine {
namespace {

auto CarriedBy(const EntityManager& manager, Entity entity) {
    return [&manager, entity](const TypeDescriptor* type) { return manager.HasComponent(entity, *type); };
}

} // namespace

EntitySnapshot::EntitySnapshot(const EntityManager& manager, const EntityQuery& query) {
    for (const Entity entity : manager.entities()) {
        const auto carried = CarriedBy(manager, entity);
        // Empty lists do not restrict anything, so an empty query matches every entity.
        if (std::ranges::all_of(query.all, carried) && std::ranges::none_of(query.none, carried) &&
            (query.any.empty() || std::ranges::any_of(query.any, carried)))
            entities_.push_back(entity);
    }
}

EntitySnapshot::EntitySnapshot(const EntityManager& manager, const TypeDescriptor& type,
                               std::initializer_list<const TypeDescriptor*> others) {
    const EntityManager::Column* column = manager.FindColumn(type);
    if (!column)
        return;
    // Reserving once matters because the monotonic memory does not reuse outgrown blocks; up to 64
    // candidates fit its stack storage.
    entities_.reserve(column->values.size());
    for (const auto& [entity, value] : column->values)
        if (std::ranges::all_of(others, CarriedBy(manager, entity)))
            entities_.push_back(entity);
}

} // namespace Engine

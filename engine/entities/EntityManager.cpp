/*
 * Keeps the world as a sorted set of living entities and one column per component or element type,
 * which maps entities to boxed values. Adding goes through ColumnFor, which checks the type's
 * marker and makes the column on first use. Reads, writes and removals go through Slot, which
 * throws when it finds nothing. Destroying an entity erases it from the set and from every column,
 * so no column holds a dead one.
 */
#include "engine/entities/EntityManager.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Engine {

Entity EntityManager::CreateEntity() {
    // After the largest index the version goes up and counting restarts: {max, 1} is followed by
    // {1, 2}, so no handle repeats.
    if (newest_.Index == std::numeric_limits<std::int32_t>::max())
        newest_ = {0, newest_.Version + 1};
    ++newest_.Index;
    // Versions compare before indexes, so a new entity sorts after all others and the end is the
    // right hint for a cheap insertion.
    entities_.insert(entities_.end(), newest_);
    return newest_;
}

void EntityManager::DestroyEntity(Entity entity) {
    RequireExists(entity);
    entities_.erase(entity);
    for (Column& column : columns_)
        column.values.erase(entity);
}

void EntityManager::DestroyAllEntities() {
    // The counter newest_ is left alone, so handles from before the clearing never come back to
    // life.
    entities_.clear();
    columns_.clear();
}

std::vector<const TypeDescriptor*> EntityManager::GetComponentTypes(Entity entity) const {
    RequireExists(entity);
    std::vector<const TypeDescriptor*> types;
    for (const Column& column : columns_)
        if (column.values.contains(entity))
            types.push_back(column.type);
    return types;
}

void EntityManager::RemoveComponent(Entity entity, const TypeDescriptor& type) {
    // Called only for its exception: once it returns, the column is known to exist and the search
    // below cannot fail.
    Slot(entity, type);
    std::ranges::find(columns_, &type, &Column::type)->values.erase(entity);
}

void EntityManager::AddComponentData(Entity entity, const TypeDescriptor& type, const Value& data) {
    RequireExists(entity);
    const Value slot = type.Create();
    type.Store(slot, data);
    ColumnFor(type, TypeOf<IComponentData>()).values.insert_or_assign(entity, slot);
}

Value EntityManager::GetComponentData(Entity entity, const TypeDescriptor& type) const {
    const Value& slot = Slot(entity, type);
    return type.Load(slot.Inner(type, slot.Cast(type)));
}

void EntityManager::SetComponentData(Entity entity, const TypeDescriptor& type, const Value& data) {
    const Value& slot = Slot(entity, type);
    type.Store(slot.Inner(type, slot.Cast(type)), data);
}

EntityBuffer EntityManager::AddBuffer(Entity entity, const TypeDescriptor& elementType) {
    RequireExists(entity);
    auto& buffers = ColumnFor(elementType, TypeOf<IBufferElementData>()).values;
    // An existing buffer is kept and emptied rather than replaced, so handles taken earlier still
    // share the entity's list.
    auto& buffer =
        buffers.try_emplace(entity, Value::Of(EntityBuffer(elementType))).first->second.As<EntityBuffer>();
    buffer.Clear();
    return buffer;
}

EntityBuffer EntityManager::GetBuffer(Entity entity, const TypeDescriptor& elementType) const {
    return Slot(entity, elementType).As<EntityBuffer>();
}

void EntityManager::RequireExists(Entity entity) const {
    if (!Exists(entity))
        throw ArgumentError(fmt::format("{} does not exist", entity.ToString()));
}

const EntityManager::Column* EntityManager::FindColumn(const TypeDescriptor& type) const {
    const auto found = std::ranges::find(columns_, &type, &Column::type);
    return found == columns_.end() ? nullptr : &*found;
}

EntityManager::Column& EntityManager::ColumnFor(const TypeDescriptor& type, const TypeDescriptor& contract) {
    if (!type.Is(contract))
        throw ArgumentError(fmt::format("{} does not implement {}", type.name, contract.name));
    // The returned reference holds only until another type gets its first column, since growing
    // the vector can move them all.
    const auto found = std::ranges::find(columns_, &type, &Column::type);
    return found != columns_.end() ? *found : columns_.emplace_back(Column{&type});
}

const Value* EntityManager::Find(Entity entity, const TypeDescriptor& type) const {
    const Column* column = FindColumn(type);
    if (!column)
        return nullptr;
    const auto found = column->values.find(entity);
    return found == column->values.end() ? nullptr : &found->second;
}

const Value& EntityManager::Slot(Entity entity, const TypeDescriptor& type) const {
    if (const Value* slot = Find(entity, type))
        return *slot;
    throw ArgumentError(fmt::format("{} has no {}", entity.ToString(), type.name));
}

} // namespace Engine

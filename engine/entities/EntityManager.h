#pragma once

#include "engine/entities/Entity.h"
#include "engine/entities/EntityBuffer.h"

#include <map>
#include <set>
#include <vector>

namespace Engine {

/// The entities of a world with their components and buffers, reached by compile-time or by run-time type.
/// Values are copied in and out. Using an entity that does not exist, or something that an entity does not
/// carry, throws `ArgumentError`; asking whether it does is always safe.
class EntityManager {
public:
    Entity CreateEntity();
    void DestroyEntity(Entity entity);
    void DestroyAllEntities();
    bool Exists(Entity entity) const { return entities_.contains(entity); }
    /// In world order. To change the world during a walk, take an `EntitySnapshot`.
    const std::set<Entity>& entities() const { return entities_; }

    /// The types of an entity's components and buffer elements, in the order in which the world met them.
    std::vector<const TypeDescriptor*> GetComponentTypes(Entity entity) const;
    /// These two take the type of a component or of a buffer's elements.
    bool HasComponent(Entity entity, const TypeDescriptor& type) const { return Find(entity, type); }
    void RemoveComponent(Entity entity, const TypeDescriptor& type);

    /// Adding a component that is already there only sets its value.
    void AddComponentData(Entity entity, const TypeDescriptor& type, const Value& data);
    Value GetComponentData(Entity entity, const TypeDescriptor& type) const;
    void SetComponentData(Entity entity, const TypeDescriptor& type, const Value& data);

    /// Reads without allocating.
    template <class T>
    T GetComponentData(Entity entity) const {
        return Slot(entity, TypeOf<T>()).template As<T>();
    }

    /// Gives the entity an empty buffer; one that is already there is emptied.
    EntityBuffer AddBuffer(Entity entity, const TypeDescriptor& elementType);
    EntityBuffer GetBuffer(Entity entity, const TypeDescriptor& elementType) const;

private:
    friend class EntitySnapshot;

    /// Every value of one type. That of a buffer element type holds `EntityBuffer`s.
    struct Column {
        const TypeDescriptor* type;
        std::map<Entity, Value> values;
    };

    void RequireExists(Entity entity) const;
    const Column* FindColumn(const TypeDescriptor& type) const;
    /// The column of a type that implements `contract`, made when it is the first of its kind.
    Column& ColumnFor(const TypeDescriptor& type, const TypeDescriptor& contract);
    const Value* Find(Entity entity, const TypeDescriptor& type) const;
    const Value& Slot(Entity entity, const TypeDescriptor& type) const;

    std::set<Entity> entities_;
    std::vector<Column> columns_;
    Entity newest_{0, 1};
};

} // namespace Engine

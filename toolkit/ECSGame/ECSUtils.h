#pragma once

#include "engine/core/Errors.h"
#include "engine/entities/EntitySnapshot.h"
#include "toolkit/foundation/Toolkit.h"

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace OrvantaTools::ECSGame {

/// One UTF-16 unit of an entity's text.
struct StringChar {
    int charInt = 0;

    static void Describe(TypeBuilder<StringChar>& type);
};

/// The one entry to the default entity world. Components are copied in and out whole. Using the null entity,
/// or something that an entity does not carry, throws `ArgumentError`. Walks go in world order over a
/// snapshot, so their callbacks may change the world.
namespace ECSUtils {

EntityManager& manager();

// Components by run-time type

bool HasComponent(Entity e, const TypeDescriptor& type);
Value GetComponentData(Entity e, const TypeDescriptor& type);
void SetComponentData(Entity e, const TypeDescriptor& type, const Value& data);
void AddComponentData(Entity e, const TypeDescriptor& type, const Value& data);
/// `data` becomes none when the entity lacks the component.
bool TryGetComponent(Entity e, const TypeDescriptor& type, Value& data);

// Components

/// Adding a component that is already there only sets its value.
template <class T>
void AddComponent(Entity e, const T& data = {}) {
    AddComponentData(e, TypeOf<T>(), Value::Borrow(data));
}

template <class T>
T GetComponentData(Entity e) {
    return manager().GetComponentData<T>(e);
}

template <class T>
void SetComponentData(Entity e, const T& data) {
    SetComponentData(e, TypeOf<T>(), Value::Borrow(data));
}

template <class T>
bool HasComponent(Entity e) {
    return HasComponent(e, TypeOf<T>());
}

template <class T>
void RemoveComponent(Entity e) {
    manager().RemoveComponent(e, TypeOf<T>());
}

/// Whether there was one to remove.
template <class T>
bool TryRemoveComponent(Entity e) {
    const bool carried = HasComponent<T>(e);
    if (carried)
        RemoveComponent<T>(e);
    return carried;
}

/// `data` becomes the default value when the entity lacks the component.
template <class T>
bool TryGetComponent(Entity e, T& data) {
    const bool carried = HasComponent<T>(e);
    data = carried ? GetComponentData<T>(e) : T{};
    return carried;
}

/// Gives `change` a copy of each component by reference, then writes the copies back.
template <class... T>
void ModifyComponent(Entity e, std::invocable<T&...> auto change) {
    std::tuple<T...> copies{GetComponentData<T>(e)...};
    std::apply(change, copies);
    (SetComponentData(e, std::get<T>(copies)), ...);
}

template <class T>
void AddOrModifyComponent(Entity e, const T& data) {
    AddComponent(e, data);
}

/// `change` gets the default value when the entity lacks the component.
template <class T>
void AddOrModifyComponent(Entity e, std::invocable<T&> auto change) {
    T data;
    TryGetComponent(e, data);
    change(data);
    AddComponent(e, data);
}

template <class T>
void Add(Entity e, const T& data = {}) {
    AddComponent(e, data);
}

template <class T>
T Get(Entity e) {
    return GetComponentData<T>(e);
}

template <class T>
void Set(Entity e, const T& data) {
    SetComponentData(e, data);
}

template <class T>
bool TryGet(Entity e, T& data) {
    return TryGetComponent(e, data);
}

template <class T>
void Modify(Entity e, std::invocable<T&> auto change) {
    ModifyComponent<T>(e, change);
}

// Entities

/// A new entity with these components.
template <class... T>
Entity CreateEntity(const T&... data) {
    const Entity e = manager().CreateEntity();
    (AddComponent(e, data), ...);
    return e;
}

void RemoveEntity(Entity e);
bool Exists(Entity e);
/// A new entity with copies of the source's components and buffers; the null entity for a null source.
Entity Clone(Entity source);
/// Whether the entity carries a `DurableProcess` that is not finished.
bool IsInProcess(Entity e);

// Buffers

template <class T>
EntityBufferOf<T> AddBuffer(Entity e) {
    return EntityBufferOf<T>(manager().AddBuffer(e, TypeOf<T>()));
}

template <class T>
EntityBufferOf<T> GetBuffer(Entity e) {
    return EntityBufferOf<T>(manager().GetBuffer(e, TypeOf<T>()));
}

template <class T>
bool HasBuffer(Entity e) {
    return HasComponent<T>(e);
}

template <class T>
void RemoveBuffer(Entity e) {
    RemoveComponent<T>(e);
}

template <class T>
void TryRemoveBuffer(Entity e) {
    TryRemoveComponent<T>(e);
}

template <class T>
void ModifyItem(EntityBufferOf<T> buffer, int index, std::invocable<T&> auto modify) {
    T item = buffer[index];
    modify(item);
    buffer.Set(index, item);
}

template <class T>
int Count(const EntityBufferOf<T>& buffer, std::predicate<T> auto predicate) {
    int count = 0;
    for (int i = 0; i < buffer.length(); ++i)
        count += predicate(buffer[i]) ? 1 : 0;
    return count;
}

/// -1 when no item matches.
template <class T>
int FindIndex(const EntityBufferOf<T>& buffer, std::predicate<T> auto predicate) {
    for (int i = 0; i < buffer.length(); ++i)
        if (predicate(buffer[i]))
            return i;
    return -1;
}

template <class T>
std::vector<T> ToList(const EntityBufferOf<T>& buffer) {
    std::vector<T> items;
    for (int i = 0; i < buffer.length(); ++i)
        items.push_back(buffer[i]);
    return items;
}

// An entity's text, kept as a buffer of `StringChar`

void AddString(Entity e, std::string_view text);
void ChangeString(Entity e, std::string_view text);
/// Adds the text or changes it.
void SetString(Entity e, std::string_view text);
bool HasString(Entity e);
std::string GetString(Entity e);

// Queries over the entities that carry all the given types

template <class T, class... More>
EntitySnapshot Query() {
    return {manager(), TypeOf<T>(), {&TypeOf<More>()...}};
}

template <class... T>
void ForEachEntityWith(std::invocable<Entity> auto action) {
    for (const Entity e : Query<T...>())
        action(e);
}

/// Calls `action` with each entity that the query describes and a copy of each of its `T`s.
template <class... T>
void ForEach(const EntityQuery& query, std::invocable<Entity, T...> auto action) {
    for (const Entity e : EntitySnapshot(manager(), query))
        action(e, Get<T>(e)...);
}

template <class T>
int Count() {
    return Query<T>().count();
}

/// Refills `list` and returns it.
template <class... T>
std::vector<Entity>& GetAllEntitiesWith(std::vector<Entity>& list) {
    const EntitySnapshot found = Query<T...>();
    list.assign(found.begin(), found.end());
    return list;
}

template <class... T>
std::vector<Entity> GetAllEntitiesWith() {
    const EntitySnapshot found = Query<T...>();
    return {found.begin(), found.end()};
}

/// Refills `dictionary` with each entity under its key. Throws `ArgumentError` when two share a key.
template <class T, class TKey>
std::map<TKey, Entity>& GetAllEntitiesWith(std::invocable<Entity> auto getId,
                                           std::map<TKey, Entity>& dictionary) {
    dictionary.clear();
    for (const Entity e : Query<T>())
        if (!dictionary.emplace(getId(e), e).second)
            throw ArgumentError("two entities have the same key");
    return dictionary;
}

template <class T, class TKey>
std::map<TKey, Entity> GetAllEntitiesWith(std::invocable<Entity> auto getId) {
    std::map<TKey, Entity> dictionary;
    GetAllEntitiesWith<T>(getId, dictionary);
    return dictionary;
}

/// The first entity whose `T` satisfies the condition, or the null entity.
template <class T>
Entity GetEntityWith(std::predicate<T> auto condition) {
    for (const Entity e : Query<T>())
        if (condition(Get<T>(e)))
            return e;
    return Entity::Null;
}

/// The first `T` that satisfies the condition. There must be one.
template <class T>
T GetDataWith(std::predicate<T> auto condition) {
    return Get<T>(GetEntityWith<T>(condition));
}

template <class T>
void RemoveAllEntitiesWith() {
    ForEachEntityWith<T>(RemoveEntity);
}

// Data that exists once. Finding several entities, or none without `canBeNull`, throws
// `InvalidOperationError`.

Entity GetSingleEntity(const TypeDescriptor& type, bool canBeNull);

template <class T>
Entity GetSingleEntity(bool canBeNull = false) {
    return GetSingleEntity(TypeOf<T>(), canBeNull);
}

template <class T>
bool TryGetSingleEntity(Entity& entity) {
    entity = GetSingleEntity<T>(true);
    return entity != Entity::Null;
}

/// The default value when `canBeNull` and no entity carries a `T`.
template <class T>
T GetSingleComponentData(bool canBeNull = false) {
    const Entity e = GetSingleEntity<T>(canBeNull);
    return e ? Get<T>(e) : T{};
}

} // namespace ECSUtils
} // namespace OrvantaTools::ECSGame

/*
 * Implements the untemplated part of the entity helpers by forwarding to the manager of the
 * current world, which is looked up anew on each call. On top of that it builds cloning,
 * single-entity lookup and text storage. Text lives in a buffer of StringChar, which has to exist
 * before ChangeString or GetString is used; SetString takes care of that.
 */
#include "toolkit/ECSGame/ECSUtils.h"

#include "engine/core/Unicode.h"
#include "engine/entities/EntityWorld.h"
#include "toolkit/ECSGame/time/DurableProcess.h"

#include <fmt/format.h>

namespace OrvantaTools::ECSGame {

void StringChar::Describe(TypeBuilder<StringChar>& type) {
    type.Implements<IBufferElementData>().Field("charInt", &StringChar::charInt);
}

EntityManager& ECSUtils::manager() {
    return EntityWorld::current().manager();
}

bool ECSUtils::HasComponent(Entity e, const TypeDescriptor& type) {
    return manager().HasComponent(e, type);
}

Value ECSUtils::GetComponentData(Entity e, const TypeDescriptor& type) {
    return manager().GetComponentData(e, type);
}

void ECSUtils::SetComponentData(Entity e, const TypeDescriptor& type, const Value& data) {
    manager().SetComponentData(e, type, data);
}

void ECSUtils::AddComponentData(Entity e, const TypeDescriptor& type, const Value& data) {
    manager().AddComponentData(e, type, data);
}

bool ECSUtils::TryGetComponent(Entity e, const TypeDescriptor& type, Value& data) {
    data = HasComponent(e, type) ? GetComponentData(e, type) : Value();
    return static_cast<bool>(data);
}

void ECSUtils::RemoveEntity(Entity e) {
    manager().DestroyEntity(e);
}

bool ECSUtils::Exists(Entity e) {
    return manager().Exists(e);
}

// Values are copied as they stand, so an entity handle inside a component of the clone still
// points to the same entity as in the source.
Entity ECSUtils::Clone(Entity source) {
    if (!source)
        return Entity::Null;
    const std::vector<const TypeDescriptor*> types = manager().GetComponentTypes(source);
    const Entity clone = CreateEntity();
    for (const TypeDescriptor* type : types) {
        if (type->Is(TypeOf<IComponentData>())) {
            AddComponentData(clone, *type, GetComponentData(source, *type));
            continue;
        }
        // Whatever is not a component is treated as a buffer and copied item by item in order.
        const EntityBuffer from = manager().GetBuffer(source, *type);
        EntityBuffer to = manager().AddBuffer(clone, *type);
        for (int i = 0; i < from.length(); ++i)
            to.AppendBoxed(from.GetBoxed(i));
    }
    return clone;
}

// An entity without the component counts as not in process.
bool ECSUtils::IsInProcess(Entity e) {
    DurableProcess process;
    return TryGetComponent(e, process) && !process.finished();
}

void ECSUtils::AddString(Entity e, std::string_view text) {
    AddBuffer<StringChar>(e);
    ChangeString(e, text);
}

void ECSUtils::ChangeString(Entity e, std::string_view text) {
    EntityBufferOf<StringChar> buffer = GetBuffer<StringChar>(e);
    buffer.Clear();
    // Elements are UTF-16 units, not characters. U+1F600 takes two of them, 55357 and 56832.
    for (const char16_t unit : Unicode::ToUtf16(text))
        buffer.Append({unit});
}

void ECSUtils::SetString(Entity e, std::string_view text) {
    HasString(e) ? ChangeString(e, text) : AddString(e, text);
}

bool ECSUtils::HasString(Entity e) {
    return HasBuffer<StringChar>(e);
}

std::string ECSUtils::GetString(Entity e) {
    // All units are gathered before the conversion, because the halves of a surrogate pair cannot
    // be converted to UTF-8 one at a time.
    std::u16string units;
    for (const StringChar element : ToList(GetBuffer<StringChar>(e)))
        units += static_cast<char16_t>(element.charInt);
    return Unicode::ToUtf8(units);
}

// canBeNull excuses only the case of no entity. Two or more throw either way.
Entity ECSUtils::GetSingleEntity(const TypeDescriptor& type, bool canBeNull) {
    const EntitySnapshot found(manager(), type);
    if (found.count() == 1)
        return *found.begin();
    if (found.count() == 0 && canBeNull)
        return Entity::Null;
    throw InvalidOperationError(
        fmt::format("GetSingleEntity<{0}>() failed, its {1} entities actually", type.name, found.count()));
}

} // namespace OrvantaTools::ECSGame

/*
 * Converts the live world to saved data and back by means of reflection. Going out, components and
 * buffer elements become maps of fields, with nested structs converted recursively and enumeration
 * values kept as text. Coming in, UpdateCurrentTypes must run before GetType, which reads the
 * table it fills; loading a world does this itself. Mismatches end in two ways: the component and
 * buffer loaders report some as false and the load goes on, while a nested struct or a buffer
 * element that does not fit throws and ends it.
 */
#include "toolkit/ECSGame/DataMigration/UnversioningConverter.h"

#include "engine/core/PerRun.h"
#include "toolkit/ECSGame/DataMigration/Serialization.h"
#include "toolkit/ECSGame/DataMigration/WorldMetaDataUtils.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/foundation/sequences/Dictionaries.h"
#include "toolkit/foundation/sequences/Printing.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>

namespace OrvantaTools::ECSGame::DataMigration::UnversioningConverter {

using namespace WorldMetaDataUtils;

namespace {

// The transparent std::less<> lets GetType search by a string_view without building a string.
PerRun<std::map<std::string, const TypeDescriptor*, std::less<>>> types;

FieldMap SaveStruct(const Value& value) {
    FieldMap saved;
    for (const FieldDescriptor* field : GetFieldsToSerialize(value.type()))
        saved.Add(field->name, FromVersionedToUnversioned(field->Slot(value)));
    return saved;
}

UnversionedEntity SaveEntity(Entity e) {
    UnversionedEntity saved;
    for (const TypeDescriptor* type : componentTypes())
        if (Value component; ECSUtils::TryGetComponent(e, *type, component))
            saved.components.Add(type->fullName, SaveStruct(component));
    for (const TypeDescriptor* type : bufferItemTypes()) {
        if (!ECSUtils::HasComponent(e, *type))
            continue;
        const EntityBuffer buffer = ECSUtils::manager().GetBuffer(e, *type);
        // Added before the elements are copied, so an empty buffer is saved as an empty list and
        // exists again after a load.
        std::vector<FieldMap>& elements = saved.buffers.Add(type->fullName, {});
        for (int i = 0; i < buffer.length(); ++i)
            elements.push_back(SaveStruct(buffer.GetBoxed(i)));
    }
    return saved;
}

/// `text` is a name, or the number of a value without one.
Value LoadEnum(const std::string& text, const TypeDescriptor& type) {
    // The names are tried first, then the whole text as a decimal number: 12 passes, while 12x
    // stops before its end and is refused.
    std::optional<std::int64_t> number = type.EnumNumber(text);
    if (!number) {
        const char* end = text.data() + text.size();
        if (const auto [stop, error] = std::from_chars(text.data(), end, number.emplace());
            stop != end || error != std::errc())
            number.reset();
    }
    const Value value = type.Create();
    // The number is read back after it is set, so one that the underlying type cannot hold comes
    // back changed and throws. Text that is no number leaves `number` empty, which is unequal to
    // whatever is read back, so the 0 written in its place is not returned.
    type.operations.setNumber(value.address(), number.value_or(0));
    if (type.operations.number(value.address()) != number)
        throw FormatError(fmt::format("{} has no value {}", type.fullName, text));
    return value;
}

/// Sets the fields of `value` from their saved namesakes. False when one is missing or of another kind.
bool TryLoadFields(const FieldMap& saved, const Value& value) {
    // A bad field does not end the loop. The others are still set, so a component can be kept with
    // what did fit.
    bool complete = true;
    for (const FieldDescriptor* field : GetFieldsToSerialize(value.type())) {
        const Value* savedField = saved.Find(field->name);
        if (const Value loaded =
                savedField ? UnversionedToVersioned(*savedField, FullNameOf(*field->storageType)) : Value())
            field->Write(value, loaded);
        else
            complete = false;
    }
    return complete;
}

/// Unlike a component, a buffer element or a nested struct may have been saved with more fields.
Value LoadStruct(const FieldMap& saved, const TypeDescriptor& type) {
    const Value value = type.Create();
    if (!TryLoadFields(saved, value))
        throw FormatError(fmt::format("the saved fields of {} are not those of this program", type.fullName));
    return value;
}

bool TryLoadComponent(Entity e, const std::string& fullName, const FieldMap& saved) {
    const TypeDescriptor* type = GetType(fullName);
    // The size check catches surplus saved fields, which TryLoadFields does not notice. Three
    // saved fields against two in the program give false and add nothing. Two against two with one
    // renamed pass here; the component is then added with the other field set, and the result is
    // still false.
    if (!type || saved.entries.size() != GetFieldsToSerialize(*type).size())
        return false;
    const Value component = type->Create();
    const bool complete = TryLoadFields(saved, component);
    ECSUtils::AddComponentData(e, *type, component);
    return complete;
}

bool TryLoadBuffer(Entity e, const std::string& fullName, const std::vector<FieldMap>& saved) {
    const TypeDescriptor* type = GetType(fullName);
    if (!type)
        return false;
    // Comes before the conversion of the elements, so when LoadStruct throws, the entity keeps the
    // buffer with the elements appended until then.
    EntityBuffer buffer = ECSUtils::manager().AddBuffer(e, *type);
    for (const FieldMap& element : saved)
        buffer.AppendBoxed(LoadStruct(element, *type));
    return true;
}

} // namespace

UnversionedWorldData VersionedToUnversioned() {
    UnversionedWorldData world;
    world.meta = WorldMetaData::CreateCurrent();
    for (const Entity e : ECSUtils::manager().entities())
        world.entities.push_back(SaveEntity(e));
    return world;
}

Value FromVersionedToUnversioned(const Value& versionedValue) {
    const TypeDescriptor& type = versionedValue.type();
    if (FindPrimitiveKind(type))
        return type.Load(versionedValue);
    if (type.isEnum())
        return Value::Of(type.EnumName(type.operations.number(versionedValue.address())));
    return std::ranges::count(allStructTypes(), &type) > 0 ? Value::Of(SaveStruct(versionedValue)) : Value();
}

bool UnversionedToVersioned(const UnversionedWorldData& unversionedWorld) {
    UpdateCurrentTypes();
    Serialization::ClearWorld();
    bool valid = true;
    for (const UnversionedEntity& saved : unversionedWorld.entities) {
        const Entity e = ECSUtils::CreateEntity();
        // Results are gathered with &=, which does not short-circuit, so the later entries are
        // loaded even after one has failed.
        for (const auto& [fullName, fields] : saved.components.entries)
            valid &= TryLoadComponent(e, fullName, fields);
        for (const auto& [fullName, elements] : saved.buffers.entries)
            valid &= TryLoadBuffer(e, fullName, elements);
    }
    return valid;
}

Value UnversionedToVersioned(const Value& unversionedValue, std::string_view typeFullName) {
    const TypeDescriptor* type = GetType(typeFullName);
    if (!type)
        throw KeyNotFoundError(fmt::format("{} is no type that can be saved", typeFullName));
    // The types must be the same one. Nothing is converted between primitive kinds, not even to a
    // wider one.
    if (FindPrimitiveKind(*type))
        return &unversionedValue.type() == type ? unversionedValue : Value();
    if (type->isEnum())
        return LoadEnum(unversionedValue.As<std::string>(), *type);
    // Must come before LoadStruct, which would rebuild the handle from its saved fields. Loading
    // creates the entities anew, so an old handle has no meaning here.
    if (type == &TypeOf<Entity>())
        return Value::Of(Entity::Null);
    return LoadStruct(unversionedValue.As<FieldMap>(), *type);
}

// The order decides when names clash, since emplace keeps the first entry: structs, then
// enumerations, then primitive kinds.
void UpdateCurrentTypes() {
    types->clear();
    for (const TypeList* list : {&allStructTypes(), &enumTypes()})
        for (const TypeDescriptor* type : *list)
            types->emplace(type->fullName, type);
    for (const PrimitiveKind& kind : allowedPrimitiveTypes())
        types->emplace(kind.name, kind.type);
}

const TypeDescriptor* GetType(std::string_view fullName) {
    const auto found = types->find(fullName);
    return found == types->end() ? nullptr : found->second;
}

std::string ToString(const FieldMap& unversioned, int indent) {
    const std::string margin = GetIndent(indent);
    if (unversioned.entries.empty())
        return margin + "{ }";
    // Fields stand at the same margin as their braces. A nested map writes its own deeper margin,
    // so those spaces follow the colon before its brace.
    const auto line = [&](const FieldMap::Entry& field) {
        return margin + field.first + ":" + ToString(field.second, indent + 1);
    };
    return margin + "{\n" + Utils::PrintCollection(unversioned.entries, ",\n", "", -1, line) + "\n" + margin +
           "}";
}

std::string ToString(const Value& unversioned, int indent) {
    if (const auto* fields = unversioned.TryAs<FieldMap>())
        return ToString(*fields, indent);
    const PrimitiveKind* kind = FindPrimitiveKind(unversioned.type());
    return kind ? kind->toString(unversioned) : unversioned.As<std::string>();
}

// An indent of 3 gives 6 spaces. A negative one is raised to 0 before the cast, which would
// otherwise turn it into a huge size.
std::string GetIndent(int indent) {
    return std::string(2 * static_cast<std::size_t>(std::max(indent, 0)), ' ');
}

} // namespace OrvantaTools::ECSGame::DataMigration::UnversioningConverter

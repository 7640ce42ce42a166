/*
 * Encodes one entity of a save to bytes and decodes it again, led by the schema and not by the
 * program's types. Components come first and buffers second, both through one shared pair of
 * templates that store a type as its index in the schema. The values go through a recursive pair
 * that walks the schema's fields in order. No type or field names stand in the bytes, so both
 * directions must take the same branches in the same order.
 */
#include "toolkit/ECSGame/DataMigration/UnversionedEntity.h"

#include "toolkit/ECSGame/DataMigration/WorldMetaDataUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace OrvantaTools::ECSGame::DataMigration {

namespace {

using StructList = std::vector<SerializedStructMetaData>;

// Walks the schema rather than the map, so the entries come out in the schema's order. With a
// schema of Health, Speed and Team, an entity that has Team and Health gives the count 2, then 0
// and the Health value, then 2 and the Team value.
template <class T>
void WriteEntries(const NameMap<T>& map, const StructList& types, BinaryWriter& writer, auto writeValue) {
    int unwritten = Utils::CountOf(map.entries);
    writer.WriteInt32(unwritten);
    for (int index = 0; index < Utils::CountOf(types) && unwritten > 0; ++index) {
        if (const T* value = map.Find(types[index].fullName)) {
            writer.WriteInt32(index);
            writeValue(*value, types[index]);
            --unwritten;
        }
    }
    // What is left has a name that the schema does not list. The count and the known entries are
    // already in the writer by then.
    if (unwritten > 0)
        throw ArgumentError("an entity carries a type that the schema does not describe");
}

template <class T>
void ReadEntries(NameMap<T>& map, const StructList& types, BinaryReader& reader, ReadBudget& budget,
                 auto readValue) {
    map.entries.clear();
    std::set<int> seen;
    // A count of zero or below leaves the map empty. A huge one cannot run on, since each round
    // needs a valid index that was not seen before.
    for (int left = reader.ReadInt32(); left > 0; --left) {
        const int index = reader.ReadInt32();
        if (!Utils::IndIsValid(types, index))
            throw FormatError(fmt::format("the schema has no type {}", index));
        const SerializedStructMetaData& type = types[index];
        if (!seen.insert(index).second)
            throw FormatError(fmt::format("an entity carries {} twice", type.fullName));
        budget.Spend(type.fullName.size());
        map.Add(type.fullName, readValue(type));
    }
}

bool AnyNameEndsWith(const auto& map, std::string_view ending) {
    return std::ranges::any_of(map.entries, [&](const auto& entry) { return entry.first.ends_with(ending); });
}

} // namespace

void ReadBudget::Spend(std::size_t nameLength) {
    // Compared before it is subtracted, because the unsigned rest would wrap around. A file of 10
    // bytes may spend 2560, which pays for 40 values with empty names at 64 each; the 41st throws.
    if (costPerValue + nameLength > left_)
        throw FormatError("the save holds far more values than a file of its size can");
    left_ -= costPerValue + nameLength;
}

void UnversionedEntity::Write(BinaryWriter& writer, const SchemaIndex& meta) const {
    const auto writeStruct = [&](const FieldMap& value, const SerializedStructMetaData& type) {
        WriteUnversioned(value, type, writer, meta);
    };
    WriteEntries(components, meta.meta().components, writer, writeStruct);
    WriteEntries(buffers, meta.meta().buffers, writer, [&](const auto& elements, const auto& type) {
        SerializationUtils::WriteList(elements, writer,
                                      [&](const FieldMap& each) { writeStruct(each, type); });
    });
}

void UnversionedEntity::WriteUnversioned(const FieldMap& value, const SerializedStructMetaData& valueMeta,
                                         BinaryWriter& writer, const SchemaIndex& meta) {
    // Goes by the schema's fields, so a field that only the value has is dropped without an error.
    for (const auto& [typeFullName, name] : valueMeta.fields) {
        const Value* field = value.Find(name);
        if (!field)
            throw KeyNotFoundError(fmt::format("a value of {} lacks the field {}", valueMeta.fullName, name));
        if (const SerializedStructMetaData* inner = meta.FindStruct(typeFullName))
            WriteUnversioned(field->As<FieldMap>(), *inner, writer, meta);
        else if (meta.IsEnum(typeFullName))
            writer.WriteString(field->As<std::string>());
        else
            WorldMetaDataUtils::WritePrimitive(writer, *field);
    }
}

void UnversionedEntity::Read(BinaryReader& reader, const SchemaIndex& meta, ReadBudget& budget) {
    const auto readStruct = [&](const SerializedStructMetaData& type) {
        return ReadUnversioned(type, reader, meta, budget);
    };
    ReadEntries(components, meta.meta().components, reader, budget, readStruct);
    ReadEntries(buffers, meta.meta().buffers, reader, budget, [&](const auto& type) {
        std::vector<FieldMap> elements;
        SerializationUtils::ReadList(elements, reader, [&] { return readStruct(type); });
        return elements;
    });
}

FieldMap UnversionedEntity::ReadUnversioned(const SerializedStructMetaData& valueMeta, BinaryReader& reader,
                                            const SchemaIndex& meta, ReadBudget& budget) {
    // Paid even for a struct without fields. Such elements take no bytes, so without this a list's
    // count alone could demand any number of them.
    budget.Spend(0);
    FieldMap value;
    for (const auto& [typeFullName, name] : valueMeta.fields) {
        budget.Spend(typeFullName.size() + name.size());
        if (const SerializedStructMetaData* inner = meta.FindStruct(typeFullName))
            value.Add(name, Value::Of(ReadUnversioned(*inner, reader, meta, budget)));
        else if (meta.IsEnum(typeFullName))
            value.Add(name, Value::Of(reader.ReadString()));
        else
            value.Add(name, WorldMetaDataUtils::ReadPrimitive(reader, typeFullName));
    }
    return value;
}

// A plain comparison of text: Health finds both Game.Health and Game.MaxHealth, and an empty text
// finds any entry.
bool UnversionedEntity::HasComponent(std::string_view componentName) const {
    return AnyNameEndsWith(components, componentName);
}

bool UnversionedEntity::HasBuffer(std::string_view bufferName) const {
    return AnyNameEndsWith(buffers, bufferName);
}

} // namespace OrvantaTools::ECSGame::DataMigration

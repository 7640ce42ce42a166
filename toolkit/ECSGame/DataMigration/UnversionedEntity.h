#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "toolkit/ECSGame/DataMigration/NameMap.h"
#include "toolkit/ECSGame/DataMigration/SchemaIndex.h"

#include <concepts>
#include <cstddef>
#include <string_view>
#include <vector>

namespace OrvantaTools::ECSGame::DataMigration {

/// Bounds what decoding may cost by the size of the file. The bytes alone do not: a struct without fields
/// takes none, and every value gets a copy of its field's name.
class ReadBudget {
public:
    explicit ReadBudget(std::size_t fileSize) : left_(fileSize * costPerByte) {}

    /// Accounts for one value that is known by names of that length. Throws `FormatError` when nothing is
    /// left.
    void Spend(std::size_t nameLength);

private:
    /// Both in about bytes of memory. A file that this program wrote uses a small part of its budget.
    static constexpr std::size_t costPerByte = 256;
    static constexpr std::size_t costPerValue = 64;

    std::size_t left_;
};

/// One entity of a save: its components and buffers by the full names of their types.
///
/// In the file it is a count and then, for each component, its index in the schema and its value; then the
/// same for the buffers, each a list of values. A value is its fields in the schema's order, without tags.
class UnversionedEntity {
public:
    NameMap<FieldMap> components;
    NameMap<std::vector<FieldMap>> buffers;

    /// Both throw when the data lacks a field, holds a value of no kind, or is of a type that the schema
    /// lacks.
    void Write(BinaryWriter& writer, const SchemaIndex& meta) const;
    static void WriteUnversioned(const FieldMap& value, const SerializedStructMetaData& valueMeta,
                                 BinaryWriter& writer, const SchemaIndex& meta);

    /// Both throw `FormatError` or `EndOfStreamError` for malformed bytes.
    void Read(BinaryReader& reader, const SchemaIndex& meta, ReadBudget& budget);
    static FieldMap ReadUnversioned(const SerializedStructMetaData& valueMeta, BinaryReader& reader,
                                    const SchemaIndex& meta, ReadBudget& budget);

    /// Whether the full name of some component, or buffer element, ends with that text.
    bool HasComponent(std::string_view componentName) const;
    bool HasBuffer(std::string_view bufferName) const;

    /// Lets `action` edit one field; false when there is no such field. Throws `InvalidCastError` when it is
    /// no `T`.
    template <class T>
    bool Change(std::string_view componentFullName, std::string_view fieldName,
                std::invocable<T&> auto action) {
        FieldMap* component = components.Find(componentFullName);
        Value* field = component ? component->Find(fieldName) : nullptr;
        if (!field)
            return false;
        T value = field->As<T>();
        action(value);
        *field = Value::Of(std::move(value));
        return true;
    }
};

} // namespace OrvantaTools::ECSGame::DataMigration

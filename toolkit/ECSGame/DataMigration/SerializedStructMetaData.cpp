#include "toolkit/ECSGame/DataMigration/SerializedStructMetaData.h"

#include "toolkit/ECSGame/DataMigration/WorldMetaDataUtils.h"
#include "toolkit/foundation/math/Hash.h"
#include "toolkit/foundation/sequences/Printing.h"

#include <fmt/format.h>

#include <algorithm>

namespace OrvantaTools::ECSGame::DataMigration {

SerializedStructMetaData::SerializedStructMetaData(std::string fullName, std::vector<Field> fields)
    : fullName(std::move(fullName)), fields(std::move(fields)) {}

SerializedStructMetaData SerializedStructMetaData::CreateFromType(const TypeDescriptor& type) {
    SerializedStructMetaData meta(type.fullName, {});
    for (const FieldDescriptor* field : WorldMetaDataUtils::GetFieldsToSerialize(type))
        meta.fields.push_back({WorldMetaDataUtils::FullNameOf(*field->storageType), field->name});
    return meta;
}

void SerializedStructMetaData::Write(BinaryWriter& writer) const {
    writer.WriteString(fullName);
    SerializationUtils::WriteList(fields, writer, [&](const Field& field) {
        writer.WriteString(field.typeFullName);
        writer.WriteString(field.name);
    });
}

void SerializedStructMetaData::Read(BinaryReader& reader) {
    fullName = reader.ReadString();
    SerializationUtils::ReadList(fields, reader, [&] {
        return Field{reader.ReadString(), reader.ReadString()};
    });
}

std::string SerializedStructMetaData::GetFieldTypeFullName(std::string_view fieldName, bool) const {
    const auto found = std::ranges::find(fields, fieldName, &Field::name);
    return found == fields.end() ? "" : found->typeFullName;
}

std::string SerializedStructMetaData::ToString() const {
    const auto fieldText = [](const Field& field) { return field.typeFullName + " " + field.name; };
    return fmt::format("{} (fields:{})", fullName,
                       Utils::PrintCollection(fields, ", ", "NoItems", -1, fieldText));
}

int SerializedStructMetaData::GetHashCode() const {
    std::vector<Field> sorted = fields;
    std::ranges::stable_sort(sorted, {}, &Field::name);
    const std::int64_t fold = Utils::ToHash(sorted, [](const Field& field) {
        return Utils::ToHash(Utils::ToHash(field.name), Utils::ToHash(field.typeFullName));
    });
    return static_cast<int>(Utils::ToHash(fold, Utils::ToHash(fullName)));
}

} // namespace OrvantaTools::ECSGame::DataMigration

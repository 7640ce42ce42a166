#include "toolkit/ECSGame/DataMigration/EnumMetaData.h"

#include "toolkit/foundation/math/Hash.h"
#include "toolkit/foundation/sequences/Converting.h"
#include "toolkit/foundation/sequences/Printing.h"

#include <fmt/format.h>

#include <algorithm>

namespace OrvantaTools::ECSGame::DataMigration {

EnumMetaData::EnumMetaData(std::string fullName, std::vector<std::string> values)
    : fullName(std::move(fullName)), values(std::move(values)) {}

EnumMetaData EnumMetaData::CreateFromType(const TypeDescriptor& type) {
    return {type.fullName, Utils::ConvertAll(type.enumValues, &TypeDescriptor::EnumValue::name)};
}

void EnumMetaData::Write(BinaryWriter& writer) const {
    writer.WriteString(fullName);
    SerializationUtils::WriteList(values, writer, [&](const std::string& name) { writer.WriteString(name); });
}

void EnumMetaData::Read(BinaryReader& reader) {
    fullName = reader.ReadString();
    SerializationUtils::ReadList(values, reader, [&] { return reader.ReadString(); });
}

bool EnumMetaData::SameAs(const EnumMetaData& other) const {
    return std::ranges::is_permutation(values, other.values);
}

void EnumMetaData::GetDiffs(const EnumMetaData& oldEnum, const EnumMetaData& newEnum,
                            std::vector<std::string>& addedValues, std::vector<std::string>& removedValues) {
    addedValues = newEnum.values;
    removedValues.clear();
    for (const std::string& name : oldEnum.values) {
        if (const auto kept = std::ranges::find(addedValues, name); kept != addedValues.end())
            addedValues.erase(kept);
        else
            removedValues.push_back(name);
    }
}

std::string EnumMetaData::PrintValues() const {
    return Utils::PrintCollection(values);
}

std::string EnumMetaData::ToString() const {
    return fmt::format("{} (values:{})", fullName, PrintValues());
}

int EnumMetaData::GetHashCode() const {
    std::vector<std::string> sorted = values;
    std::ranges::sort(sorted);
    const std::int64_t fold =
        Utils::ToHash(sorted, [](const std::string& name) { return Utils::ToHash(name); });
    return static_cast<int>(Utils::ToHash(fold, Utils::ToHash(fullName)));
}

} // namespace OrvantaTools::ECSGame::DataMigration

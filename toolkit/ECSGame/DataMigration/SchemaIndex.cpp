#include "toolkit/ECSGame/DataMigration/SchemaIndex.h"

#include "toolkit/foundation/sequences/Dictionaries.h"

#include <fmt/format.h>

#include <algorithm>

namespace OrvantaTools::ECSGame::DataMigration {

namespace {

template <class Entry>
std::set<std::string_view> UniqueNames(const std::vector<Entry>& entries, std::string Entry::*name) {
    std::set<std::string_view> names;
    for (const Entry& entry : entries)
        if (!names.insert(entry.*name).second)
            throw FormatError(fmt::format("the schema lists {} twice", entry.*name));
    return names;
}

} // namespace

SchemaIndex::SchemaIndex(const WorldMetaData& meta)
    : meta_(meta), enums_(UniqueNames(meta.enums, &EnumMetaData::fullName)) {
    for (const auto* list : {&meta.components, &meta.buffers, &meta.serializedStructs}) {
        UniqueNames(*list, &SerializedStructMetaData::fullName);
        for (const SerializedStructMetaData& type : *list) {
            UniqueNames(type.fields, &SerializedStructMetaData::Field::name);
            structs_.emplace(type.fullName, &type);
        }
    }
    for (const auto& [name, type] : structs_)
        MeasureDepth(*type, 0);
}

const SerializedStructMetaData* SchemaIndex::FindStruct(std::string_view fullName) const {
    return Utils::GetValueWithDefault(structs_, fullName);
}

int SchemaIndex::MeasureDepth(const SerializedStructMetaData& type, int enclosing) {
    const auto known = depths_.find(&type);
    int depth = known == depths_.end() ? 1 : known->second;
    if (enclosing + depth > maxDepth)
        throw FormatError(fmt::format("{} nests too deeply or contains itself", type.fullName));
    if (known != depths_.end())
        return depth;
    for (const SerializedStructMetaData::Field& field : type.fields)
        if (const SerializedStructMetaData* inner = FindStruct(field.typeFullName))
            depth = std::max(depth, 1 + MeasureDepth(*inner, enclosing + 1));
    return depths_[&type] = depth;
}

} // namespace OrvantaTools::ECSGame::DataMigration

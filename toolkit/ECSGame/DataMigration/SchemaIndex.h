#pragma once

#include "toolkit/ECSGame/DataMigration/WorldMetaData.h"

#include <map>
#include <set>
#include <string_view>

namespace OrvantaTools::ECSGame::DataMigration {

/// A schema that has been checked, with lookups that stay quick however large it is. The schema must outlive
/// it.
class SchemaIndex {
public:
    /// How many structs may stand inside one another.
    static constexpr int maxDepth = 32;

    /// Throws `FormatError` when a list names a type twice or a struct names a field twice, and when structs
    /// nest too deeply, as one that contains itself does.
    explicit SchemaIndex(const WorldMetaData& meta);

    const WorldMetaData& meta() const { return meta_; }
    /// As `WorldMetaData::GetAnyStructMeta`.
    const SerializedStructMetaData* FindStruct(std::string_view fullName) const;
    bool IsEnum(std::string_view fullName) const { return enums_.contains(fullName); }

private:
    /// How many structs deep a value of that one is, when it stands inside `enclosing` others.
    int MeasureDepth(const SerializedStructMetaData& type, int enclosing);

    const WorldMetaData& meta_;
    std::map<std::string_view, const SerializedStructMetaData*> structs_;
    std::set<std::string_view> enums_;
    std::map<const SerializedStructMetaData*, int> depths_;
};

} // namespace OrvantaTools::ECSGame::DataMigration

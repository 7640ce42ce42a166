#pragma once

#include "engine/reflect/TypeDescriptor.h"
#include "toolkit/foundation/serialization/SerializationUtils.h"

#include <string>
#include <vector>

namespace OrvantaTools::ECSGame::DataMigration {

/// How a save describes an enumeration.
class EnumMetaData : public IBinarySerializable {
public:
    std::string fullName;
    std::vector<std::string> values; ///< The names, by ascending unsigned value.

    EnumMetaData() = default;
    EnumMetaData(std::string fullName, std::vector<std::string> values);
    static EnumMetaData CreateFromType(const TypeDescriptor& type);

    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;

    /// Whether both have the same names, in any order.
    bool SameAs(const EnumMetaData& other) const;
    /// Refills the lists with the names that only the new enumeration has, and those that only the old one
    /// has.
    static void GetDiffs(const EnumMetaData& oldEnum, const EnumMetaData& newEnum,
                         std::vector<std::string>& addedValues, std::vector<std::string>& removedValues);

    std::string PrintValues() const;
    std::string ToString() const;
    /// The order of the names does not count.
    int GetHashCode() const;
    bool Equals(const EnumMetaData& other) const { return GetHashCode() == other.GetHashCode(); }
};

} // namespace OrvantaTools::ECSGame::DataMigration

#pragma once

#include "engine/reflect/TypeDescriptor.h"
#include "toolkit/foundation/serialization/SerializationUtils.h"

#include <string>
#include <string_view>
#include <vector>

namespace OrvantaTools::ECSGame::DataMigration {

/// How a save describes a component, a buffer element or a serializable struct.
class SerializedStructMetaData : public IBinarySerializable {
public:
    struct Field {
        std::string typeFullName;
        std::string name;
    };

    std::string fullName;
    std::vector<Field> fields; ///< In declaration order.

    SerializedStructMetaData() = default;
    SerializedStructMetaData(std::string fullName, std::vector<Field> fields);
    static SerializedStructMetaData CreateFromType(const TypeDescriptor& type);

    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;

    /// Empty when no field has that name.
    std::string GetFieldTypeFullName(std::string_view fieldName, bool logErrors = false) const;

    std::string ToString() const;
    /// The order of the fields does not count.
    int GetHashCode() const;
    bool Equals(const SerializedStructMetaData& other) const { return GetHashCode() == other.GetHashCode(); }
};

} // namespace OrvantaTools::ECSGame::DataMigration

#pragma once

#include "toolkit/ECSGame/DataMigration/EnumMetaData.h"
#include "toolkit/ECSGame/DataMigration/SerializedStructMetaData.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OrvantaTools::ECSGame::DataMigration {

/// The schema of a save: every type that a saved value can have. A type's position in its list is the index
/// by which the file refers to it.
class WorldMetaData : public IBinarySerializable {
public:
    /// What `ReadVersion` gives for a header whose two numbers differ.
    static constexpr int noVersion = -1;
    static constexpr const WorldMetaData* instance = nullptr;

    int version = 0;
    std::vector<SerializedStructMetaData> components;
    std::vector<SerializedStructMetaData> serializedStructs;
    std::vector<SerializedStructMetaData> buffers;
    std::vector<EnumMetaData> enums;

    /// The schema of the running program.
    static WorldMetaData CreateCurrent();

    /// The header of a save: the version, twice.
    void WriteVersion(BinaryWriter& writer) const;
    static int ReadVersion(BinaryReader& reader);
    /// The four lists.
    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;

    /// The header and the lists as Base64.
    std::string EncodeToString() const;
    /// Nothing for an empty text. Throws for a malformed one.
    static std::optional<WorldMetaData> DecodeFromString(std::string_view text);

    // Each gives the first entry of that name, or null.
    const SerializedStructMetaData* GetComponentMeta(std::string_view fullName) const;
    const SerializedStructMetaData* GetBufferMeta(std::string_view fullName) const;
    const SerializedStructMetaData* GetSerializedStructMeta(std::string_view fullName) const;
    const EnumMetaData* GetEnumMeta(std::string_view fullName) const;
    /// Looks among the components, then the buffer elements, then the serializable structs.
    const SerializedStructMetaData* GetAnyStructMeta(std::string_view fullName) const;

    bool IsComponent(std::string_view fullName) const { return GetComponentMeta(fullName); }
    bool IsBuffer(std::string_view fullName) const { return GetBufferMeta(fullName); }
    bool IsSerializedStruct(std::string_view fullName) const { return GetSerializedStructMeta(fullName); }
    bool IsEnum(std::string_view fullName) const { return GetEnumMeta(fullName); }

    /// For every type and primitive kind, an identifier with as few namespaces as tell it from the others.
    /// Names that differ only in where their points stand keep a shared one.
    std::map<std::string, std::string> CreateShortNames() const;
    /// The name with a point before a nested type.
    static std::string ToWriteableFullName(std::string typeFullName);

    std::string ToString() const;
    /// The order of types, fields and names does not count.
    int GetHashCode() const;
    bool Equals(const WorldMetaData& other) const { return GetHashCode() == other.GetHashCode(); }
    bool operator==(const WorldMetaData& other) const { return Equals(other); }

private:
    /// Calls `visit(list, label)` for the four lists in the order of the file.
    template <class Self>
    static void ForEachList(Self& self, auto visit);
};

} // namespace OrvantaTools::ECSGame::DataMigration

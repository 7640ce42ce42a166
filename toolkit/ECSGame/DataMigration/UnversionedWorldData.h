#pragma once

#include "toolkit/ECSGame/DataMigration/UnversionedEntity.h"
#include "toolkit/ECSGame/DataMigration/WorldMetaData.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace OrvantaTools::ECSGame::DataMigration {

/// A save by names, apart from the running program's types. The file is the header and the schema, then the
/// list of entities, so it always decodes by the schema that it carries. Reading trusts none of it: a
/// malformed file throws `FormatError` or `EndOfStreamError`, in time and memory bounded by its size.
class UnversionedWorldData : public IBinarySerializable {
public:
    /// A file's bytes, with a reader that stands behind the header.
    struct OpenedSave {
        explicit OpenedSave(Bytes file) : bytes(std::move(file)) {}
        OpenedSave(const OpenedSave&) = delete;

        const Bytes bytes;
        BinaryReader reader{bytes};
        const int version = WorldMetaData::ReadVersion(reader);
    };

    WorldMetaData meta;
    std::vector<UnversionedEntity> entities;

    /// The whole file.
    Bytes Encode() const;
    /// Everything behind the header.
    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;

    /// Replaces the file whole. When that fails the old one stays, the reason is logged and the result is
    /// false.
    bool SaveVersionIndependant(const std::filesystem::path& path) const;

    // When the file cannot be opened or its two header numbers differ, these give nothing, null and
    // `WorldMetaData::noVersion`.
    static std::optional<UnversionedWorldData> LoadVersionIndependant(const std::filesystem::path& path);
    static std::unique_ptr<OpenedSave> StartRead(const std::filesystem::path& path);
    static int GetVersionFromSave(const std::filesystem::path& path);
};

} // namespace OrvantaTools::ECSGame::DataMigration

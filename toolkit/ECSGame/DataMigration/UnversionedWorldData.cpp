/*
 * Moves a whole save between memory and a file. Saving encodes everything first and then hands it
 * to the file store. Loading reads all the bytes, checks the header and decodes the schema before
 * the entities, which cannot be read without it. The version travels only in the header, so Write
 * and Read leave it out, while Encode and LoadVersionIndependant take care of it. Storage faults
 * become an empty result or false, but malformed bytes throw.
 */
#include "toolkit/ECSGame/DataMigration/UnversionedWorldData.h"

#include "engine/core/Log.h"
#include "engine/platform/FileStore.h"
#include "engine/platform/Platform.h"

#include <fmt/format.h>

namespace OrvantaTools::ECSGame::DataMigration {

namespace {

/// A passing fault of the storage should not cost the player a sound save.
constexpr int readAttempts = 3;

// Tries again at once after an IOError and logs a warning for each failure. Any other exception
// leaves on the first attempt.
std::optional<Bytes> TryReadFile(const std::filesystem::path& path) {
    for (int attempt = 0; attempt < readAttempts; ++attempt) {
        try {
            const std::string bytes = Platform::current().files().Read(path);
            return Bytes(bytes.begin(), bytes.end());
        } catch (const IOError& error) {
            Log::Warning(error.what());
        }
    }
    return std::nullopt;
}

} // namespace

Bytes UnversionedWorldData::Encode() const {
    BinaryWriter writer;
    meta.WriteVersion(writer);
    Write(writer);
    return writer.bytes();
}

void UnversionedWorldData::Write(BinaryWriter& writer) const {
    meta.Write(writer);
    const SchemaIndex schema(meta);
    SerializationUtils::WriteList(entities, writer,
                                  [&](const UnversionedEntity& e) { e.Write(writer, schema); });
}

void UnversionedWorldData::Read(BinaryReader& reader) {
    meta.Read(reader);
    const SchemaIndex schema(meta);
    // One budget for all the entities together, so that many small ones do not each start with a
    // fresh allowance.
    ReadBudget budget(reader.size());
    SerializationUtils::ReadList(entities, reader, [&] {
        UnversionedEntity entity;
        entity.Read(reader, schema, budget);
        return entity;
    });
}

bool UnversionedWorldData::SaveVersionIndependant(const std::filesystem::path& path) const {
    // Stands outside the try: data that does not fit its schema throws to the caller, before the
    // old file is touched.
    const Bytes bytes = Encode();
    try {
        Platform::current().files().Write(path, std::string(bytes.begin(), bytes.end()));
        return true;
    } catch (const IOError& error) {
        Log::Error(fmt::format("The world is not saved: {}", error.what()));
        return false;
    }
}

std::optional<UnversionedWorldData>
UnversionedWorldData::LoadVersionIndependant(const std::filesystem::path& path) {
    const std::unique_ptr<OpenedSave> save = StartRead(path);
    if (!save)
        return std::nullopt;
    UnversionedWorldData world;
    world.meta.version = save->version;
    world.Read(save->reader);
    return world;
}

std::unique_ptr<UnversionedWorldData::OpenedSave>
UnversionedWorldData::StartRead(const std::filesystem::path& path) {
    std::optional<Bytes> bytes = TryReadFile(path);
    if (!bytes)
        return nullptr;
    auto save = std::make_unique<OpenedSave>(std::move(*bytes));
    // A header that holds -1 twice gives null too, since that is the value of noVersion.
    return save->version == WorldMetaData::noVersion ? nullptr : std::move(save);
}

int UnversionedWorldData::GetVersionFromSave(const std::filesystem::path& path) {
    const std::unique_ptr<OpenedSave> save = StartRead(path);
    return save ? save->version : WorldMetaData::noVersion;
}

} // namespace OrvantaTools::ECSGame::DataMigration

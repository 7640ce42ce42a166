#include "toolkit/ECSGame/DataMigration/Serialization.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/platform/FileStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "toolkit/ECSGame/DataMigration/UnversioningConverter.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/foundation/settings/BuildMode.h"
#include "toolkit/ui/mail/EmailToDevs.h"

#include <fmt/format.h>

namespace OrvantaTools::ECSGame {

using namespace DataMigration;

namespace {

struct LastLoad {
    bool migrationFailing = false;
    /// Whether the file holds something that the world was not built from.
    bool fileUnused = false;
};
PerRun<LastLoad> lastLoad;

FileStore& Files() {
    return Platform::current().files();
}

/// Renaming, unlike copying, needs neither free space nor a file that can be read.
void SetUnusedFileAside() {
    if (lastLoad->fileUnused && Serialization::saveExists()) {
        const std::string kept = Serialization::path().string() + ".broken";
        for (int number = 1; number <= Serialization::keptBrokenSaves && Files().Exists(kept); ++number)
            if (const std::string older = fmt::format("{}.{}", kept, number); !Files().Exists(older))
                Files().Rename(kept, older);
        Files().Rename(Serialization::path(), kept);
        Log::Warning(fmt::format("The save that could not be loaded is kept as {}", kept));
    }
    lastLoad->fileUnused = false;
}

} // namespace

std::filesystem::path Serialization::path() {
    return Files().dataFolder() / "SaveWorld.dat";
}

bool Serialization::saveExists() {
    return Files().Exists(path());
}

EntityManager& Serialization::manager() {
    return ECSUtils::manager();
}

bool Serialization::migrationFailing() {
    return lastLoad->migrationFailing;
}

void Serialization::SaveWorld() {
    const UnversionedWorldData world = UnversioningConverter::VersionedToUnversioned();
    try {
        SetUnusedFileAside();
    } catch (const IOError& error) {
        return Log::Error(fmt::format("The world is not saved, to spare the old save: {}", error.what()));
    }
    world.SaveVersionIndependant(path());
}

bool Serialization::TryLoadWorld(const std::function<void(int, int)>&) {
    *lastLoad = {.fileUnused = saveExists()};
    if (!lastLoad->fileUnused)
        return false;
    try {
        const std::optional<UnversionedWorldData> world =
            UnversionedWorldData::LoadVersionIndependant(path());
        if (!world)
            return false;
        if (!UnversioningConverter::UnversionedToVersioned(*world))
            throw FormatError("its types are not those of this program");
    } catch (const std::exception& error) {
        RejectSave(error.what());
        return false;
    }
    lastLoad->fileUnused = false;
    return true;
}

void Serialization::RejectSave(std::string_view reason) {
    *lastLoad = {.migrationFailing = true, .fileUnused = true};
    Log::Warning(fmt::format("The save cannot be read: {}", reason));
    if (BuildMode::release())
        Guarded("the mailing of a broken save", {}, [] { SendSaveToDeveloper("Broken save"); });
}

void Serialization::ClearWorld() {
    manager().DestroyAllEntities();
}

void Serialization::DeleteSave() {
    if (!saveExists())
        return;
    Files().Delete(path());
    Platform::current().preferences().DeleteAll();
}

void Serialization::ApplySaveFromStr(std::string_view saveStr) {
    const Bytes bytes = SerializationUtils::DecodeFromString(saveStr).value_or(Bytes());
    if (bytes.empty())
        throw FormatError("the text holds no save");
    SetUnusedFileAside();
    Files().Write(path(), std::string(bytes.begin(), bytes.end()));
}

void Serialization::SendSaveToDeveloper(std::string_view reason) {
    const std::string bytes = Files().Read(path());
    EmailToDevs::Send(reason, SerializationUtils::EncodeToString(Bytes(bytes.begin(), bytes.end())));
}

} // namespace OrvantaTools::ECSGame

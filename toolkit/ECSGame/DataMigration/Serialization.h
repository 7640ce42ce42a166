#pragma once

#include "engine/entities/EntityManager.h"
#include "toolkit/foundation/Toolkit.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// The entry to the world's save, "SaveWorld.dat" in the data folder.
///
/// The file is only ever replaced whole, and one that the last load could not use is never destroyed: before
/// it is replaced it becomes "SaveWorld.dat.broken", and while that fails nothing is written. Earlier such
/// files move on to "SaveWorld.dat.broken.1" and so on; the oldest `keptBrokenSaves` of them stay.
namespace OrvantaTools::ECSGame::Serialization {

inline constexpr int keptBrokenSaves = 9;

std::filesystem::path path();
bool saveExists();
EntityManager& manager();
constexpr bool canLoad() {
    return false;
}
/// Whether the last load found a save and failed to read it. One that cannot be opened, or whose two header
/// numbers differ, counts as no save.
bool migrationFailing();

/// A file that cannot be written is logged as an error and the old one stays.
void SaveWorld();

/// Replaces the world's content by the saved one. After a failure, which never throws, the caller must clear
/// the world. Saves of every data version are read alike, so the callback is not called.
bool TryLoadWorld(const std::function<void(int from, int to)>& onMigratedFromTo = {});

/// Counts the save that was just loaded as unreadable. A release build mails it to the developers.
void RejectSave(std::string_view reason);

void ClearWorld();

/// Deletes the file and, only if there was one, every preference.
void DeleteSave();

/// Replaces the file, not the world. Throws `FormatError` unless the text is Base64 of at least one byte.
void ApplySaveFromStr(std::string_view saveStr);

/// Mails the file as Base64 text without waiting for the result. Throws `IOError` when it cannot be read.
void SendSaveToDeveloper(std::string_view reason);

} // namespace OrvantaTools::ECSGame::Serialization

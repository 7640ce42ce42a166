#include "engine/platform/FileStore.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Engine {

FileStore::FileStore(Disk& disk, const std::filesystem::path& dataFolder)
    : disk_(disk), dataFolder_((std::filesystem::absolute(dataFolder) / "").parent_path()) {}

bool FileStore::Exists(const std::filesystem::path& file) const {
    std::error_code absent;
    return std::filesystem::is_regular_file(dataFolder_ / file, absent);
}

std::string FileStore::Read(const std::filesystem::path& file) const {
    return disk_.Read(dataFolder_ / file);
}

void FileStore::Write(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path target = dataFolder_ / file;
    const std::filesystem::path side = target.string() + ".tmp";
    try {
        disk_.Write(side, bytes);
        disk_.Sync(side);
        disk_.Rename(side, target);
    } catch (const IOError&) {
        try {
            disk_.Remove(side);
        } catch (const IOError&) {
            // The next write takes over the side file; the first error is the one to report.
        }
        throw;
    }
    try {
        disk_.Sync(target.parent_path());
    } catch (const IOError& error) {
        // The new file is in place, and some file systems cannot sync a folder at all.
        Log::Warning(error.what());
    }
}

void FileStore::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    disk_.Rename(dataFolder_ / from, dataFolder_ / to);
}

void FileStore::Delete(const std::filesystem::path& file) {
    disk_.Remove(dataFolder_ / file);
}

} // namespace Engine

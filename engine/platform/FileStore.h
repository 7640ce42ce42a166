#pragma once

#include "engine/platform/Disk.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// Whole files, read and replaced in one piece. A relative path starts at the app's data folder.
/// Failures are `IOError`s.
class FileStore {
public:
    FileStore(Disk& disk, const std::filesystem::path& dataFolder);

    /// The app's writable folder, without a trailing slash. It is made by the first write.
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    bool Exists(const std::filesystem::path& file) const;
    std::string Read(const std::filesystem::path& file) const;
    /// Replaces the file. Wherever the write fails or is cut short, the old file or the new one stands whole;
    /// when it throws, it is the old one.
    void Write(const std::filesystem::path& file, std::string_view bytes);
    /// Gives a file another name in one step, replacing any file of that name.
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Does nothing when there is no such file.
    void Delete(const std::filesystem::path& file);

private:
    Disk& disk_;
    std::filesystem::path dataFolder_;
};

} // namespace Engine

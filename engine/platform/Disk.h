#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The primitive steps that `FileStore` is built from, done on the real file system. Each throws `IOError`
/// with the path and the reason. Tests override them to inject faults.
class Disk {
public:
    virtual ~Disk() = default;

    virtual std::string Read(const std::filesystem::path& file);
    /// Creates or empties the file, and its folder when that is missing, and writes `bytes` to it.
    virtual void Write(const std::filesystem::path& file, std::string_view bytes);
    /// Returns once a file's bytes, or a folder's entries, would survive a loss of power.
    virtual void Sync(const std::filesystem::path& path);
    /// Replaces `to` in one step.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Does nothing when there is no such file.
    virtual void Remove(const std::filesystem::path& file);
};

} // namespace Engine

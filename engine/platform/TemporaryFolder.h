#pragma once

#include <filesystem>

namespace Engine {

/// A fresh, empty folder that is deleted, with all in it, when this goes. Throws `IOError`.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace Engine

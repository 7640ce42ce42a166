/*
 * Does each file step through POSIX calls and throws an `IOError` worded from `errno` when one
 * fails. An `OpenFile` holds the descriptor and closes it on return and on a throw alike. Reads
 * and writes interrupted by a signal are tried again.
 */
#include "engine/platform/Disk.h"

#include "engine/core/Errors.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Engine {
namespace {

// Relies on `errno` still being that of the failed call, so nothing may come between the two.
[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path) {
    const std::string reason = std::generic_category().message(errno);
    throw IOError(fmt::format("cannot {} {}: {}", action, path.string(), reason));
}

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor < 0)
            Fail("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor); }

    const int descriptor;
};

} // namespace

std::string Disk::Read(const std::filesystem::path& file) {
    const OpenFile source(file, O_RDONLY);
    std::string bytes;
    std::array<char, 16384> block;
    while (const auto count = ::read(source.descriptor, block.data(), block.size())) {
        if (count > 0)
            bytes.append(block.data(), count);
        else if (errno != EINTR)
            Fail("read", file);
    }
    return bytes;
}

void Disk::Write(const std::filesystem::path& file, std::string_view bytes) {
    // Left unread: without a folder, the open below fails and reports.
    std::error_code reportedByOpen;
    std::filesystem::create_directories(file.parent_path(), reportedByOpen);
    const OpenFile target(file, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        // May take only part: 4 of 10 bytes leave 6 for the next round.
        if (const auto count = ::write(target.descriptor, bytes.data(), bytes.size()); count >= 0)
            bytes.remove_prefix(count);
        else if (errno != EINTR)
            Fail("write", file);
    }
}

void Disk::Sync(const std::filesystem::path& path) {
    // Opening for reading suffices, and a folder cannot be opened for writing.
    const OpenFile target(path, O_RDONLY);
    if (::fsync(target.descriptor) != 0)
        Fail("sync", path);
}

void Disk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        Fail("replace", to);
}

void Disk::Remove(const std::filesystem::path& file) {
    // With `ENOTDIR` a parent in the path is no folder, so the file cannot exist.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
        Fail("delete", file);
}

} // namespace Engine

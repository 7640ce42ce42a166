/*
 * Reads, writes, renames and removals each count one step in `Step`, which may throw, before the
 * real operation runs in full.
 */
#include "engine/platform/scripted/FaultyDisk.h"

#include "engine/core/Errors.h"

namespace Engine {

void FaultyDisk::Plan(DiskFault fault, int step) {
    fault_ = fault;
    // With 4 steps taken, a `step` of 1 makes the fifth operation fail.
    faultyStep_ = steps_ + step;
}

std::string FaultyDisk::Read(const std::filesystem::path& file) {
    Step(file);
    return Disk::Read(file);
}

void FaultyDisk::Write(const std::filesystem::path& file, std::string_view bytes) {
    // This has to come before `Step`, which raises the count and throws: the half, 5 bytes of 10,
    // then stays on the disk.
    if (steps_ + 1 == faultyStep_)
        Disk::Write(file, bytes.substr(0, bytes.size() / 2));
    Step(file);
    Disk::Write(file, bytes);
}

void FaultyDisk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    Step(to);
    Disk::Rename(from, to);
    ++replaced_;
}

void FaultyDisk::Remove(const std::filesystem::path& file) {
    Step(file);
    Disk::Remove(file);
}

void FaultyDisk::Step(const std::filesystem::path& path) {
    ++steps_;
    if (steps_ == faultyStep_ || (faulted() && fault_ == DiskFault::CutShort))
        throw IOError("planned disk fault at " + path.string());
}

} // namespace Engine

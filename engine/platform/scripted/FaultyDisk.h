#pragma once

#include "engine/platform/Disk.h"

namespace Engine {

enum class DiskFault {
    Fail,     ///< That one step throws `IOError`.
    CutShort, ///< That step and every later one throw, as if the process had died there.
};

/// The real disk, with a fault at a chosen step. A write that meets the fault leaves half of its bytes.
class FaultyDisk final : public Disk {
public:
    /// Plans a fault for the `step`-th operation from now, counting from 1.
    void Plan(DiskFault fault, int step = 1);
    /// Ends the plan: everything works again.
    void Heal() { faultyStep_ = 0; }
    /// Whether the planned fault has happened. A loop over the steps ends when it has not.
    bool faulted() const { return faultyStep_ > 0 && steps_ >= faultyStep_; }
    /// How many files have been replaced.
    int replacedCount() const { return replaced_; }

    std::string Read(const std::filesystem::path& file) override;
    void Write(const std::filesystem::path& file, std::string_view bytes) override;
    /// Counts as a step, but spares tests the wait for the hardware.
    void Sync(const std::filesystem::path& path) override { Step(path); }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& file) override;

private:
    void Step(const std::filesystem::path& path);

    DiskFault fault_ = DiskFault::Fail;
    int faultyStep_ = 0;
    int steps_ = 0;
    int replaced_ = 0;
};

} // namespace Engine

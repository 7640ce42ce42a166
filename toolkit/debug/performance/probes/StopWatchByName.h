#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Named stopwatches that add up the time of all their runs, for finding slow code by hand.
namespace OrvantaTools::DebugTools::StopWatchByName {

struct Total {
    std::string name;
    std::int64_t milliseconds = 0;
    int runs = 0;
};

/// Throws `ArgumentError` when the name is running already.
void Start(const std::string& name);
/// Throws `KeyNotFoundError` when the name is not running.
void Stop(const std::string& name);
void StopStart(const std::string& toStop, const std::string& toStart);
bool IsStarted(const std::string& name);

/// Ticks as whole milliseconds.
std::int64_t GetMS(std::int64_t ticks);
/// The name's total in whole milliseconds; -1 when it never finished a run.
std::int64_t GetMs(const std::string& name);
/// The totals, the largest first.
std::vector<Total> GetData();
/// Writes the totals to the log, one to a line.
void Log();

/// Forgets the totals and the running names.
void Clear();

} // namespace OrvantaTools::DebugTools::StopWatchByName

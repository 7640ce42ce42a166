/*
 * Adds up time by name, with all times read off one stopwatch that starts with the state and is
 * not stopped. Start notes the current tick under a name; Stop takes that note out and adds the
 * difference to the name's finished total. Runs of different names may therefore overlap or nest.
 * GetData, GetMs and Log see finished runs only.
 */
#include "toolkit/debug/performance/probes/StopWatchByName.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "toolkit/debug/performance/probes/Stopwatch.h"
#include "toolkit/foundation/sequences/Printing.h"

#include <algorithm>
#include <map>

namespace OrvantaTools::DebugTools::StopWatchByName {
namespace {

struct State {
    struct Runs {
        // Summed in ticks and cut to milliseconds only on reading, so ten runs of 0.6 ms make 6 ms
        // rather than 0.
        std::int64_t ticks = 0;
        int count = 0;
    };

    State() { sw.Restart(); }

    Stopwatch sw;
    std::map<std::string, std::int64_t> started;
    std::map<std::string, Runs> finished;
};

PerRun<State> state;

} // namespace

void Start(const std::string& name) {
    // Emplacing does not overwrite, so when this throws the earlier start tick survives and that
    // run can still be stopped.
    if (!state->started.emplace(name, state->sw.elapsedTicks()).second)
        throw ArgumentError(fmt::format("the stopwatch \"{}\" is running already", name));
}

void Stop(const std::string& name) {
    // Taking the entry out is what lets the name be started again. A start at tick 5,000 and a
    // stop at 25,000 add 20,000 ticks, or 2 ms.
    const auto start = state->started.extract(name);
    if (!start)
        throw KeyNotFoundError(fmt::format("the stopwatch \"{}\" is not running", name));
    State::Runs& runs = state->finished[name];
    runs.ticks += state->sw.elapsedTicks() - start.mapped();
    ++runs.count;
}

void StopStart(const std::string& toStop, const std::string& toStart) {
    // If this throws, the second name is not started.
    Stop(toStop);
    Start(toStart);
}

bool IsStarted(const std::string& name) {
    return state->started.contains(name);
}

std::int64_t GetMS(std::int64_t ticks) {
    return ticks / Stopwatch::ticksPerMillisecond;
}

std::int64_t GetMs(const std::string& name) {
    const auto runs = state->finished.find(name);
    return runs == state->finished.end() ? -1 : GetMS(runs->second.ticks);
}

std::vector<Total> GetData() {
    std::vector<Total> totals;
    for (const auto& [name, runs] : state->finished)
        totals.push_back({name, GetMS(runs.ticks), runs.count});
    // Being stable, the sort leaves names with equal milliseconds in the alphabetical order of the
    // map.
    std::ranges::stable_sort(totals, std::greater(), &Total::milliseconds);
    return totals;
}

void Log() {
    Engine::Log::Info(Utils::PrintCollection(GetData(), "\n", "NoItems", -1, [](const Total& total) {
        // A total of 1,500 ms over 3 runs of "load" is written as "load 1.5s x3".
        return fmt::format("{} {:.7g}s x{}", total.name, static_cast<float>(total.milliseconds) * 0.001f,
                           total.runs);
    }));
}

void Clear() {
    state->started.clear();
    state->finished.clear();
}

} // namespace OrvantaTools::DebugTools::StopWatchByName

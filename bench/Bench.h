#pragma once

#include "engine/Host.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/scripted/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Engine {

/// A running engine on the scripted platform, with an empty scene and the real content.
/// A logged fault ends the program, so that no figure comes from a run that went wrong.
class BenchRun {
public:
    explicit BenchRun(CodeModule application = {"Marlox"});

    /// Runs frames of a sixtieth of a second.
    void Frames(int count = 1);

    TemporaryFolder dataFolder;
    ScriptedPlatform platform{dataFolder.path()};
    Host host;
};

/// Adds to a benchmark's row how many allocations an iteration made on this thread, on average, while this
/// lived.
class AllocationMeter {
public:
    explicit AllocationMeter(benchmark::State& state);
    ~AllocationMeter();

private:
    benchmark::State& state_;
    std::int64_t start_;
};

} // namespace Engine

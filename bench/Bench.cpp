/*
 * Gives the benchmarks a host whose clock is moved by hand, and a count of allocations taken by
 * replacing the global operator new.
 */
#include "bench/Bench.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace {
// One count per thread, so the work of other threads stays out of a meter.
thread_local std::int64_t allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

namespace Engine {

BenchRun::BenchRun(CodeModule application) : host(platform, std::move(application), {MARLOX_CONTENT}) {
    Log::Logged().Subscribe([](const LogEntry& entry) {
        if (entry.isFault()) {
            std::fprintf(stderr, "%s\n", Log::ToString(entry).c_str());
            std::_Exit(1);
        }
    });
}

void BenchRun::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The host takes a frame's length from how far the clock has moved, so the clock goes
        // first.
        platform.clock().Advance(1.0 / 60);
        host.RunFrame();
    }
}

AllocationMeter::AllocationMeter(benchmark::State& state) : state_(state), start_(allocations) {}

AllocationMeter::~AllocationMeter() {
    // The difference is taken before the counter is inserted, since the insertion may itself
    // allocate.
    const auto count = static_cast<double>(allocations - start_);
    state_.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

} // namespace Engine

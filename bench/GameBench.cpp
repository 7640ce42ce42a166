#include "app/Application.h"
#include "bench/Bench.h"
#include "engine/render/Rendering.h"
#include "game/board/VoxelModel.h"
#include "game/flow/MarloxRoot.h"
#include "game/flow/levels/MarloxLevelsView.h"
#include "game/windows/MarloxWindows.h"
#include "tools/playtest/BoardPlay.h"
#include "tools/playtest/Targets.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

namespace Marlox {
namespace {

/// The real game at its menu. With a side, its first level is a full square of that many cubes by as many.
class GameRun {
public:
    explicit GameRun(std::int64_t side = 0) {
        if (side > 0)
            WriteSquareLevel(side);
        driver_.emplace(Playtest::Options{.content = content_.path()}, Application::Module(), std::cout,
                        std::cerr);
        driver_->WaitFor("the menu", [] { return !Playtest::FindActive("Loader"); });
    }

    Playtest::Driver* operator->() { return &*driver_; }
    void TapToPlay() { driver_->Tap({270, 150}); }

private:
    void WriteSquareLevel(std::int64_t side) const {
        std::vector<std::string> rows(side);
        for (std::int64_t i = 0; i < side * side; ++i)
            rows[i / side] += "abc"[(i / side + i % side) % 3];
        const Json level = {{"palette", {{"a", "#e5484d"}, {"b", "#ffb627"}, {"c", "#38b6ff"}}},
                            {"model", {{"swapByColor", true}}},
                            {"layers", {{{"picture", rows}, {"swaps", {{0, 0, 1, 0}}}}}}};
        std::filesystem::create_directory(content_.path() / "levels");
        std::ofstream(content_.path() / "levels/01.json") << level;
    }

    TemporaryFolder content_;
    std::optional<Playtest::Driver> driver_;
};

/// Replacing the level by a fresh copy, with the frame that starts it, outside GL.
void ShowLevel(benchmark::State& state) {
    GameRun run(state.range());
    for (auto _ : state) {
        MarloxLevelsView::instance()->ShowLocation();
        run->Frame();
    }
}
BENCHMARK(ShowLevel)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

void MeasureShuffle(benchmark::State& state, bool drawing) {
    GameRun run(state.range());
    run->platform().display().setDrawing(drawing);
    run.TapToPlay();
    int drawCalls = 0;
    for (auto _ : state) {
        if (VoxelModel::instance()->layerInPlay()->takesPresses()) {
            state.PauseTiming();
            UI::MarloxWindows::instance()->RestartLevel();
            run->Wait(0.2);
            run.TapToPlay();
            state.ResumeTiming();
        }
        run->Frame();
        drawCalls = std::max(drawCalls, Rendering::stats().drawCalls);
    }
    if (drawing)
        state.counters["drawCalls"] = drawCalls;
}

/// A frame of the shuffle outside GL.
void ShuffleWithoutGL(benchmark::State& state) {
    MeasureShuffle(state, false);
}
BENCHMARK(ShuffleWithoutGL)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

/// The whole frame with GL finished. It is to take at most twice `BareCubes`.
void Shuffle(benchmark::State& state) {
    MeasureShuffle(state, true);
}
BENCHMARK(Shuffle)->Arg(32)->Iterations(420)->MeasureProcessCPUTime()->UseRealTime()->Unit(
    benchmark::kMicrosecond);

/// One step of the world root with nothing to do.
void IdleRootStep(benchmark::State& state) {
    GameRun run;
    const AllocationMeter meter(state);
    for (auto _ : state)
        MarloxRoot::instance()->UpdateManual(1e-6f);
}
BENCHMARK(IdleRootStep)->Unit(benchmark::kMicrosecond);

/// A frame of play between a move and the next hint.
void StillBoard(benchmark::State& state) {
    GameRun run;
    run->platform().display().setDrawing(true);
    run.TapToPlay();
    run->Wait(2);
    run->Tap(Playtest::ScreenPointOfCell({3, 3})); // Sends the demonstrating finger away.
    run->Wait(1);
    int drawn = 0;
    {
        const AllocationMeter meter(state);
        for (auto _ : state) {
            run->Frame();
            drawn += Rendering::stats().drawn;
        }
    }
    state.counters["framesDrawn"] = drawn;
}
BENCHMARK(StillBoard)->Iterations(360)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Marlox

#include "bench/Bench.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Resources.h"
#include "engine/ui/controls/ScrollView.h"

namespace Engine {
namespace {

/// A whole frame of a still screen: a scroll view with that many labelled buttons.
void StillList(benchmark::State& state) {
    BenchRun run;
    const Ref<GameObject> canvas = Instantiate(Resources::Load<GameObject>("ui/Canvas"));
    const Ref<ScrollView> list =
        Instantiate(Resources::Load<ScrollView>("ui/ScrollView"), canvas->transform());
    for (int i = 0; i < state.range(); ++i)
        Instantiate(Resources::Load<GameObject>("ui/SmallButton"), list->content);
    run.Frames(3);
    const AllocationMeter meter(state);
    for (auto _ : state)
        run.Frames();
}
BENCHMARK(StillList)->Arg(20)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine

/*
 * Times two kinds of scene work at two sizes each: copying a template and stepping tweens. Each
 * benchmark starts its own run and does its set-up before the loop.
 */
#include "bench/Bench.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

class Part : public Component {
public:
    Color color;
    Ref<Transform> detail;

    static void Describe(TypeBuilder<Part>& type) {
        type.Field("color", &Part::color).Field("detail", &Part::detail);
    }
};

/// A template of that many objects, each with a component and four children.
void CopyTemplate(benchmark::State& state) {
    BenchRun run;
    const Ref<GameObject> root = Resources::CreateTemplate("Many");
    for (int i = 0; i < state.range(); ++i) {
        const Ref<Part> part = GameObject::Create("Part", root->transform())->AddComponent<Part>();
        // Each child replaces the one before it in the field, so a part ends up referring to its
        // fourth. With 1024 parts the template has 5121 objects, the root included.
        for (int child = 0; child < 4; ++child)
            part->detail = GameObject::Create("Detail", part->transform())->transform();
    }
    for (auto _ : state) {
        const Ref<GameObject> copy = Instantiate(root);
        // Only the copying is timed. The copy is destroyed, and a frame run, before the next one
        // is made.
        state.PauseTiming();
        DestroyImmediate(copy);
        run.Frames();
        state.ResumeTiming();
    }
}
BENCHMARK(CopyTemplate)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

/// A whole frame with that many running tweens.
void TweenFrame(benchmark::State& state) {
    BenchRun run;
    // Tweens that came to an end would leave later iterations with nothing to step, hence the
    // endless loops.
    for (int i = 0; i < state.range(); ++i)
        Tweens::LocalMove(GameObject::Create("Moving")->transform(), {1, 2, 3}, 1)
            .SetLoops(Tween::endless, LoopType::Yoyo);
    run.Frames(2);
    const AllocationMeter meter(state);
    for (auto _ : state)
        run.Frames();
}
BENCHMARK(TweenFrame)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine

/*
 * Times the saving and loading of the ECS world. Both benchmarks fill a world first; one encodes
 * it in each iteration, the other encodes it once and then opens, reads and converts the same
 * bytes each time.
 */
#include "app/Application.h"
#include "bench/Bench.h"
#include "toolkit/ECSGame/DataMigration/UnversioningConverter.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/ids/IdsController.h"
#include "toolkit/ECSGame/time/DurableProcess.h"

namespace OrvantaTools::ECSGame::DataMigration {
namespace {

/// The game's schema, and that many entities of two components each.
class FilledWorld : public BenchRun {
public:
    explicit FilledWorld(std::int64_t count) : BenchRun(Marlox::Application::Module()) {
        for (std::int64_t id = 0; id < count; ++id)
            ECSUtils::CreateEntity(Id{id}, DurableProcess::Create(10));
    }

    // No world is passed in: this encodes the entities of the present run, so a FilledWorld must
    // be alive.
    static Bytes Encode() { return UnversioningConverter::VersionedToUnversioned().Encode(); }
};

void EncodeWorld(benchmark::State& state) {
    const FilledWorld world(state.range());
    for (auto _ : state)
        benchmark::DoNotOptimize(FilledWorld::Encode());
}
BENCHMARK(EncodeWorld)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void DecodeWorld(benchmark::State& state) {
    const FilledWorld world(state.range());
    const Bytes bytes = FilledWorld::Encode();
    for (auto _ : state) {
        // Opened anew in each iteration, so that the reading begins at the start of the bytes and
        // the opening is timed too.
        UnversionedWorldData::OpenedSave save(bytes);
        UnversionedWorldData saved;
        saved.Read(save.reader);
        benchmark::DoNotOptimize(UnversioningConverter::UnversionedToVersioned(saved));
    }
}
BENCHMARK(DecodeWorld)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace OrvantaTools::ECSGame::DataMigration

// Feeds the save's loader with mutations of a sound save. For a longer run than the test's:
//     build/sanitize/save_fuzzer -max_total_time=600
#include "engine/Host.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/scripted/ScriptedPlatform.h"
#include "tests/toolkit/ECSGame/DataMigration/SampleWorld.h"
#include "toolkit/ECSGame/DataMigration/UnversioningConverter.h"

#include <cstdlib>

namespace {

using namespace Sample;
using namespace DataMigration;

// Turns the live world into its unversioned form and encodes that, so equal worlds can be compared
// as equal bytes.
Bytes EncodeWorld() {
    return UnversioningConverter::VersionedToUnversioned().Encode();
}

// Replaces the live world with the one in these bytes. An Error means the input was refused, which
// is a valid outcome; other exceptions are let through and end the run.
bool TryLoad(Bytes bytes) {
    try {
        UnversionedWorldData::OpenedSave save(std::move(bytes));
        UnversionedWorldData world;
        world.Read(save.reader);
        return UnversioningConverter::UnversionedToVersioned(world);
    } catch (const Error&) {
        return false;
    }
}

CodeModule SampleModule() {
    CodeModule module{"Sample"};
    AddTypes(module);
    return module;
}

} // namespace

// Writes a sound save into a temporary folder and adds that folder to the command line as a
// corpus. The platform, the host and the words are static because they are used after this
// returns.
extern "C" int LLVMFuzzerInitialize(int* count, char*** words) {
    static const TemporaryFolder corpus;
    static ScriptedPlatform platform(corpus.path());
    static const Host host(platform, SampleModule(), {});
    CreateWorld();
    const Bytes seed = EncodeWorld();
    platform.files().Write("seed", std::string(seed.begin(), seed.end()));

    static std::string folder = corpus.path();
    static std::vector<char*> arguments(*words, *words + *count);
    // The closing null is not counted: three words become four, followed by the null.
    arguments.insert(arguments.end(), {folder.data(), nullptr});
    *words = arguments.data();
    ++*count;
    return 0;
}

/// Whatever loads must also save, and load again as the same world.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (TryLoad({data, data + size})) {
        const Bytes saved = EncodeWorld();
        // Loading has to come first, as the second encoding reads the world it leaves behind.
        if (!TryLoad(saved) || EncodeWorld() != saved)
            std::abort();
    }
    return 0;
}

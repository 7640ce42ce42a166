/*
 * Runs the engine for tests on one scripted platform that belongs to the fixture, so the device's
 * files, preferences and input outlive each run while `host` is rebuilt by `Boot`. Taps, swipes
 * and waits come down to `Frames`, which moves the scripted clock and then runs the host. Log
 * entries gather in `log`; `TakeFaults` takes the faults out of it, and `TearDown` expects that
 * none are left.
 */
#include "tests/support/EngineTest.h"

#include "engine/render/Rendering.h"
#include "engine/render/raster/Png.h"
#include "engine/scene/RectTransform.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <fstream>

namespace Engine {
namespace {

constexpr double frameSeconds = 1.0 / 60;

/// The first base class, as the compiler knows it.
const std::type_info* FirstBase(const std::type_info& type) {
    // The Itanium C++ ABI uses this kind for a class with one public, non-virtual base at offset
    // zero. Other classes with bases have the `__vmi` kind, and a class without a base has
    // neither, which gives null.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return single->__base_type;
    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    return several ? several->__base_info[0].__base_type : nullptr;
}

/// A `Describe` that forgets its `Base` would silently lose the base's fields.
void ExpectTrueBases(const CodeModule& module) {
    for (const TypeDescriptor* listed : module.types)
        for (const TypeDescriptor* type = listed; type->baseType && type->cppType; type = type->baseType)
            EXPECT_TRUE(*FirstBase(*type->cppType) == *type->baseType->cppType)
                << type->fullName << " or its base does not describe its direct base class";
}

} // namespace

void EngineTest::TearDown() {
    // The engine goes down before the faults are counted.
    host.reset();
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

void EngineTest::Boot() {
    // The old run must end before `AddTypes` is called for the new one, not only when `emplace`
    // replaces it.
    host.reset();
    CodeModule application{"Marlox", "Marlox, Version=1.0"};
    AddTypes(application);
    host.emplace(
        platform, std::move(application),
        std::vector<std::filesystem::path>{contentFolder.path(), MARLOX_TEST_CONTENT, MARLOX_CONTENT});
    Log::Logged().Subscribe([this](const LogEntry& entry) { log.push_back(entry); });
    std::ranges::for_each(Registry::modules(), ExpectTrueBases);
}

void EngineTest::Restart() {
    host->Quit();
    Boot();
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so that the frame sees its sixtieth of a second as passed.
        platform.clock().Advance(frameSeconds);
        host->RunFrame();
    }
}

void EngineTest::Pass(double seconds) {
    // Rounding absorbs the floating-point error of the division: 59 seconds are 3540 frames, even
    // if the quotient falls just short.
    Frames(RoundToInt(seconds / frameSeconds));
}

bool EngineTest::PassUntil(const std::function<bool()>& condition, double seconds) {
    // A condition that already holds costs no frame. It is asked once more after the loop, so
    // asking it must not change the answer.
    for (; seconds > 0 && !condition(); seconds -= frameSeconds)
        Frames();
    return condition();
}

void EngineTest::Tap(Vector2 point) {
    platform.input().Tap(point);
    Frames(2);
}

void EngineTest::Swipe(Vector2 from, Vector2 to, int frames) {
    platform.input().FingerDown(0, from);
    Frames();
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 to `frames` makes the last move land exactly on `to`; with 10 frames the
        // first one covers a tenth of the way.
        platform.input().FingerMove(0, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Frames();
    }
    platform.input().FingerUp(0);
    Frames();
}

Vector2 EngineTest::CenterOf(Ref<GameObject> object) {
    return RectOf(object->transform())->worldRect().center();
}

Bitmap EngineTest::Screenshot() {
    const bool wasDrawing = platform.display().graphics() != nullptr;
    platform.display().setDrawing(true);
    Bitmap picture = Rendering::ReadPicture();
    platform.display().setDrawing(wasDrawing);
    return picture;
}

void EngineTest::SaveScreenshot(const std::filesystem::path& pngFile) {
    SavePng(Screenshot(), pngFile);
}

void EngineTest::WriteContent(const std::string& path, std::string_view text) {
    const std::filesystem::path file = contentFolder.path() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void EngineTest::LoadObjects(std::string_view objects) {
    WriteContent("scenes/Test.json", fmt::format(R"({{"objects": [{}]}})", objects));
    Scenes::LoadNow("Test");
}

std::vector<std::string> EngineTest::TakeFaults() {
    std::vector<std::string> faults;
    for (const LogEntry& entry : log)
        if (entry.isFault())
            faults.push_back(Log::ToString(entry));
    // Entries that are not faults stay in `log` for tests that look at them.
    std::erase_if(log, [](const LogEntry& entry) { return entry.isFault(); });
    return faults;
}

} // namespace Engine

#include "engine/platform/desktop/SystemClock.h"
#include "engine/render/Rendering.h"
#include "engine/render/raster/Png.h"
#include "tools/playtest/Commands.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Playtest {
namespace {

/// Frames reach GL only while one of these lives, which keeps the rest of a script fast.
class Drawing {
public:
    explicit Drawing(Driver& driver) : display_(driver.platform().display()) { display_.setDrawing(true); }
    Drawing(const Drawing&) = delete;
    ~Drawing() { display_.setDrawing(false); }

private:
    ScriptedDisplay& display_;
};

void Shot(Driver& driver, Arguments& arguments) {
    const std::filesystem::path file = arguments.Rest("FILE.png");
    const Drawing drawing(driver);
    SavePng(Rendering::ReadPicture(), file);
}

void Frames(Driver& driver, Arguments& arguments) {
    const int count = arguments.Integer("N");
    if (count < 1)
        throw CommandError("N must be at least 1");
    const Drawing drawing(driver);
    Rendering::ReadPicture(); // Starting GL and catching up with the screen are not part of a frame.

    const SystemClock clock;
    double glSeconds = 0;
    int drawCalls = 0;
    const double start = clock.monotonicSeconds();
    for (int i = 0; i < count; ++i) {
        driver.Frame();
        glSeconds += Rendering::stats().glSeconds;
        drawCalls = std::max(drawCalls, Rendering::stats().drawCalls);
    }
    const double seconds = clock.monotonicSeconds() - start;

    const auto meanMs = [count](double total) { return std::round(total / count * 1e6) / 1e3; };
    driver.Print(
        {{"logicMs", meanMs(seconds - glSeconds)}, {"frameMs", meanMs(seconds)}, {"drawCalls", drawCalls}});
}

} // namespace

void AddDrawingCommands(Commands& commands) {
    commands.insert({{"shot", Shot}, {"frames", Frames}});
}

} // namespace Playtest

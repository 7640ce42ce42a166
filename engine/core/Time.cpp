/*
 * Keeps the run's clocks in one per-run value: `Advance` moves the real and scaled clocks, and
 * `TakeFixedStep` lets the fixed clock catch up with the scaled one.
 */
#include "engine/core/Time.h"

#include "engine/core/PerRun.h"

#include <algorithm>
#include <cmath>

namespace Engine::Time {
namespace {

struct Clocks {
    double scaled = 0;
    double real = 0;
    double fixed = 0;
    float step = 0;
    float realStep = 0;
    float scale = 1;
    int frames = 0;
};
PerRun<Clocks> clocks;

} // namespace

double time() {
    return clocks->scaled;
}

float deltaTime() {
    return clocks->step;
}

double realTime() {
    return clocks->real;
}

float unscaledDeltaTime() {
    return clocks->realStep;
}

int frameCount() {
    return clocks->frames;
}

float timeScale() {
    return clocks->scale;
}

void setTimeScale(float scale) {
    if (!std::isnan(scale))
        clocks->scale = std::clamp(scale, 0.f, 100.f);
}

void Advance(double realSeconds) {
    Clocks& now = *clocks;
    // Negative input counts as 0, so the clocks never run backwards. With 0.0 as the first
    // argument, not-a-number also gives 0.
    realSeconds = std::max(0.0, realSeconds);
    now.realStep = std::min(static_cast<float>(realSeconds), maximumDeltaTime);
    // A frame of 2 s at scale 0.5 adds 2 to `real`, but only 1/6 to `scaled`, because the step is
    // capped at 1/3 before scaling.
    now.step = now.realStep * now.scale;
    now.real += realSeconds;
    now.scaled += now.step;
    ++now.frames;
}

bool TakeFixedStep() {
    // The fixed clock may trail the scaled one but not pass it: from 0, a scaled time of 0.05
    // allows two steps, and the remaining 0.01 waits for later frames.
    if (clocks->fixed + fixedDeltaTime > clocks->scaled)
        return false;
    clocks->fixed += fixedDeltaTime;
    return true;
}

} // namespace Engine::Time

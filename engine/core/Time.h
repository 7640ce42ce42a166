#pragma once

/// The clocks of the run, in seconds. They move once a frame.
namespace Engine::Time {

/// The longest step of a frame: a long absence shows up as wall-clock time and not as game time.
inline constexpr float maximumDeltaTime = 1.f / 3;
inline constexpr float fixedDeltaTime = 0.02f;

/// Scaled time since the run began.
double time();
/// This frame's step, times the time scale that held when the frame began.
float deltaTime();
/// Real time since the run began, not capped.
double realTime();
/// This frame's real step, capped like `deltaTime` but not scaled.
float unscaledDeltaTime();
/// How many frames have begun.
int frameCount();

float timeScale();
/// Takes effect with the next frame. The scale is kept within [0, 100]; not-a-number is ignored.
void setTimeScale(float scale);

/// Begins a frame, `realSeconds` after the last one. For the host.
void Advance(double realSeconds);
/// Takes one fixed step out of the scaled time not yet stepped through, if there is one. For the host.
bool TakeFixedStep();

} // namespace Engine::Time

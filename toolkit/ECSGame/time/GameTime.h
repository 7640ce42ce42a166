#pragma once

#include "engine/core/Task.h"
#include "toolkit/foundation/Toolkit.h"

/// Reads the clock of the world root, which must exist, and pauses the game through the engine's time scale.
namespace OrvantaTools::GameTime {

/// Seconds of game time since the world was initialised.
float time();
/// The root's last step. It keeps its value while the root is paused.
float deltaTime();
float timeSpeed();

/// The time scale for that state: 0, or the debug speed times the root's.
float GetSpeedWithPause(bool pause);
void SetPause(bool pause);
/// Applies changed speeds, unless the game is paused.
void UpdateEngineTimeSpeed();
/// Whether the time scale is exactly 0.
bool paused();
void Pause();
void Unpause();

/// Eases the time scale to that state over `duration` seconds of real time.
Task<> SetPauseSoft(bool pause, float duration);
Task<> PauseSoft(float duration);
Task<> UnpauseSoft(float duration);
bool IsChangingSoft();

} // namespace OrvantaTools::GameTime

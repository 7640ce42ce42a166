#pragma once

#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::DebugTools {

/// What the pages of the entity framework and `ECSCommonDebugView` do to the game. The world root must exist.
namespace GameCommands {

/// Closes every window first.
void ResetWorld();
void EmailSave();
void MultiplyMoney(double multiplier);
/// A paused game stays paused.
void SetTimeSpeed(float speed);

} // namespace GameCommands

} // namespace OrvantaTools::DebugTools

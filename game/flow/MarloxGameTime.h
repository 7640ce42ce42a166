#pragma once

#include "game/Game.h"
#include "toolkit/ECSGame/time/GameTimeController.h"

namespace Marlox {

/// Keeps the game's time. Time away from the game earns and costs nothing.
class MarloxGameTime : public GameTimeController {
public:
    void ApplyOfflineTime(float /*seconds*/, OfflineType /*type*/) override {}
};

} // namespace Marlox

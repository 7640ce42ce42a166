#pragma once

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "game/Game.h"

namespace BaseHC {

/// The view of the levels as the base layer sees it.
class IHCLevelsView {
public:
    /// Raised each time the screen flow has shown a level.
    static inline PerRun<Event<>> LevelLoaded;

    virtual ~IHCLevelsView() = default;
    virtual void TriggerLevelLoaded() = 0;
};

} // namespace BaseHC

#pragma once

#include "engine/core/Event.h"
#include "game/Game.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"

namespace Marlox {

/// The hub to which the game reports what the player does. Each event carries the component that raised it.
class AnalyticsEvents : public ComponentHasInstance<AnalyticsEvents> {
public:
    using Sender = Ref<Component>;

    Event<Sender> MainMenuLoaded;
    Event<Sender> GameplayStarted;
    Event<Sender, int> LevelStarted;               ///< With the level's index, counted from 0.
    Event<Sender, const std::string&> LevelFailed; ///< With the reason.
    Event<Sender> LevelCompleted;
    Event<Sender, int> TutorialStepStarted; ///< With the step's number.
    Event<Sender> TutorialStepFailed;
    Event<Sender> TutorialStepCompleted;
};

/// From its start on, passes every event of the hub to the publisher's analytics service.
class ZentraAnalyticsWrapper : public ComponentHasInstance<ZentraAnalyticsWrapper> {
public:
    static Ref<Marlox::AnalyticsEvents> AnalyticsEvents() { return Marlox::AnalyticsEvents::instance(); }

protected:
    void OnStarted() override;
};

} // namespace Marlox

/*
 * Relays gameplay events from the hub to the platform's analytics, turning each payload into text
 * and dropping the sender. The hub must exist when the wrapper starts, because it is dereferenced
 * there.
 */
#include "game/flow/analytics/AnalyticsEvents.h"

#include "engine/platform/Platform.h"

#include <fmt/format.h>

namespace Marlox {
namespace {

template <class... Payload>
void Forward(Owner forwarder, Event<AnalyticsEvents::Sender, Payload...>& event, const char* name) {
    // The name is kept as a bare pointer, so it must outlive the subscription, as a string literal
    // does. LevelStarted with index 3 reports "LevelStarted" and "3"; an event without payload
    // reports its name alone.
    event.Subscribe(forwarder, [name](AnalyticsEvents::Sender, Payload... value) {
        Platform::current().analytics().Report(name, fmt::to_string(value)...);
    });
}

} // namespace

void ZentraAnalyticsWrapper::OnStarted() {
    auto& hub = *AnalyticsEvents();
    Forward(this, hub.MainMenuLoaded, "MainMenuLoaded");
    Forward(this, hub.GameplayStarted, "GameplayStarted");
    Forward(this, hub.LevelStarted, "LevelStarted");
    Forward(this, hub.LevelFailed, "LevelFailed");
    Forward(this, hub.LevelCompleted, "LevelCompleted");
    Forward(this, hub.TutorialStepStarted, "TutorialStepStarted");
    Forward(this, hub.TutorialStepFailed, "TutorialStepFailed");
    Forward(this, hub.TutorialStepCompleted, "TutorialStepCompleted");
}

} // namespace Marlox

/*
 * Ties the pause flag of the controllers to the time scale, so that both stop and resume together.
 * Nothing counts the pauses: a single Unpause() ends them however many Pause() calls came before.
 * Resetting the world and disabling an Unpauser both end in that same call.
 */
#include "game/flow/MarloxRoot.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "game/flow/levels/MarloxLevelsController.h"
#include "game/flow/money/MarloxMoneyController.h"
#include "game/skins/MarloxTemplateSkinController.h"
#include "game/skins/gifts/MarloxGiftProgressionController.h"
#include "toolkit/ui/notifications/PushNotificationsManager.h"

namespace Marlox {

void MarloxRoot::Pause() {
    setPaused(true);
    Time::setTimeScale(0);
}

void MarloxRoot::Unpause() {
    setPaused(false);
    Time::setTimeScale(1);
}

// Listeners of WorldReseted run after the base reset and before time resumes; a reset made during
// a pause therefore ends unpaused.
void MarloxRoot::ResetWorld() {
    GameRootOf::ResetWorld();
    WorldReseted.Raise();
    Unpause();
}

void MarloxRoot::SetPushNotification() {
    // The delivery time is passed as a function, so "now" is read when that function is called,
    // not at registration.
    PushNotifications::PushNotificationsManager::AddNotificationConfig(
        "after_game_time", [] { return true; }, [] { return std::string(); },
        [] { return std::string("We miss you! :("); },
        [] { return Platform::current().clock().localNow() + std::chrono::days(1); });
}

void MarloxRoot::OnStarted() {
    GameRootOf::OnStarted();
    SetPushNotification();
}

void MarloxRoot::Describe(TypeBuilder<MarloxRoot>& type) {
    type.Base<GameRootOf>()
        .Implements<IHCRoot>()
        .Field("levels", &MarloxRoot::levels)
        .Field("money", &MarloxRoot::money)
        .Field("templateSkins", &MarloxRoot::templateSkins)
        .Field("giftProgression", &MarloxRoot::giftProgression);
}

void Unpauser::OnDeactivated() {
    if (const Ref<MarloxRoot> root = MarloxRoot::instance())
        root->Unpause();
}

} // namespace Marlox

/*
 * Creates the single entity tagged `IsPlayer` and finds it again by that tag, so callers need not
 * keep a handle to it.
 */
#include "toolkit/ECSGame/money/PlayerController.h"

#include "toolkit/ECSGame/ECSUtils.h"

namespace OrvantaTools::ECSGame::Player {

void IsPlayer::Describe(TypeBuilder<IsPlayer>& type) {
    type.Implements<IComponentData>().Field("ignored", &IsPlayer::ignored);
}

Entity PlayerController::entity() {
    return ECSUtils::GetSingleEntity<IsPlayer>();
}

void PlayerController::InitDefault() {
    ECSUtils::CreateEntity(IsPlayer{});
}

} // namespace OrvantaTools::ECSGame::Player

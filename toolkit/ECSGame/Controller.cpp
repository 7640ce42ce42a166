#include "toolkit/ECSGame/Controller.h"

#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/money/PlayerMoneyController.h"
#include "toolkit/ECSGame/time/GameTime.h"

#include <algorithm>

namespace OrvantaTools::ECSGame {

void Controller::Update() {
    const float now = GameTime::time();
    deltaTime_ = time_ < 0 ? 0 : std::max(0.f, now - time_);
    time_ = now;
    OnUpdate();
}

double Controller::money() const {
    return Get<Player::Money::PlayerMoneyController>()->amount();
}

EntityManager& Controller::manager() {
    return ECSUtils::manager();
}

void Controller::OnCreated() {
    EntitySystem::OnCreated();
    setEnabled(false);
}

} // namespace OrvantaTools::ECSGame

#pragma once

#include "toolkit/foundation/scene/ComponentHasInstance.h"

namespace OrvantaTools::ECSGame::Player::Money {

/// The coins of a soaked reward.
class MoneySoakEffect : public ComponentHasInstance<MoneySoakEffect> {
public:
    Ref<GameObject> parent; ///< Active exactly while the effect plays.
    float explosionDuration = 2;
    float countingDuration = 2;
    float particleFlyDuration = 0.3f;

    int particlesCount() const { return particlesCount_; }
    float timeBetweenParticlesLaunch() const {
        return (countingDuration - particleFlyDuration) / static_cast<float>(particlesCount_);
    }
    bool isPlaying() const { return parent->activeInHierarchy(); }

private:
    int particlesCount_ = 1;
};

} // namespace OrvantaTools::ECSGame::Player::Money

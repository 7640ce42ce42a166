#pragma once

#include "engine/core/Task.h"
#include "engine/render/Material.h"
#include "engine/render/particles/ParticleSystem.h"
#include "toolkit/ECSGame/money/PlayerCurrencyView.h"
#include "toolkit/ECSGame/money/PlayerMoney.h"
#include "toolkit/foundation/RefAction.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"

#include <vector>

namespace OrvantaTools::ECSGame::Player::Money {

/// The coins of a soaked reward: they burst out of a particle system and then fly, one by one, to the scene's
/// `PlayerMoneyView`. It starts by itself, plays one soaking at a time, runs on real time and pays nothing:
/// the money controller times its chunks by these durations.
class MoneySoakEffect : public ComponentHasInstance<MoneySoakEffect> {
public:
    /// Holds the particle system. Active exactly while the effect plays.
    Ref<GameObject> parent;
    /// Its first burst gives the number of coins, and its drag slows them while they burst.
    Ref<ParticleSystem> particleSystem;
    // The shape and the material of a coin of each currency.
    Ref<Sprite> softMesh;
    Ref<Material> softMat;
    Ref<Sprite> hardMesh;
    Ref<Material> hardMat;
    float explosionDuration = 2;
    float countingDuration = 2; ///< From the first coin's launch until about the last one's landing.
    float particleFlyDuration = 0.3f;
    /// Shown for a reward that multipliers raise; may be absent.
    Ref<GameObject> bonusParent;

    /// At least 1.
    int particlesCount() const { return particlesCount_; }
    float timeBetweenParticlesLaunch() const;
    bool isPlaying() const { return parent->activeInHierarchy(); }

    /// Does nothing while the effect plays.
    Routine Soaking(MoneySoaking data);
    /// The one counter serves both currencies.
    static Ref<PlayerCurrencyView> GetView(CurrencyType type);

    static void Describe(TypeBuilder<MoneySoakEffect>& type);

protected:
    void OnCreated() override;
    /// Clears what is left of a soaking that was cut short.
    void OnActivated() override;
    void OnFrame() override;

private:
    Routine FlyParticle(Vector3 start, Vector3 target, int i, Ref<PlayerCurrencyView> moneyView);
    /// Does nothing when that coin is not alive.
    void ChangeParticle(int ind, const RefAction<ParticleSystem::Particle>& change);
    /// The wait for an advertisement that is showing; there never is one.
    static Task<> Ads() { return {}; }

    int particlesCount_ = 1;
    float limitVelocityOverLifetime = 0; ///< The particle system's authored drag.
    int countFlying = 0;
    std::vector<Entity> add;
};

} // namespace OrvantaTools::ECSGame::Player::Money

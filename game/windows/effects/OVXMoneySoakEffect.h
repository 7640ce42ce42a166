#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "game/flow/IHCRoot.h"
#include "game/flow/money/IHCMoneyController.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"

namespace Marlox {

/// Pays a reward as a burst of coins that fly to the counter one by one, each adding its share as it arrives.
/// The scene holds it active; it hides itself at its start and between bursts. Times are scaled seconds.
class OVXMoneySoakEffect : public ComponentHasInstance<OVXMoneySoakEffect> {
public:
    Ref<Transform> coinTemplate;
    Ref<Transform> target;
    int coinsCount = 15;
    float minExplosionRadius = 100; ///< In this object's local units.
    float maxExplosionRadius = 600;
    float explosionTime = 0.15f;
    float beforeFlyTime = 0.8f;
    float flyTime = 0.6f;
    float flyPercoinDelay = 0.06f;
    Ref<ParticleSystem> _salute;

    /// Raised after the last coin has paid.
    Event<> Finished;
    /// Raised as each coin arrives, before it pays.
    Event<> CoinDisposed;

    static Ref<IHCRoot> Root();
    int CoinsCount() const { return coinsCount; }

    /// Pays exactly `moneyToAdd`. During a burst, that one pays what it still owes at once and this one takes
    /// its place, so that `Finished` comes once for both.
    void Explode(int moneyToAdd);

    static void Describe(TypeBuilder<OVXMoneySoakEffect>& type);

protected:
    void OnStarted() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { PayBeforeLeaving(); }

private:
    Routine Burst();
    void Scatter(int index);
    void Fly(Ref<Transform> coin);
    void OnCoinArrived(Ref<Transform> coin);
    int unpaid() const { return _moneyToAdd - _moneyAdded; }
    void Pay(int share);
    /// The app may never come back, so what the coins in the air still owe is paid and saved now.
    void PayBeforeLeaving();

    std::vector<Ref<Transform>> _coins;
    int coinsReached = 0;
    int _moneyAdded = 0;
    int _moneyToAdd = 0;
    int _moneyPerCoin = 0;
    Ref<IHCMoneyController> MoneyController;
    Routine burst_;
};

} // namespace Marlox

/*
 * Pays out a reward through a burst of coins, each bringing its share to the money controller as
 * it lands. `Explode` sets the sums and starts a routine that scatters the coins, sends them off
 * one after another and waits for them all before it hides the effect and raises `Finished`. The
 * sum already paid is tracked throughout, so a new burst or a pause of the app can settle the rest
 * at once.
 */
#include "game/windows/effects/OVXMoneySoakEffect.h"

#include "engine/core/Waits.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/Tweens.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/foundation/math/RandomDraws.h"
#include "toolkit/ui/haptics/Haptic.h"

namespace Marlox {
namespace {

constexpr float burstScale = 1.3f;
constexpr float tumbleDegrees = 20;
constexpr float tumbleSeconds = 0.05f;

Vector3 Direction(float degreesFromUp) {
    return FromEuler({0, 0, degreesFromUp}) * Vector3(0, 1, 0);
}

} // namespace

Ref<IHCRoot> OVXMoneySoakEffect::Root() {
    return GameRoot::instance().As<IHCRoot>();
}

void OVXMoneySoakEffect::OnStarted() {
    MoneyController = Root()->GetController<IHCMoneyController>();
    // Hidden before the coins are made, so that they stay unseen until a burst. The same copies
    // serve every burst.
    gameObject()->SetActive(false);
    for (int i = 0; i < coinsCount; ++i)
        _coins.push_back(Instantiate(coinTemplate, transform()));
}

void OVXMoneySoakEffect::Explode(int moneyToAdd) {
    if (_coins.empty())
        throw InvalidOperationError("the coin effect has no coins to pay with");
    // A burst still under way is cut short without raising `Finished`. Its remainder must be paid
    // before the sums below are overwritten, or that money would be lost.
    burst_.Stop();
    if (unpaid() != 0)
        Pay(unpaid());

    _moneyAdded = 0;
    _moneyToAdd = moneyToAdd;
    // Rounded up, so that the shares cover the reward. For 100 over 8 coins the share is 13: seven
    // coins bring 91 and the last brings 9. For 3 over 8 it is 1, and the coins after the third
    // bring nothing.
    _moneyPerCoin =
        SaturatingCast(std::ceil(static_cast<float>(moneyToAdd) / static_cast<float>(_coins.size())));
    gameObject()->SetActive(true);
    burst_ = Burst();
}

Routine OVXMoneySoakEffect::Burst() {
    // Switched off and on, so that a salute still active from the last burst is activated afresh.
    _salute->gameObject()->SetActive(false);
    _salute->gameObject()->SetActive(true);
    coinsReached = 0;
    for (int i = 0; i < std::ssize(_coins); ++i)
        Scatter(i);
    co_await Seconds(beforeFlyTime);

    for (const Ref<Transform> coin : _coins) {
        Fly(coin);
        co_await Seconds(flyPercoinDelay);
    }
    // Early coins can land while later ones are still leaving, so the wait goes by the count of
    // arrivals.
    co_await Until([this] { return coinsReached == std::ssize(_coins); });
    gameObject()->SetActive(false);
    Finished.Raise();
}

void OVXMoneySoakEffect::Scatter(int index) {
    const Ref<Transform> coin = _coins[index];
    // A coin from a burst that was cut short may still be flying, and its landing would count as
    // an arrival in this one.
    Tweens::KillAll(coin);
    coin->setLocalPosition({});
    coin->setLocalRotation({});
    coin->setLocalScale(Vector3(burstScale));
    coin->gameObject()->SetActive(true);

    // The step is a whole number of degrees: 45 for 8 coins, but 51 for 7, which leaves a last gap
    // of 54.
    const Vector3 direction = Direction(static_cast<float>(index * (360 / std::ssize(_coins))));
    Tweens::LocalMove(coin, direction * Utils::Random(minExplosionRadius, maxExplosionRadius), explosionTime);
    const Vector3 axis = Direction(Utils::Random(0.f, 360.f));
    // Each loop adds to the one before, 20 degrees every 0.05 seconds or 400 a second. The tumble
    // has no end of its own and lasts until `KillAll` is called on the coin.
    Tweens::Progress(coin, tumbleSeconds,
                     [=](float turns) {
                         coin->setLocalRotation(glm::angleAxis(glm::radians(tumbleDegrees * turns), axis));
                     })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::endless, LoopType::Incremental);
}

void OVXMoneySoakEffect::Fly(Ref<Transform> coin) {
    Tweens::Scale(coin, 1, flyTime);
    Tweens::Move(coin, target->position(), flyTime).SetEase(Ease::InSine).OnComplete([this, coin] {
        OnCoinArrived(coin);
    });
}

void OVXMoneySoakEffect::OnCoinArrived(Ref<Transform> coin) {
    Tweens::KillAll(coin);
    coin->gameObject()->SetActive(false);
    const bool isLast = ++coinsReached == std::ssize(_coins);
    // Single precision can round the share of a very large reward down, so the last coin pays the rest.
    const int share = isLast ? unpaid() : std::min(_moneyPerCoin, unpaid());
    CoinDisposed.Raise();
    Pay(share);
    Haptic::Vibrate(HapticType::Light);
}

void OVXMoneySoakEffect::Pay(int share) {
    // Counted before the controller is told, so that a call back into this effect from `AddMoney`
    // does not find the share still unpaid.
    _moneyAdded += share;
    MoneyController->AddMoney(share, true);
}

void OVXMoneySoakEffect::OnAppPause(bool paused) {
    if (paused)
        PayBeforeLeaving();
}

void OVXMoneySoakEffect::PayBeforeLeaving() {
    // With nothing due, the extra save is left out too.
    if (unpaid() == 0)
        return;
    // Coins still in the air find nothing unpaid when they land, so they add 0.
    Pay(unpaid());
    // The root has heard of the leaving before this, and has saved the smaller balance.
    if (const Ref<GameRoot> root = GameRoot::instance(); root->saveOnPauseOrExit())
        root->Save();
}

void OVXMoneySoakEffect::Describe(TypeBuilder<OVXMoneySoakEffect>& type) {
    using Self = OVXMoneySoakEffect;
    type.Base<ComponentHasInstance>()
        .Field("coinTemplate", &Self::coinTemplate)
        .Field("target", &Self::target)
        .Field("coinsCount", &Self::coinsCount)
        .Field("minExplosionRadius", &Self::minExplosionRadius)
        .Field("maxExplosionRadius", &Self::maxExplosionRadius)
        .Field("explosionTime", &Self::explosionTime)
        .Field("beforeFlyTime", &Self::beforeFlyTime)
        .Field("flyTime", &Self::flyTime)
        .Field("flyPercoinDelay", &Self::flyPercoinDelay)
        .Field("_salute", &Self::_salute);
}

} // namespace Marlox

/*
 * Plays the coins of one `MoneySoaking` entity at a time. `OnFrame` looks for an entity in the
 * Explosion state and starts `Soaking`, which waits out the burst, launches one `FlyParticle` per
 * coin and ends when `countFlying` is back at zero. The active flag of `parent` doubles as the
 * busy flag. The entity is only read here; the money controller moves its state on.
 */
#include "toolkit/ECSGame/money/MoneySoakEffect.h"

#include "engine/core/Waits.h"
#include "engine/scene/Transform.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/ECSGame/money/PlayerMoneyView.h"
#include "toolkit/foundation/async/AsyncUtils.h"
#include "toolkit/foundation/scene/SceneObjects.h"
#include "toolkit/foundation/sequences/Sequence.h"

#include <algorithm>

namespace OrvantaTools::ECSGame::Player::Money {

namespace {
/// How long the coins would live on after the last one is due to land.
constexpr float spareSeconds = 2;
} // namespace

void MoneySoakEffect::Describe(TypeBuilder<MoneySoakEffect>& type) {
    type.Base<ComponentHasInstance<MoneySoakEffect>>()
        .Field("parent", &MoneySoakEffect::parent)
        .Field("particleSystem", &MoneySoakEffect::particleSystem)
        .Field("softMesh", &MoneySoakEffect::softMesh)
        .Field("softMat", &MoneySoakEffect::softMat)
        .Field("hardMesh", &MoneySoakEffect::hardMesh)
        .Field("hardMat", &MoneySoakEffect::hardMat)
        .Field("explosionDuration", &MoneySoakEffect::explosionDuration)
        .Field("countingDuration", &MoneySoakEffect::countingDuration)
        .Field("particleFlyDuration", &MoneySoakEffect::particleFlyDuration)
        .Field("bonusParent", &MoneySoakEffect::bonusParent);
}

// The flight time is taken off first, so that the last coin can land within `countingDuration`.
// With 2 s of counting, 0.3 s of flight and 10 coins the gap is 0.17 s: the last coin starts at
// 1.53 s and lands at 1.83 s.
float MoneySoakEffect::timeBetweenParticlesLaunch() const {
    return (countingDuration - particleFlyDuration) / static_cast<float>(particlesCount_);
}

Ref<PlayerCurrencyView> MoneySoakEffect::GetView(CurrencyType) {
    return PlayerMoneyView::instance();
}

void MoneySoakEffect::OnCreated() {
    ComponentHasInstance::OnCreated();
    parent->SetActive(false);
    // Must be read before the first soaking, which sets the drag to 0.
    limitVelocityOverLifetime = particleSystem->drag;
    // Coins are addressed by index while they fly, so they have to live until the last one has
    // landed. The default durations give 2 + 2 + 2 = 6 seconds.
    particleSystem->duration = explosionDuration + countingDuration + spareSeconds;
    particleSystem->lifetime = Vector2(particleSystem->duration);
    // The floor of 1 keeps `timeBetweenParticlesLaunch` from dividing by zero.
    particlesCount_ = std::max(1, Utils::At(particleSystem->bursts, 0).count);
}

void MoneySoakEffect::OnActivated() {
    ComponentHasInstance::OnActivated();
    StopAllRoutines();
    // A stopped `FlyParticle` never reaches its decrement. Without this reset the final wait of
    // the next soaking would not end.
    countFlying = 0;
    parent->SetActive(false);
}

void MoneySoakEffect::OnFrame() {
    if (parent->activeSelf())
        return;
    for (const Entity e : ECSUtils::GetAllEntitiesWith<MoneySoaking>(add)) {
        if (const auto data = ECSUtils::Get<MoneySoaking>(e); data.state == MoneySoaking::State::Explosion) {
            Soaking(data);
            // Further rewards wait until `parent` is inactive again.
            return;
        }
    }
}

Routine MoneySoakEffect::Soaking(MoneySoaking data) {
    if (parent->activeSelf())
        co_return;
    parent->SetActive(true);
    Utils::SetActiveSafe(bonusParent, data.bonus);
    const Ref<PlayerCurrencyView> moneyView = GetView(data.currency);

    const bool hard = data.currency == CurrencyType::Hard;
    particleSystem->sprite = hard ? hardMesh : softMesh;
    particleSystem->sharedMaterial = hard ? hardMat : softMat;
    // The previous soaking left the drag at 0, so the authored value is restored for the burst.
    particleSystem->drag = limitVelocityOverLifetime;
    particleSystem->Play();
    co_await RealSeconds(explosionDuration);
    co_await Ads();

    particleSystem->drag = 0;
    // The icon's world position is converted into the particle system's own space once, so coins
    // do not follow an icon that moves later.
    const Vector3 target =
        particleSystem->transform()->InverseTransformPoint(moneyView->moneyIcoTween->transform()->position());
    for (int i = 0; i < particlesCount_; ++i) {
        Vector3 start;
        ChangeParticle(i, [&](ParticleSystem::Particle& coin) { start = coin.position; });
        // Not awaited, so flights overlap whenever the launch gap is shorter than the flight.
        FlyParticle(start, target, i, moneyView);
        co_await RealSeconds(timeBetweenParticlesLaunch());
        co_await Ads();
    }
    // Deactivating the parent any earlier would cut off the coins still in flight.
    co_await Until([this] { return countFlying <= 0; });
    parent->SetActive(false);
}

Routine MoneySoakEffect::FlyParticle(Vector3 start, Vector3 target, int i,
                                     Ref<PlayerCurrencyView> moneyView) {
    // The callback tests its own reference because the component may be gone before the flight
    // ends.
    const auto move = [self = Ref(this), start, target, i](float progress) {
        // Squaring the progress makes a coin speed up: halfway through its time it has covered a
        // quarter of the distance.
        const Vector3 position = Lerp(start, target, progress * progress);
        if (self)
            self->ChangeParticle(i, [&](ParticleSystem::Particle& coin) { coin.position = position; });
    };
    ++countFlying;
    co_await AsyncUtils::SecondsWithProgress(particleFlyDuration, move, true);
    --countFlying;
    // The landed coin is still alive, so it is hidden by its size and the indices of the others
    // stay as they are.
    ChangeParticle(i, [](ParticleSystem::Particle& coin) { coin.size = 0; });
    moneyView->Bump();
}

void MoneySoakEffect::ChangeParticle(int ind, const RefAction<ParticleSystem::Particle>& change) {
    if (const auto particles = particleSystem->particles(); Utils::IndIsValid(particles, ind))
        change(particles[ind]);
}

} // namespace OrvantaTools::ECSGame::Player::Money

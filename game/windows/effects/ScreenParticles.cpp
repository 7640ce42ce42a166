/*
 * Builds a pool of images once, then replays it on each activation. Activation restarts the shared
 * age and gives the particles new random positions, velocities, spins and sizes; the frame step
 * then ages the burst, moves the particles and writes them to their rectangles. Position and
 * velocity live in the pool and are not read back from the scene, while turn and shrinking are
 * derived from the age alone.
 */
#include "game/windows/effects/ScreenParticles.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"

#include <cmath>

namespace Marlox {
namespace {

/// The share of their lifetime over which particles shrink away.
constexpr float fadingShare = 0.35f;

float RandomUpTo(float limit) {
    return Random::Range(-limit, limit);
}

} // namespace

void ScreenParticles::OnCreated() {
    for (int i = 0; i < count; ++i) {
        const Ref<Image> image = GameObject::CreateRect("Particle", transform())->AddComponent<Image>();
        image->setSprite(sprite);
        image->raycastTarget = false;
        if (!colors.empty())
            image->setColor(colors[i % colors.size()]);
        RectOf(image)->setSizeDelta(size);
        particles_.push_back({.image = image});
    }
}

void ScreenParticles::OnActivated() {
    age_ = 0;
    const Vector2 reach = RectOf(this)->rect().size() / 2.f;
    for (Particle& particle : particles_) {
        // Zero points straight up, since (sin 0, cos 0) is (0, 1). A spread of 90 gives angles
        // from -45 to 45 degrees.
        const float angle = glm::radians(RandomUpTo(spread / 2));
        particle.position = {RandomUpTo(reach.x), RandomUpTo(reach.y)};
        particle.velocity = Vector2(std::sin(angle), std::cos(angle)) * speed * Random::Range(0.3f, 1.f);
        particle.spin = {RandomUpTo(spin), 0, RandomUpTo(spin)};
        particle.scale = Random::Range(0.6f, 1.f);
        // The age must be back at 0 by now: with the last burst's age the particles would start
        // turned and shrunken.
        Place(particle);
    }
}

void ScreenParticles::OnFrame() {
    const float step = Time::deltaTime();
    age_ += step;
    if (age_ >= lifetime)
        return gameObject()->SetActive(false);

    // An exponential makes drag independent of the frame rate: at drag 2, two steps of 0.05 s keep
    // as much speed as one of 0.1 s, about 82%.
    const float kept = std::exp(-drag * step);
    for (Particle& particle : particles_) {
        // Gravity is weighted by size, so smaller particles fall more slowly.
        particle.velocity = particle.velocity * kept - Vector2(0, gravity * particle.scale * step);
        particle.position += particle.velocity * step;
        Place(particle);
    }
}

void ScreenParticles::Place(const Particle& particle) const {
    const Ref<RectTransform> rect = RectOf(particle.image);
    rect->setAnchoredPosition(particle.position);
    rect->setLocalEulerAngles(particle.spin * age_);
    // Full size holds until 35% of the life is left. With a lifetime of 1, age 0.825 gives 0.175 /
    // 0.35, half the size.
    rect->setLocalScale(Vector3(particle.scale * Clamp01((1 - age_ / lifetime) / fadingShare)));
}

void ScreenParticles::Describe(TypeBuilder<ScreenParticles>& type) {
    type.Field("sprite", &ScreenParticles::sprite)
        .Field("colors", &ScreenParticles::colors)
        .Field("count", &ScreenParticles::count)
        .Field("lifetime", &ScreenParticles::lifetime)
        .Field("size", &ScreenParticles::size)
        .Field("speed", &ScreenParticles::speed)
        .Field("spread", &ScreenParticles::spread)
        .Field("gravity", &ScreenParticles::gravity)
        .Field("drag", &ScreenParticles::drag)
        .Field("spin", &ScreenParticles::spin);
}

} // namespace Marlox

/*
 * Simulates short-lived particles and draws them as quads. Each late frame first moves and ages
 * the living, then removes the expired, then emits new ones. Drawing takes one of two paths:
 * `Draw` makes quads that face the camera, and `Paint` makes flat shapes for a canvas. Both get
 * the picture, the axes and the colour from the same helpers, which work from a particle's age as
 * a share of its lifetime.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/core/BoundsMath.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/WorldPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace Engine {
namespace {

float DrawFrom(Vector2 range) {
    return Random::Range(range.x, range.y);
}

} // namespace

void ParticleSystem::Play() {
    emitting_ = true;
    // With the clock back at 0, bursts that have already fired are due again.
    elapsed_ = owed_ = 0;
}

void ParticleSystem::Recolor(Color color) {
    // With a single entry left, `Emit` can pick no other colour.
    colors = {color};
    for (Particle& particle : particles_)
        particle.startColor = color;
}

void ParticleSystem::OnActivated() {
    Renderer::OnActivated();
    Play();
}

void ParticleSystem::OnDeactivated() {
    Renderer::OnDeactivated();
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::OnLateFrame() {
    const float seconds = useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Exponential decay makes the loss independent of the frame rate: two frames of 0.01 s keep as
    // much speed as one of 0.02 s.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        // The velocity changes first, so the step below already uses the new one.
        particle.velocity = particle.velocity * kept - Vector3(0, gravity * seconds, 0);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // The negated test also removes a particle whose age is not a number.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
    // Emitting after the ageing leaves newborn particles at age 0 for their first frame.
    RunEmitter(seconds);
    if (deactivateWhenDone && !isPlaying())
        gameObject()->SetActive(false);
}

void ParticleSystem::RunEmitter(float seconds) {
    if (!emitting_)
        return;
    const float until = elapsed_ + seconds;
    // The span includes its start but not its end, so a burst on the border of two frames fires
    // once. From 0.1 to 0.2, a burst at 0.2 waits for the next frame. A frame of no length fires
    // none.
    for (const Burst& burst : bursts)
        if (burst.time >= elapsed_ && burst.time < until)
            Emit(burst.count);
    // At a rate of 30 and frames of 0.05 s, 1.5 are owed: one is emitted and 0.5 kept. The next
    // frame owes 2 and emits both. Only the fraction is carried over, so particles refused by the
    // maximum are not made up for later.
    owed_ += rate * seconds;
    Emit(SaturatingCast(owed_));
    owed_ -= std::floor(owed_);

    // A new round starts at 0, whatever time the last frame ran past the end.
    elapsed_ = until < duration ? until : 0;
    emitting_ = looping || until < duration;
}

void ParticleSystem::Emit(int count) {
    // At the maximum the rest of the count is dropped. Living particles are never replaced.
    for (; count > 0 && std::ssize(particles_) < maximumParticles; --count) {
        const Vector3 place{Random::Unit(), Random::Unit(), Random::Unit()};
        const Vector3 direction = RandomDirection();
        particles_.push_back({
            .position = (place - 0.5f) * area,
            .velocity = direction * DrawFrom(speed),
            .startColor =
                colors.empty() ? Color::white : colors[Random::Range(0, static_cast<int>(colors.size()))],
            .size = DrawFrom(size),
            .angle = spin == Vector2() ? 0 : DrawFrom({0, 360}),
            .spin = DrawFrom(spin),
            .lifetime = DrawFrom(lifetime),
        });
    }
}

Vector3 ParticleSystem::RandomDirection() const {
    const float cone = glm::radians(coneAngle);
    if (isUnderCanvas()) {
        // Angle 0 is straight up, and the sign chooses the side.
        const float angle = DrawFrom({-cone, cone});
        return {std::sin(angle), std::cos(angle), 0};
    }
    // Slices of a sphere of equal height have equal area, so an even height spreads directions
    // evenly over the cap. A cone of 90 degrees gives heights from 0 to 1, the upper half; 180
    // degrees gives the whole sphere.
    const float height = DrawFrom({std::cos(cone), 1}), around = DrawFrom({0, glm::two_pi<float>()});
    // Rounding could take the difference below zero, where the root is not a number.
    const float radius = std::sqrt(Clamp01(1 - height * height));
    return {radius * std::cos(around), height, radius * std::sin(around)};
}

bool ParticleSystem::isUnderCanvas() const {
    return static_cast<bool>(GetComponentInParent<Canvas>());
}

Bounds ParticleSystem::bounds() const {
    // Half the diagonal of a square with the longer side covers a particle at any angle: a size of
    // 1 reaches 0.707. An `endSize` above 1 enlarges it, while a smaller one must not shrink it,
    // since particles are born at full size.
    const float reach = std::max(size.x, size.y) * std::max(1.f, endSize) / glm::root_two<float>();
    return Transformed(BoundsAround(particles_, reach, &Particle::position), transform()->localToWorld());
}

void ParticleSystem::Draw(WorldPainter& painter) {
    // Under a canvas, `Paint` does the drawing.
    if (particles_.empty() || isUnderCanvas())
        return;
    const Matrix4x4& placement = transform()->localToWorld();
    const std::optional<Rect> texels = Texels(painter.PixelsPerUnit(placement));
    if (!texels)
        return;
    // The object's rotation moves the particles' places but does not turn their quads.
    const Matrix4x4 facing(glm::mat3_cast(painter.view().rotation) * scale());
    for (const Particle& particle : particles_) {
        Matrix4x4 quad = facing * Matrix4x4(AxesOf(particle));
        // The last column is the translation, so the particle's place is set here without being
        // turned by `facing`.
        quad[3] = placement * Vector4(particle.position, 1);
        // The square runs from -1 to 1 because the axes reach from the centre to the edges.
        painter.AddQuad({{-1, -1, 2, 2}, *texels}, quad, ColorOf(particle));
    }
}

void ParticleSystem::Paint(CanvasPainter& painter) {
    const std::optional<Rect> texels = particles_.empty() ? std::nullopt : Texels(painter.pixelsPerUnit());
    if (!texels)
        return;
    for (const Particle& particle : particles_) {
        const glm::mat2 axes = AxesOf(particle);
        const auto corner = [&](Vector2 side) -> CanvasPainter::Corner {
            // A side of -1 gives the lower edge of the texels and 1 the upper, in step with the
            // position.
            return {Vector2(particle.position) + axes * side,
                    texels->center() + texels->size() * side * 0.5f};
        };
        const std::array corners{corner({-1, -1}), corner({1, -1}), corner({1, 1}), corner({-1, 1})};
        painter.AddShape(corners, ColorOf(particle));
    }
}

std::optional<Rect> ParticleSystem::Texels(float pixelsPerUnit) const {
    if (!sprite)
        return Atlas::white;
    // At 100 pixels a unit, a shape 2 wide from a sprite 4 wide asks for 100 * 2 / 4 = 50.
    return sprite->Texels(pixelsPerUnit * sprite->ShapeOf(std::max(size.x, size.y)).x / sprite->size().x);
}

glm::mat2 ParticleSystem::AxesOf(const Particle& particle) const {
    // A size of 2 with an `endSize` of 0.5 is 2 * 0.75 = 1.5 at half its life.
    const float length = particle.size * Lerp(1.f, endSize, particle.age / particle.lifetime);
    Vector2 half = (sprite ? sprite->ShapeOf(length) : Vector2(length)) * 0.5f;
    const float angle = glm::radians(particle.angle);
    // The cosine squeezes the height to nothing and then below zero, which shows the picture
    // upside down.
    if (flutter > 0) // The angle keeps particles of one age out of step.
        half.y *= std::cos(particle.age * flutter * glm::two_pi<float>() + angle);
    const Vector2 right(std::cos(angle), std::sin(angle));
    return {right * half.x, Vector2(-right.y, right.x) * half.y};
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    // The strict comparisons keep a fade of 0 from dividing by zero. With a `fadeOut` of 0.25, a
    // life of 0.9 gives 0.1 / 0.25 = 0.4. Where both fades overlap, their factors multiply.
    const float alpha = (life < fadeIn ? life / fadeIn : 1) * (1 - life < fadeOut ? (1 - life) / fadeOut : 1);
    return particle.startColor.WithAlpha(particle.startColor.a * alpha) * tint();
}

void ParticleSystem::Burst::Describe(TypeBuilder<Burst>& type) {
    type.Field("time", &Burst::time).Field("count", &Burst::count);
}

// Only the settings are described. The living particles and the emitter's clock are left out.
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("useRealTime", &ParticleSystem::useRealTime)
        .Field("deactivateWhenDone", &ParticleSystem::deactivateWhenDone)
        .Field("rate", &ParticleSystem::rate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("area", &ParticleSystem::area)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("spin", &ParticleSystem::spin)
        .Field("colors", &ParticleSystem::colors)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("flutter", &ParticleSystem::flutter)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("fadeIn", &ParticleSystem::fadeIn)
        .Field("fadeOut", &ParticleSystem::fadeOut);
}

} // namespace Engine

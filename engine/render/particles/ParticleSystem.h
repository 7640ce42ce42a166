#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/ui/ICanvasElement.h"

#include <span>
#include <vector>

namespace Engine {

/// Many small pictures that are thrown out, fall and fade. It plays from the beginning each time it is
/// activated. Particles live in the object's local space. In the world they face the camera; under a canvas
/// they stay in its plane and are drawn with it, in hierarchy order.
///
/// A `Vector2` below is a range, [least, most], from which each particle draws its own value.
class ParticleSystem final : public Renderer, public ICanvasElement {
public:
    struct Burst {
        float time = 0; ///< Seconds into each round; before `duration`.
        int count = 10;

        static void Describe(TypeBuilder<Burst>& type);
    };

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color startColor;
        float size = 0;
        float angle = 0; ///< Degrees.
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    static constexpr int maximumParticles = 2000;

    float duration = 1; ///< Seconds of one round of emitting.
    bool looping = false;
    bool useRealTime = false;        ///< Whether it goes on during a pause.
    bool deactivateWhenDone = false; ///< Deactivates the object once it is no longer playing.
    float rate = 0;                  ///< Particles a second, besides the bursts.
    std::vector<Burst> bursts;

    Vector3 area;          ///< The size of the box around the object in which particles are born.
    float coneAngle = 180; ///< They set off within this many degrees of the object's +y.
    Vector2 lifetime{1};
    Vector2 speed{1};
    Vector2 size{1};           ///< Of the picture's longer side.
    Vector2 spin;              ///< Degrees a second. Particles that spin are born at any angle.
    std::vector<Color> colors; ///< Each particle gets one of them; white when there are none.
    Ref<Sprite> sprite;        ///< A plain square when absent.

    float gravity = 0; ///< Units a second squared, along the object's -y.
    float drag = 0;    ///< The rate, per second, at which the air takes speed away.
    float flutter = 0; ///< How often a second a particle tumbles over, as a scrap of paper does.
    float endSize = 1; ///< The factor on the size at the end of a life.
    float fadeIn = 0;  ///< The share of a life over which a particle appears.
    float fadeOut = 0.25f;

    /// Starts a new round. The particles that are alive stay.
    void Play();
    /// Whether it still emits or has particles alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    std::span<const Particle> particles() const { return particles_; }
    std::span<Particle> particles() { return particles_; }
    /// Gives this start colour to the particles that are alive and to all later ones.
    void Recolor(Color color);

    Bounds bounds() const override;
    void Draw(WorldPainter& painter) override;
    void Paint(CanvasPainter& painter) override;

    static void Describe(TypeBuilder<ParticleSystem>& type);

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateFrame() override;

    void RunEmitter(float seconds);
    void Emit(int count);
    Vector3 RandomDirection() const;
    bool isUnderCanvas() const;
    /// The picture at a resolution that suits the largest particle.
    std::optional<Rect> Texels(float pixelsPerUnit) const;
    /// The vectors from the particle's centre to its right edge and to its top edge.
    glm::mat2 AxesOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0;
    float owed_ = 0; ///< The fraction of a particle that the rate has earned.
};

} // namespace Engine

#pragma once

#include "engine/ui/graphics/Image.h"
#include "game/Game.h"

namespace Marlox {

/// One burst of small pictures on a canvas, where the world's particles would lie behind the windows. It
/// plays each time its object is activated, on scaled time, and deactivates the object at the end. Lengths
/// are local units, and the particles start anywhere inside the object's rectangle.
class ScreenParticles : public Component {
public:
    Ref<Sprite> sprite;
    std::vector<Color> colors{Color::white}; ///< Taken in turn.
    int count = 20;
    float lifetime = 1;
    Vector2 size{16};
    float speed = 300;  ///< The greatest speed at the start.
    float spread = 360; ///< Degrees of the fan, which points up.
    float gravity = 0;
    float drag = 2; ///< How fast a particle loses its speed, per second.
    float spin = 0; ///< The greatest number of degrees a second by which a particle turns and flips.

    static void Describe(TypeBuilder<ScreenParticles>& type);

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    struct Particle {
        Ref<Image> image;
        Vector2 position;
        Vector2 velocity;
        Vector3 spin;
        float scale = 1;
    };

    void OnFrame() override;
    void Place(const Particle& particle) const;

    std::vector<Particle> particles_;
    float age_ = 0;
};

} // namespace Marlox

#pragma once

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "toolkit/foundation/Toolkit.h"

#include <vector>

namespace OrvantaTools::UI {

/// Plays a sequence of pictures, and one of their shadows, on whichever of its four targets are set.
class AnimatedEffect : public Component {
public:
    static constexpr float defaultFPS = 30;

    Ref<Image> pic;
    Ref<Image> shadow;
    Ref<SpriteRenderer> picSprite;
    Ref<SpriteRenderer> shadowSprite;
    std::vector<Ref<Sprite>> sprites;
    std::vector<Ref<Sprite>> shadows; ///< One for each frame, when a shadow target is set.
    bool autoplay = false;
    bool looped = false;

    /// Plays on scaled time and then destroys the object; a looped effect plays until something else does.
    /// Fails with `OutOfRangeError` when there are no frames or a shadow is missing.
    Task<> Play(float FPS);
    Task<> Play(Vector3 position, float FPS);
    /// Plays a new copy of this template at a world position.
    Task<> PlayInstance(Vector3 position, Ref<Transform> parent);
    void ShowInd(int index);

    static void Describe(TypeBuilder<AnimatedEffect>& type);

protected:
    void OnCreated() override;
};

} // namespace OrvantaTools::UI

#pragma once

#include "engine/render/camera/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "game/Game.h"

namespace Marlox {

/// What the two tutorials share: an on-screen finger that is open or presses. Times are in seconds.
class FingerGuide : public Component {
public:
    Ref<Camera> camera;
    Ref<GameObject> finger;
    Ref<Image> fingerImage;
    Ref<Image> fingerClickImage;
    float appearDelay = 1;
    float appearDurtation = 0.5f;

    static void Describe(TypeBuilder<FingerGuide>& type);

protected:
    FingerGuide() = default;

    /// Ends the running animation and begins a new one, with the finger open and not yet to be seen.
    Sequence BeginAnimation();
    void ShowPressed(bool pressed);

    Sequence sequence;
};

} // namespace Marlox

#pragma once

#include "engine/physics/ColliderPointer.h"
#include "game/Game.h"

#include <functional>

namespace Marlox {

/// Sits on a cube's collider and passes its pointer events on to whichever callbacks are set.
class VoxelColliderEventProxy : public Component, public IColliderPointerHandler {
public:
    std::function<void()> onPressed;
    std::function<void()> onEntered;
    std::function<void()> onReleased;

    void OnColliderPressed() override { Call(onPressed); }
    void OnColliderEntered() override { Call(onEntered); }
    void OnColliderReleased() override { Call(onReleased); }

private:
    static void Call(const std::function<void()>& callback) {
        if (callback)
            callback();
    }
};

} // namespace Marlox

#pragma once

#include "engine/render/camera/Camera.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"

namespace BaseHC {

/// Keeps its object turned like the camera that a subclass names.
class BillboardCameraAligned : public Component {
public:
    virtual Ref<Engine::Camera> Camera() const { return {}; }

    static void Describe(TypeBuilder<BillboardCameraAligned>& type) { type.Abstract(); }

private:
    void OnFrame() override {
        if (const Ref<Engine::Camera> camera = Camera())
            transform()->setRotation(camera->transform()->rotation());
    }
};

} // namespace BaseHC

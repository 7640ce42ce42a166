/*
 * Switches the shared fog setting off just before one camera renders and puts it back right after.
 */
#include "game/spare/FogDisabler.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/camera/Camera.h"

#include <utility>

namespace HcUtils {

void FogDisabler::OnActivated() {
    const Ref<Camera> camera = GetComponent<Camera>();
    // The state is saved anew for each render, so a fog change made between frames is kept.
    camera->BeforeRender.Subscribe(
        this, [this] { previousFogState = std::exchange(RenderSettings::current().fog, false); });
    camera->AfterRender.Subscribe(this, [this] { RenderSettings::current().fog = previousFogState; });
}

void FogDisabler::OnDeactivated() {
    if (const Ref<Camera> camera = GetComponent<Camera>()) {
        camera->BeforeRender.Unsubscribe(this);
        camera->AfterRender.Unsubscribe(this);
    }
}

} // namespace HcUtils

/*
 * Holds one set of render settings per run, which a component in a scene can overwrite with its
 * own authored values.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/PerRun.h"

namespace Engine {

RenderSettings& RenderSettings::current() {
    static PerRun<RenderSettings> settings;
    return *settings;
}

void RenderSettings::Describe(TypeBuilder<RenderSettings>& type) {
    type.Field("fog", &RenderSettings::fog)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogStart", &RenderSettings::fogStart)
        .Field("fogEnd", &RenderSettings::fogEnd)
        .Field("skybox", &RenderSettings::skybox);
}

void SceneRenderSettings::Describe(TypeBuilder<SceneRenderSettings>& type) {
    // `RunsFirst` puts this component ahead of the others, so they already find the scene's
    // settings.
    type.Attribute(RunsFirst{}).Field("settings", &SceneRenderSettings::settings);
}

} // namespace Engine

/*
 * Copies one part of the active `DefaultTheme` into the scene: the camera's background, the fog,
 * the sky or a renderer's material. The base class looks the theme up and calls `Apply` just when
 * there is one.
 */
#include "game/look/DefaultThemeSetters.h"

#include "engine/render/RenderSettings.h"

namespace BaseHC::ThemeSet {

void CameraDefaultThemeSetter::Init() {
    // Must come before the base `Init`, which applies the theme at once. The lookup replaces a
    // camera that was assigned before.
    camera = GetComponent<Camera>();
    ThemeSetter::Init();
}

void CameraDefaultThemeSetter::Apply(const DefaultTheme& theme) {
    if (camera)
        camera->backgroundColor = theme.color;
}

void CameraDefaultThemeSetter::Describe(TypeBuilder<CameraDefaultThemeSetter>& type) {
    type.Base<DefaultThemeSetter>().Field("camera", &CameraDefaultThemeSetter::camera);
}

void FogColorDefaultThemeSetter::Apply(const DefaultTheme& theme) {
    RenderSettings::current().fogColor = theme.color;
}

void SkyboxDefaultThemeSetter::Apply(const DefaultTheme& theme) {
    RenderSettings::current().skybox = theme.skybox;
}

void MaterialDefaultThemeSetter::Init() {
    // A renderer that is already assigned is kept.
    FindIfUnset(renderer);
    ThemeSetter::Init();
}

void MaterialDefaultThemeSetter::Apply(const DefaultTheme& theme) {
    if (renderer)
        renderer->sharedMaterial = theme.material;
}

void MaterialDefaultThemeSetter::Describe(TypeBuilder<MaterialDefaultThemeSetter>& type) {
    type.Base<DefaultThemeSetter>().Field("renderer", &MaterialDefaultThemeSetter::renderer);
}

} // namespace BaseHC::ThemeSet

#pragma once

#include "engine/render/camera/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "game/look/ThemeSetter.h"

// Setters that read the theme set's themes.
namespace BaseHC::ThemeSet {

/// The background colour of the camera on its object.
class CameraDefaultThemeSetter : public DefaultThemeSetter {
public:
    Ref<Camera> camera;

    void Init() override;

    static void Describe(TypeBuilder<CameraDefaultThemeSetter>& type);

protected:
    void Apply(const DefaultTheme& theme) override;
};

/// The colour of the fog.
class FogColorDefaultThemeSetter : public DefaultThemeSetter {
protected:
    void Apply(const DefaultTheme& theme) override;
};

/// The sky.
class SkyboxDefaultThemeSetter : public DefaultThemeSetter {
protected:
    void Apply(const DefaultTheme& theme) override;
};

/// A renderer's material.
class MaterialDefaultThemeSetter : public DefaultThemeSetter {
public:
    Ref<MeshRenderer> renderer;

    void Init() override;

    static void Describe(TypeBuilder<MaterialDefaultThemeSetter>& type);

protected:
    void Apply(const DefaultTheme& theme) override;
};

} // namespace BaseHC::ThemeSet

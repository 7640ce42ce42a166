#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The scene's air and sky.
///
///     RenderSettings::current().fogColor = colors[index];
struct RenderSettings {
    bool fog = false;
    Color fogColor = Color::gray;
    float fogStart = 0; ///< How far in front of the camera the fog begins.
    float fogEnd = 300; ///< Where it hides everything.
    Ref<Material> skybox;

    static RenderSettings& current();

    static void Describe(TypeBuilder<RenderSettings>& type);
};

/// Lets a scene author the render settings, which take these values when the component is created, ahead of
/// the others.
class SceneRenderSettings final : public Component {
public:
    RenderSettings settings;

    static void Describe(TypeBuilder<SceneRenderSettings>& type);

private:
    void OnCreated() override { RenderSettings::current() = settings; }
};

} // namespace Engine

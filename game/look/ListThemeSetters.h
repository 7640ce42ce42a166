#pragma once

#include "engine/render/camera/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "game/look/ThemeSetter.h"

// Setters with a list of their own, indexed by the theme. An index that the list lacks changes nothing.
namespace BaseHC::ThemeSet {

/// The background colour of the camera on its object.
class CameraThemeSetter : public ThemeSetter {
public:
    Ref<Camera> camera;
    std::vector<Color> colors;

    void Init() override;
    void SetTheme(int index) override;

    static void Describe(TypeBuilder<CameraThemeSetter>& type);
};

/// The colour of the fog.
class FogColorThemeSetter : public ThemeSetter {
public:
    std::vector<Color> colors;

    void SetTheme(int index) override;

    static void Describe(TypeBuilder<FogColorThemeSetter>& type);
};

/// The sky.
class SkyBoxThemeSetter : public ThemeSetter {
public:
    std::vector<Ref<Material>> skyboxes;

    void SetTheme(int index) override;

    static void Describe(TypeBuilder<SkyBoxThemeSetter>& type);
};

/// A renderer's material.
class MaterialThemeSetter : public ThemeSetter {
public:
    Ref<MeshRenderer> renderer;
    std::vector<Ref<Material>> materials;

    void Init() override;
    void SetTheme(int index) override;

    static void Describe(TypeBuilder<MaterialThemeSetter>& type);
};

/// An image's picture.
class ImageThemeSetter : public ThemeSetter {
public:
    Ref<Image> image;
    std::vector<Ref<Sprite>> sprites;

    void Init() override;
    void SetTheme(int index) override;

    static void Describe(TypeBuilder<ImageThemeSetter>& type);
};

/// A sprite renderer's picture.
class SpriteThemeSetter : public ThemeSetter {
public:
    Ref<SpriteRenderer> sprite;
    std::vector<Ref<Sprite>> sprites;

    void Init() override;
    void SetTheme(int index) override;

    static void Describe(TypeBuilder<SpriteThemeSetter>& type);
};

/// The colour of the particles on its object, those alive included. It takes the nearest colour that it has.
class ParticlesStartColorThemeSetter : public ThemeSetter {
public:
    Ref<ParticleSystem> particles;
    std::vector<Color> colors;

    void Init() override;
    void SetTheme(int index) override;

    static void Describe(TypeBuilder<ParticlesStartColorThemeSetter>& type);
};

} // namespace BaseHC::ThemeSet

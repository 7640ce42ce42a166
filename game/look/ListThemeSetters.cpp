/*
 * Turns a theme index into one concrete change of the scene: a colour, a sky, a material, a
 * picture or a tint of particles. A setter that works on a component finds it in `Init` and then
 * calls `ThemeSetter::Init`, which shows the active theme and subscribes to later changes. From
 * then on `SetTheme` runs for each index that the event carries. The fog and sky setters look for
 * no component, since they write to the current render settings.
 */
#include "game/look/ListThemeSetters.h"

#include "engine/render/RenderSettings.h"
#include "toolkit/foundation/sequences/Indices.h"

namespace BaseHC::ThemeSet {

void CameraThemeSetter::Init() {
    // Found before the base `Init`, which calls `SetTheme` at once; without a camera the first
    // theme would be skipped.
    camera = GetComponent<Camera>();
    ThemeSetter::Init();
}

void CameraThemeSetter::SetTheme(int index) {
    if (camera && Utils::IndIsValid(colors, index))
        camera->backgroundColor = colors[index];
}

void CameraThemeSetter::Describe(TypeBuilder<CameraThemeSetter>& type) {
    type.Base<ThemeSetter>()
        .Field("camera", &CameraThemeSetter::camera)
        .Field("colors", &CameraThemeSetter::colors);
}

void FogColorThemeSetter::SetTheme(int index) {
    if (Utils::IndIsValid(colors, index))
        RenderSettings::current().fogColor = colors[index];
}

void FogColorThemeSetter::Describe(TypeBuilder<FogColorThemeSetter>& type) {
    type.Base<ThemeSetter>().Field("colors", &FogColorThemeSetter::colors);
}

void SkyBoxThemeSetter::SetTheme(int index) {
    if (Utils::IndIsValid(skyboxes, index))
        RenderSettings::current().skybox = skyboxes[index];
}

void SkyBoxThemeSetter::Describe(TypeBuilder<SkyBoxThemeSetter>& type) {
    type.Base<ThemeSetter>().Field("skyboxes", &SkyBoxThemeSetter::skyboxes);
}

void MaterialThemeSetter::Init() {
    // The search runs just for an unset renderer, so one assigned in the scene data may sit on
    // another object.
    FindIfUnset(renderer);
    ThemeSetter::Init();
}

void MaterialThemeSetter::SetTheme(int index) {
    if (renderer && Utils::IndIsValid(materials, index))
        renderer->sharedMaterial = materials[index];
}

void MaterialThemeSetter::Describe(TypeBuilder<MaterialThemeSetter>& type) {
    type.Base<ThemeSetter>()
        .Field("renderer", &MaterialThemeSetter::renderer)
        .Field("materials", &MaterialThemeSetter::materials);
}

void ImageThemeSetter::Init() {
    FindIfUnset(image);
    ThemeSetter::Init();
}

void ImageThemeSetter::SetTheme(int index) {
    if (image && Utils::IndIsValid(sprites, index))
        image->setSprite(sprites[index]);
}

void ImageThemeSetter::Describe(TypeBuilder<ImageThemeSetter>& type) {
    type.Base<ThemeSetter>()
        .Field("image", &ImageThemeSetter::image)
        .Field("sprites", &ImageThemeSetter::sprites);
}

void SpriteThemeSetter::Init() {
    FindIfUnset(sprite);
    ThemeSetter::Init();
}

void SpriteThemeSetter::SetTheme(int index) {
    if (sprite && Utils::IndIsValid(sprites, index))
        sprite->sprite = sprites[index];
}

void SpriteThemeSetter::Describe(TypeBuilder<SpriteThemeSetter>& type) {
    type.Base<ThemeSetter>()
        .Field("sprite", &SpriteThemeSetter::sprite)
        .Field("sprites", &SpriteThemeSetter::sprites);
}

void ParticlesStartColorThemeSetter::Init() {
    particles = GetComponent<ParticleSystem>();
    ThemeSetter::Init();
}

void ParticlesStartColorThemeSetter::SetTheme(int index) {
    // The index is clamped to the list: with three colours, 5 takes the one at 2 and -1 takes the
    // one at 0. An empty list must be ruled out first, as it would give `std::clamp` an upper
    // bound of -1, below the lower one.
    if (particles && !colors.empty())
        particles->Recolor(colors[std::clamp<std::ptrdiff_t>(index, 0, std::ssize(colors) - 1)]);
}

void ParticlesStartColorThemeSetter::Describe(TypeBuilder<ParticlesStartColorThemeSetter>& type) {
    type.Base<ThemeSetter>()
        .Field("particles", &ParticlesStartColorThemeSetter::particles)
        .Field("colors", &ParticlesStartColorThemeSetter::colors);
}

} // namespace BaseHC::ThemeSet

/*
 * Registers the fields of a theme by name and ties the asset type to the `themes` folder as its
 * source.
 */
#include "game/look/DefaultTheme.h"

namespace BaseHC::ThemeSet {

void DefaultTheme::Describe(TypeBuilder<DefaultTheme>& type) {
    type.Attribute(AssetSource{.folder = "themes"})
        .Field("themeName", &DefaultTheme::themeName)
        .Field("color", &DefaultTheme::color)
        .Field("skybox", &DefaultTheme::skybox)
        .Field("material", &DefaultTheme::material);
}

} // namespace BaseHC::ThemeSet

#pragma once

#include "engine/render/Material.h"
#include "game/Game.h"

#include <string>

namespace BaseHC::ThemeSet {

/// One look of the scene, from content/themes/NAME.json.
class DefaultTheme : public Asset {
public:
    std::string themeName;
    Color color = Color::white;
    Ref<Material> skybox;
    Ref<Material> material;

    static void Describe(TypeBuilder<DefaultTheme>& type);
};

} // namespace BaseHC::ThemeSet

/*
 * Registers the theme types, their setters and the base layer's camera components with the given
 * code module.
 */
#include "game/look/LookTypes.h"

#include "game/look/BillboardCameraAligned.h"
#include "game/look/CameraSelector.h"
#include "game/look/DefaultThemeSetters.h"
#include "game/look/ListThemeSetters.h"
#include "game/look/ThemeSet.h"

namespace BaseHC {

void AddLookTypes(CodeModule& module) {
    using namespace BaseHC::ThemeSet;
    // With the using directive above, the plain name `ThemeSet` would match both the namespace and
    // the class, so the class is written in full.
    module.Add<DefaultTheme, BaseHC::ThemeSet::ThemeSet, ThemeSetter, DefaultThemeSetter>();
    module.Add<CameraThemeSetter, FogColorThemeSetter, SkyBoxThemeSetter, MaterialThemeSetter,
               ImageThemeSetter, SpriteThemeSetter, ParticlesStartColorThemeSetter>();
    module.Add<CameraDefaultThemeSetter, FogColorDefaultThemeSetter, SkyboxDefaultThemeSetter,
               MaterialDefaultThemeSetter>();
    module.Add<CameraSelector, BillboardCameraAligned>();
}

} // namespace BaseHC

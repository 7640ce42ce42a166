#pragma once

#include "engine/reflect/Registry.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::ECSGame {

/// Appends the entity game framework's types to the application's module. The order of its controllers is
/// their tick order, and that of its components their order in a save.
void AddECSGameTypes(CodeModule& module);

} // namespace OrvantaTools::ECSGame

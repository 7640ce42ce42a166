#pragma once

#include "engine/reflect/Registry.h"
#include "game/Game.h"

namespace Marlox {

/// Adds the components that a scene may place although no flow of this game uses them.
void AddSpareTypes(CodeModule& module);

} // namespace Marlox

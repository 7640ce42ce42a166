#pragma once

#include "engine/reflect/Registry.h"
#include "game/Game.h"

namespace BaseHC {

/// The themes and the base layer's camera components.
void AddLookTypes(CodeModule& module);

} // namespace BaseHC

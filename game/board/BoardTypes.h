/*
 * Declares the function that adds the board's types to a module.
 */
#pragma once

#include "engine/reflect/Registry.h"
#include "game/Game.h"

namespace Marlox {

void AddBoardTypes(CodeModule& module);

} // namespace Marlox

#pragma once

#include "engine/reflect/Registry.h"

namespace Engine {

/// The module of the engine's components, which content names.
CodeModule EngineTypes();

} // namespace Engine

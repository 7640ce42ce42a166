#pragma once

#include "engine/reflect/Registry.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

/// Adds the types of the debug panel, its pages and the performance tools.
void AddDebugTypes(CodeModule& module);

} // namespace OrvantaTools

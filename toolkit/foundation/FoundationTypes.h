#pragma once

#include "engine/reflect/Registry.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

/// Appends the foundation's types to the application's module.
void AddFoundationTypes(CodeModule& module);

} // namespace OrvantaTools

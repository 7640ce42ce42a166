#pragma once

#include "engine/reflect/Registry.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

/// Adds the types of this layer: windows, widgets, layout, input, tweens and effects, then the services.
void AddUITypes(CodeModule& module);

} // namespace OrvantaTools

#pragma once

#include "engine/reflect/Registry.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

/// Adds the types of haptics, notifications, sharing, the vendor wrappers, localization and cross-promotion.
void AddServiceTypes(CodeModule& module);

} // namespace OrvantaTools

#pragma once

#include "engine/reflect/Registry.h"

namespace Engine {

/// Adds the components of the UI layer.
void AddWidgetTypes(CodeModule& module);

} // namespace Engine

#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// The screen orientations in which a window can be found.
enum class WindowOrientation { Both, Portrait, Landscape };
void Describe(TypeBuilder<WindowOrientation>& type);

} // namespace OrvantaTools::UI

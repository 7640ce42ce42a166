/*
 * Registers the orientations by name; a new enumerator needs its own entry here.
 */
#include "toolkit/ui/windows/WindowOrientation.h"

namespace OrvantaTools::UI {

void Describe(TypeBuilder<WindowOrientation>& type) {
    type.Value("Both", WindowOrientation::Both)
        .Value("Portrait", WindowOrientation::Portrait)
        .Value("Landscape", WindowOrientation::Landscape);
}

} // namespace OrvantaTools::UI

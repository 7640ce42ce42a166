#include "toolkit/foundation/sequences/Comparison.h"

#include "engine/core/Unicode.h"

namespace OrvantaTools::Utils {

std::weak_ordering CompareTexts(std::string_view a, std::string_view b) {
    const std::weak_ordering ignoringCase = Unicode::ToLower(a) <=> Unicode::ToLower(b);
    // Capitals have the lower codes, hence the exchanged sides.
    return ignoringCase != 0 ? ignoringCase : b <=> a;
}

} // namespace OrvantaTools::Utils

#include "toolkit/foundation/sequences/Sequence.h"

#include <fmt/format.h>

namespace OrvantaTools::Utils {

void ThrowMissingCallback() {
    throw NullReferenceError("a missing callback was called");
}

void ThrowIndexOutOfRange(int ind, int count) {
    throw OutOfRangeError(fmt::format("index {} lies outside a list of {}", ind, count));
}

} // namespace OrvantaTools::Utils

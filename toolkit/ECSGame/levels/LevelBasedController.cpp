/*
 * Maps an endless run of level indices onto a finite set of templates, and allows a change of
 * location only after a result.
 */
#include "toolkit/ECSGame/levels/LevelBasedController.h"

#include "toolkit/foundation/math/Hash.h"

#include <cstdlib>

namespace OrvantaTools::ECSGame {

void LevelBasedController::Describe(TypeBuilder<LevelBasedController>& type) {
    type.Base<WinnableLocationsController>();
}

int LevelBasedController::GetTemplateInd(int locationInd) const {
    const int count = locationsCount();
    // A count of zero must leave here too, as the remainder below would divide by it.
    if (locationInd < count || count <= 0)
        return locationInd;
    // Added as unsigned, so that a large salt wraps round instead of overflowing.
    const auto salted = static_cast<std::int64_t>(static_cast<std::uint64_t>(levelsSalt()) + locationInd);
    // Widened to 64 bits because the lowest 32-bit value has no positive counterpart in 32 bits.
    // With 5 templates, a low half of -7 gives 7 % 5 = 2.
    const std::int64_t lowHalf = static_cast<std::int32_t>(Utils::ToHash(salted));
    return static_cast<int>(std::abs(lowHalf) % count);
}

bool LevelBasedController::canChangePrivate() const {
    return state() == Level::State::win || state() == Level::State::lose;
}

} // namespace OrvantaTools::ECSGame

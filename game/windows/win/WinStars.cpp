/*
 * Switches the stars off, then goes through them in order, lighting the first ones up to the
 * count.
 */
#include "game/windows/win/WinStars.h"

#include "engine/core/Waits.h"
#include "toolkit/ui/haptics/Haptic.h"

namespace Marlox {

void WinStars::Reset() {
    if (stars.size() != 3)
        stars = GetComponentsInChildren<StarView>();
    for (const Ref<StarView> star : stars)
        star->SetState(false);
}

Routine WinStars::Show(int count) {
    gameObject()->SetActive(true); // First, since a routine needs an active object.
    Reset();
    return LightUp(count);
}

Routine WinStars::LightUp(int count) {
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->SetState(i < count);
        // Unlit stars take their turn too: with three stars, a count of 1 still lasts 0.9 s and
        // vibrates three times.
        co_await Seconds(0.3f);
        Haptic::Vibrate(HapticType::Medium);
    }
}

void WinStars::Describe(TypeBuilder<WinStars>& type) {
    type.Field("stars", &WinStars::stars);
}

} // namespace Marlox

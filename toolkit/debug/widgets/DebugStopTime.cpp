/*
 * Polls one key each frame and flips the pause of game time on its release, so holding the key
 * down changes nothing yet.
 */
#include "toolkit/debug/widgets/DebugStopTime.h"

#include "engine/platform/Input.h"
#include "toolkit/ECSGame/time/GameTime.h"

namespace OrvantaTools::DebugTools {

void DebugStopTime::Describe(TypeBuilder<DebugStopTime>& type) {
    type.Field("button", &DebugStopTime::button);
}

void DebugStopTime::OnFrame() {
    if (Input::WasReleased(static_cast<Key>(button)))
        GameTime::SetPause(!GameTime::paused());
}

} // namespace OrvantaTools::DebugTools

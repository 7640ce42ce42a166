/*
 * Follows one press from frame to frame, marks it as a drag once it has moved far enough, and
 * notes when that drag ends.
 */
#include "toolkit/foundation/components/TouchMovedRecently.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "toolkit/foundation/math/NumberMath.h"

#include <algorithm>

namespace OrvantaTools {

bool TouchMovedRecently::movedRecently() const {
    return inDraggingTap || Time::time() < draggingTapFinishTime + delayAfterDragging;
}

void TouchMovedRecently::Describe(TypeBuilder<TouchMovedRecently>& type) {
    type.Base<ComponentHasInstance>()
        .Field("dragThreshold", &TouchMovedRecently::dragThreshold)
        .Field("delayAfterDragging", &TouchMovedRecently::delayAfterDragging)
        .Property("movedRecently", &TouchMovedRecently::movedRecently);
}

void TouchMovedRecently::OnStarted() {
    // Squared to match the squared distance in `OnFrame`, which needs no root. On a 1080 by 1920
    // screen, 0.03 gives 32.4 pixels, stored as about 1050.
    dragThresholdPxSqr =
        Utils::Sqr(dragThreshold * static_cast<float>(std::min(Screen::width(), Screen::height())));
}

void TouchMovedRecently::OnFrame() {
    const bool pressed = !Input::touches().empty() || Input::mouseHeld();
    if (pressed && !inTap) {
        tapStartPos = Input::mousePosition();
    } else if (pressed) {
        const Vector2 moved = Input::mousePosition() - tapStartPos;
        // Once set, the flag lasts until release, even if the pointer returns to its start.
        inDraggingTap |= glm::dot(moved, moved) > dragThresholdPxSqr;
    } else if (inDraggingTap) {
        draggingTapFinishTime = Time::time();
        inDraggingTap = false;
    }
    // Updated last, because the branches above compare with the previous frame.
    inTap = pressed;
}

} // namespace OrvantaTools

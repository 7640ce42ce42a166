#pragma once

#include "engine/core/Math.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"

namespace OrvantaTools {

/// Tells a drag from a tap, so that the release of a drag need not count as a press on what lies under it.
class TouchMovedRecently : public ComponentHasInstance<TouchMovedRecently> {
public:
    float dragThreshold = 0.03f;     ///< A fraction of the shorter side of the screen, as it is at the start.
    float delayAfterDragging = 0.2f; ///< Seconds of scaled time.

    /// True during a drag and for a moment after it. The start of the run counts as the end of a drag.
    bool movedRecently() const;

    static void Describe(TypeBuilder<TouchMovedRecently>& type);

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    Vector2 tapStartPos;
    bool inTap = false;
    float dragThresholdPxSqr = 0;
    bool inDraggingTap = false;
    double draggingTapFinishTime = 0;
};

} // namespace OrvantaTools

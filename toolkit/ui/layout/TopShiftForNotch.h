#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/RectTransform.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// A rectangle that fills a canvas up to the notch. Its parent must carry the canvas.
class TopShiftForNotch : public Component {
public:
    Vector2 startSize; ///< The size delta before the first shift.

    static Rect safeArea() { return Screen::safeArea(); }
    /// Lowers the top edge by the notch's height, if that has changed. Runs in every frame.
    void ApplySafeArea();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override { ApplySafeArea(); }

private:
    float shownNotchHeight = 0; ///< Canvas units.
    Ref<RectTransform> canvasRect;
    Ref<RectTransform> rect;
};

} // namespace OrvantaTools::UI

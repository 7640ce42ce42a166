#pragma once

#include "engine/platform/Display.h"
#include "engine/scene/RectTransform.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// A rectangle that fills its parent, except for the notch's strip on whichever side the notch now is.
class SafeRect : public Component {
public:
    float additionalNotchHeight = 0; ///< Pixels.
    float notchHeightCoef = 1;

    /// The width of the strip, in pixels.
    float notchHeight() const;
    /// Runs by itself when the notch, the screen, the canvas or the orientation changes.
    void ApplySafeArea();

    static void Describe(TypeBuilder<SafeRect>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    float shownNotchHeight = -1;
    float shownScreenHeight = -1;
    float shownCanvasHeight = -1;
    float shownCanvasWidth = -1;
    ScreenOrientation shownOrientation = ScreenOrientation::Unknown;
    Ref<RectTransform> canvasRect;
    Ref<RectTransform> rect;
};

} // namespace OrvantaTools::UI

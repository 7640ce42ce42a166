#pragma once

#include "engine/scene/RectTransform.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// A strip along the top of a canvas, as tall as the notch. Its parent must carry the canvas.
class NotchRect : public Component {
public:
    float additionalHeight = 0; ///< Pixels.
    float notchHeightCoef = 1;

    /// The height of the strip, in pixels.
    float notchHeight() const;
    /// Runs by itself when `notchHeight` changes.
    void ApplySafeArea();

    static void Describe(TypeBuilder<NotchRect>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    float shownNotchHeight = -1;
    Ref<RectTransform> canvasRect;
    Ref<RectTransform> rect;
};

} // namespace OrvantaTools::UI

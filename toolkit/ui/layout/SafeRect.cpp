#include "toolkit/ui/layout/SafeRect.h"

#include "engine/platform/Screen.h"
#include "toolkit/foundation/math/NumberMath.h"
#include "toolkit/ui/layout/Anchoring.h"
#include "toolkit/ui/layout/ScreenSettings.h"
#include "toolkit/ui/widgets/UIUtils.h"

namespace OrvantaTools::UI {

float SafeRect::notchHeight() const {
    return additionalNotchHeight + notchHeightCoef * static_cast<float>(ScreenSettings::notchHeight());
}

void SafeRect::ApplySafeArea() {
    shownNotchHeight = notchHeight();
    shownScreenHeight = static_cast<float>(Screen::height());
    shownCanvasWidth = canvasRect->rect().width;
    shownCanvasHeight = canvasRect->rect().height;
    shownOrientation = Screen::orientation();

    float inset = shownNotchHeight * shownCanvasHeight / shownScreenHeight;
    if (!Utils::IsSane(inset))
        inset = 0;
    switch (shownOrientation) {
    case ScreenOrientation::Portrait:
        return rect->SetOffsets({}, {0, -inset});
    case ScreenOrientation::PortraitUpsideDown:
        return rect->SetOffsets({0, inset}, {});
    case ScreenOrientation::LandscapeLeft:
        return rect->SetOffsets({inset, 0}, {});
    case ScreenOrientation::LandscapeRight:
        return rect->SetOffsets({}, {-inset, 0});
    case ScreenOrientation::Unknown:
    case ScreenOrientation::AutoRotation:
        return;
    }
}

void SafeRect::OnCreated() {
    canvasRect = RectOf(UIUtils::GetRootCanvas(transform()));
    rect = RectOf(this);
    Anchor(rect, {0.5f, 0.5f}, {0, 0}, {1, 1});
    ApplySafeArea();
}

void SafeRect::OnFrame() {
    if (notchHeight() != shownNotchHeight || static_cast<float>(Screen::height()) != shownScreenHeight ||
        canvasRect->rect().size() != Vector2(shownCanvasWidth, shownCanvasHeight) ||
        Screen::orientation() != shownOrientation)
        ApplySafeArea();
}

void SafeRect::Describe(TypeBuilder<SafeRect>& type) {
    type.Field("additionalNotchHeight", &SafeRect::additionalNotchHeight)
        .Field("notchHeightCoef", &SafeRect::notchHeightCoef);
}

} // namespace OrvantaTools::UI

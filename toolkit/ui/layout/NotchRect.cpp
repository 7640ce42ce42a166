#include "toolkit/ui/layout/NotchRect.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "toolkit/ui/layout/Anchoring.h"
#include "toolkit/ui/layout/ScreenSettings.h"

namespace OrvantaTools::UI {

float NotchRect::notchHeight() const {
    return additionalHeight + notchHeightCoef * static_cast<float>(ScreenSettings::notchHeight());
}

void NotchRect::ApplySafeArea() {
    shownNotchHeight = notchHeight();
    const float height = shownNotchHeight * canvasRect->rect().height / static_cast<float>(Screen::height());
    rect->SetOffsets({0, -height}, {});
}

void NotchRect::OnCreated() {
    canvasRect = RectOf(transform()->parent()->GetComponent<Canvas>());
    rect = RectOf(this);
    Anchor(rect, {0.5f, 1}, {0, 1}, {1, 1});
    ApplySafeArea();
}

void NotchRect::OnFrame() {
    if (notchHeight() != shownNotchHeight)
        ApplySafeArea();
}

void NotchRect::Describe(TypeBuilder<NotchRect>& type) {
    type.Field("additionalHeight", &NotchRect::additionalHeight)
        .Field("notchHeightCoef", &NotchRect::notchHeightCoef);
}

} // namespace OrvantaTools::UI

#include "toolkit/ui/layout/TopShiftForNotch.h"

#include "engine/ui/Canvas.h"
#include "toolkit/ui/layout/FillParentRect.h"
#include "toolkit/ui/layout/ScreenSettings.h"

namespace OrvantaTools::UI {

void TopShiftForNotch::ApplySafeArea() {
    const float unitsPerPixel = canvasRect->rect().height / static_cast<float>(Screen::height());
    const float shift = unitsPerPixel * static_cast<float>(ScreenSettings::notchHeight());
    if (shift == shownNotchHeight)
        return;
    shownNotchHeight = shift;
    rect->setOffsetMax({0, -shift});
}

void TopShiftForNotch::OnCreated() {
    canvasRect = RectOf(transform()->parent()->GetComponent<Canvas>());
    rect = RectOf(this);
    FillParentRect::Fill(rect);
}

void TopShiftForNotch::OnStarted() {
    startSize = rect->sizeDelta();
    ApplySafeArea();
}

} // namespace OrvantaTools::UI

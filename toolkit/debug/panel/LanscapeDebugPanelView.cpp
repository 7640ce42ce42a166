/*
 * Turns the panel by a quarter when it is activated on a horizontal screen, and fits it to the
 * canvas beside the notch. `rotated` makes this happen once; the panel is not turned back
 * afterwards. `Init` is independent of the turn: each tab calls it after making its pages, to
 * switch off the masks inside.
 */
#include "toolkit/debug/panel/LanscapeDebugPanelView.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/RectMask.h"
#include "toolkit/foundation/scene/ScreenShape.h"
#include "toolkit/ui/layout/ScreenSettings.h"
#include "toolkit/ui/widgets/UIUtils.h"

namespace OrvantaTools::DebugTools {

void LanscapeDebugPanelView::Rotate() {
    rotated = true;
    safeRect->setEnabled(false);

    const Vector2 canvas = RectOf(UI::UIUtils::GetRootCanvas(transform()))->rect().size();
    const auto notch = static_cast<float>(UI::ScreenSettings::notchHeight());
    // Width and height are swapped because of the turn. A canvas of 1920 by 1080 with a notch of
    // 80 gives a half size of (540, 920).
    const Vector2 half = Vector2(canvas.y, canvas.x - notch) / 2.f;
    // In the same example the centre moves 40 to the right, so the turned panel spans -880 to 960
    // across the canvas and leaves the 80 at the left edge free.
    const Vector2 shift(notch / 2, 0);

    const Ref<RectTransform> rect = RectOf(this);
    rect->setLocalEulerAngles({0, 0, 90});
    // Pivot and both anchors sit at the centre, so the turn is about the middle and the offsets
    // below are measured from there. They have to be set before the offsets.
    rect->setPivot(Vector2(0.5f));
    rect->setAnchorMin(Vector2(0.5f));
    rect->setAnchorMax(Vector2(0.5f));
    rect->SetOffsets(shift - half, shift + half);
    rect->setLocalScale(Vector3(1));
}

void LanscapeDebugPanelView::Init(Ref<Transform> container) {
    for (const Ref<RectMask> mask : container->GetComponentsInChildren<RectMask>(true))
        mask->setEnabled(false);
}

void LanscapeDebugPanelView::Describe(TypeBuilder<LanscapeDebugPanelView>& type) {
    type.Field("safeRect", &LanscapeDebugPanelView::safeRect)
        .Field("rotated", &LanscapeDebugPanelView::rotated);
}

void LanscapeDebugPanelView::OnActivated() {
    // `rotated` is also a registered field, so content that is authored as turned already is left
    // as it is.
    if (!rotated && Utils::IsHorizontal())
        Rotate();
}

} // namespace OrvantaTools::DebugTools

/*
 * Runs one touch marker from `Appear` to `Disappear`, which bracket a single use. In between,
 * `setScreenPos` moves it and `OnFrame` can keep an idle clip going. At the end the marker goes
 * back to the pool of the `TouchesView` for another touch.
 */
#include "toolkit/ui/input/TouchView.h"

#include "engine/core/Waits.h"
#include "engine/ui/Canvas.h"
#include "toolkit/foundation/scene/Labels.h"
#include "toolkit/ui/input/TouchesView.h"

namespace OrvantaTools {

void TouchSettings::Describe(TypeBuilder<TouchSettings>& type) {
    type.Base<SettingsScriptable>()
        .Field("picNormal", &TouchSettings::picNormal)
        .Field("picPressed", &TouchSettings::picPressed)
        .Field("okIfNoPics", &TouchSettings::okIfNoPics);
}

void TouchView::setScreenPos(Vector2 screenPos) {
    screenPos_ = screenPos;
    transform()->setLocalPosition({ScreenToLocal(parentRect(), screenPos), 0});
}

void TouchView::setTargetWorldPos(Vector3 worldPos) {
    const Ref<Camera> camera = TouchesView::instance()->uiCamera;
    // Without a camera the point is taken as a screen point already.
    setScreenPos(camera ? camera->WorldToScreenPoint(worldPos) : worldPos);
}

Ref<RectTransform> TouchView::parentRect() {
    // Looked up at the first use and then kept, so the marker is expected to stay under the same
    // parent.
    if (!parentRect_)
        parentRect_ = RectOf(transform()->parent());
    return parentRect_;
}

void TouchView::Appear() {
    gameObject()->SetActive(true);
    anim->Play(appear);
}

Task<> TouchView::Disappear() {
    // The marker may be destroyed during the wait, so the code after it tests this reference and
    // works through it, not through `this`.
    const Ref marker(this);
    anim->Play(disappear);
    co_await RealSeconds(disappear->length);
    if (!marker)
        co_return;
    // Hidden before it is returned, so that whoever takes it from the pool next finds it inactive.
    marker->gameObject()->SetActive(false);
    TouchesView::instance()->ReturnToPool(marker);
}

void TouchView::OnActivated() {
    // Done at each activation, so a reused marker picks up pictures that have changed in the
    // settings.
    Utils::SetSpriteSafe(picPressed, TouchSettings::instance()->picPressed);
    Utils::SetSpriteSafe(picNotPressed, TouchSettings::instance()->picNormal);
}

void TouchView::OnFrame() {
    if (isTapping && !anim->isPlaying()) {
        anim->Stop();
        anim->Play(idle);
    }
}

void TouchView::Describe(TypeBuilder<TouchView>& type) {
    type.Field("anim", &TouchView::anim)
        .Field("appear", &TouchView::appear)
        .Field("disappear", &TouchView::disappear)
        .Field("idle", &TouchView::idle)
        .Field("picPressed", &TouchView::picPressed)
        .Field("picNotPressed", &TouchView::picNotPressed)
        .Field("isTapping", &TouchView::isTapping);
}

} // namespace OrvantaTools

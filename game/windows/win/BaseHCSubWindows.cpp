/*
 * Walks a list of sub-windows with a single index. A sub-window's close is first passed on to
 * listeners and then moves the sequence forward, which hides the one shown before and shows the
 * next.
 */
#include "game/windows/win/BaseHCSubWindows.h"

#include "engine/tween/Tweens.h"
#include "toolkit/foundation/sequences/Sequence.h"

namespace BaseHC {
namespace {

constexpr float slideDistance = 500;
constexpr float slideSeconds = 0.5f;

void Hide(Ref<IHCSubWindow> subWindow) {
    // The interface knows no game object, hence the cast, which is why a sub-window has to be a
    // component.
    subWindow.As<Component>()->gameObject()->SetActive(false);
}

} // namespace

void BaseHCSubWindows::ResetWindows() {
    for (const Ref<IHCSubWindow> subWindow : _subwindows)
        Hide(subWindow);
    activeIndex_ = -1;
}

void BaseHCSubWindows::ShowNext(bool instant) {
    // This also covers an empty list, where the index -1 already counts as the last.
    if (LastShown())
        return;
    if (activeIndex_ >= 0)
        Hide(Utils::At(_subwindows, activeIndex_));
    ShowWindow(Utils::At(_subwindows, ++activeIndex_), instant);
}

void BaseHCSubWindows::ShowWindow(Ref<IHCSubWindow> subWindow, bool instant) {
    subWindow->Show();
    if (instant)
        return;
    const Ref<RectTransform> rect = subWindow->LayoutRect();
    // Only x moves. A sub-window resting at x = 0 jumps to 500 and slides back; the end is x = 0
    // wherever it stood before, and y is kept.
    const Vector2 start = rect->anchoredPosition() + Vector2(slideDistance, 0);
    rect->setAnchoredPosition(start);
    Tweens::Property(rect, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition,
                     Vector2(0, start.y), slideSeconds);
}

void BaseHCSubWindows::OnCreated() {
    for (const Ref<IHCSubWindow> subWindow : _subwindows)
        subWindow->SubClosed.Subscribe(this, &BaseHCSubWindows::OnSubClosed);
}

void BaseHCSubWindows::OnSubClosed(const std::string& parameter) {
    SubWindowClosed.Raise(parameter);
    ShowNext(false);
}

void BaseHCSubWindows::Describe(TypeBuilder<BaseHCSubWindows>& type) {
    type.Field("_subwindows", &BaseHCSubWindows::_subwindows);
}

} // namespace BaseHC

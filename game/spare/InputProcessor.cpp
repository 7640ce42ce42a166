/*
 * Turns the movement of the active touch into a swipe direction. Each frame `OnFrame` refreshes
 * the touch and, if that touch has not been used yet and moved far enough, stores a direction in
 * `lastSwipe`. The two wait tasks watch this state and clear it when they finish.
 */
#include "game/spare/InputProcessor.h"

#include "engine/core/Waits.h"
#include "engine/platform/Screen.h"
#include "toolkit/ui/input/TouchesManager.h"

#include <cmath>

namespace HcUtils {
namespace {

/// Ids are reused, so a touch is known by its id together with where it began.
bool IsSameTouch(const Touch& a, const Touch& b) {
    return a.id == b.id && a.startScreenCoo == b.startScreenCoo;
}

} // namespace

void Describe(TypeBuilder<InputProcessor::SwipeType>& type) {
    using enum InputProcessor::SwipeType;
    type.Value("None", None).Value("Up", Up).Value("Down", Down).Value("Right", Right).Value("Left", Left);
}

std::optional<Touch> InputProcessor::GetActiveTouch() {
    for (const int id : {Touch::mouseId, 0})
        if (const Touch* touch = TouchesManager::instance()->GetTouch(id))
            return *touch;
    return std::nullopt;
}

Vector2 InputProcessor::GetScreenCenterOffset() const {
    // On a screen 1000 pixels wide, x = 750 gives 0.75 - 0.5 = 0.25; the edges lie at -0.5 and
    // 0.5.
    return activeTouch_ ? activeTouch_->currScreenCoo() / Vector2(Screen::size()) - 0.5f : Vector2();
}

InputProcessor::SwipeType InputProcessor::SwipeProcessing(Vector2 delta) {
    // A zero x is replaced to avoid dividing by zero: (0, 20) gives a slope of 20000, which counts
    // as up.
    const float slope = std::abs(delta.y / (delta.x == 0 ? 0.001f : delta.x));
    if (slope > 0.7f)
        return delta.y > 0 ? SwipeType::Up : SwipeType::Down;
    // For example, (-20, 4) has slope 0.2 and is left, while (10, 5) has slope 0.5 and is `None`.
    if (slope < 0.3f && delta.x != 0)
        return delta.x > 0 ? SwipeType::Right : SwipeType::Left;
    return SwipeType::None;
}

Task<> InputProcessor::AwaitSwipe(SwipeType swipe) {
    const Ref<InputProcessor> self = this;
    co_await Until([self, swipe] { return self->lastSwipe == swipe; });
    self->lastSwipe = SwipeType::None;
}

Task<> InputProcessor::AwaitNoTouch() {
    const Ref<InputProcessor> self = this;
    co_await Until([self] { return !self->ActiveTouch(); });
    self->lastSwipe = SwipeType::None;
}

void InputProcessor::Describe(TypeBuilder<InputProcessor>& type) {
    type.Base<ComponentHasInstance>()
        .Nested<SwipeType>()
        .Field("lastSwipe", &InputProcessor::lastSwipe)
        .Field("minDistance", &InputProcessor::minDistance);
}

void InputProcessor::OnFrame() {
    activeTouch_ = GetActiveTouch();
    if (!activeTouch_) {
        usedTouch.reset();
        return;
    }
    const Vector2 delta = activeTouch_->deltaScreenCoo();
    if ((usedTouch && IsSameTouch(*usedTouch, *activeTouch_)) || glm::length(delta) <= minDistance)
        return;
    // A diagonal also uses up the touch, and its `None` replaces a swipe that no wait has taken
    // yet.
    lastSwipe = SwipeProcessing(delta);
    usedTouch = activeTouch_;
}

} // namespace HcUtils

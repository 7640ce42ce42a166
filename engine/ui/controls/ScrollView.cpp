/*
 * Moves a content rectangle vertically, with the offset always computed from its actual position
 * instead of stored. A drag either moves the thumb or pulls the content, with resistance beyond
 * the ends. While the content is pulled, `OnLateFrame` measures its speed; once the drag is over,
 * `Glide` uses that speed up and springs the content back. The thumb is derived from the offset
 * afterwards.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasState.h"

namespace Engine {
namespace {

constexpr float unitsPerNotch = 64;
/// The content never follows a finger further than this beyond an end.
constexpr float longestStretch = 120;
constexpr float smallestThumbShare = 0.1f;
constexpr float restingSpeed = 8;
constexpr float restingDistance = 0.3f;
// Rates of exponential decay, per second.
constexpr float glideFriction = 3;
constexpr float edgeFriction = 30;
constexpr float springRate = 14;
constexpr float speedFollowRate = 25;

} // namespace

float ScrollView::offset() const {
    // With the view's top at 100, the content at a local y of 30 and its rectangle's top at 120,
    // the offset is 50.
    return content->localPosition().y + content->rect().max().y - RectOf(transform())->rect().max().y;
}

float ScrollView::maxOffset() const {
    return std::max(0.f, content->rect().height - RectOf(transform())->rect().height);
}

void ScrollView::ScrollTo(float offset) {
    speed_ = 0;
    MoveContent(std::max(0.f, std::min(offset, maxOffset())));
    ShowThumb();
}

void ScrollView::Affect(CanvasState& state) const {
    state.ClipTo(RectOf(transform())->worldRect());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const bool onBar = thumb && thumb->gameObject()->activeInHierarchy() &&
                       RectOf(thumb->parent())->worldRect().Contains(event.pressPosition);
    // Starts from where the pointer was before this frame's movement, so the `OnDrag` that follows
    // in the same frame still applies that movement.
    drag_ = {event.pointerId, ScreenToLocal(transform(), event.position - event.delta).y, offset(), onBar};
    speed_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!drag_ || drag_->pointerId != event.pointerId)
        return;
    const float moved = ScreenToLocal(transform(), event.position).y - drag_->startY;
    if (drag_->movesThumb) {
        const float travel = RectOf(thumb->parent())->rect().height - thumb->rect().height;
        // Dragging down lowers y and raises the offset. With a bar of 200, a thumb of 50 and a
        // maximum of 300, 75 units down scroll by 150.
        return ScrollTo(drag_->startOffset - moved / travel * maxOffset());
    }
    const float wanted = drag_->startOffset + moved, beyond = Overshoot(wanted);
    // The pull beyond an end is halved at first and approaches 120: 60 units become 60 / 2.5 = 24.
    MoveContent(wanted - beyond + beyond / (2 + std::abs(beyond) / longestStretch));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (drag_ && drag_->pointerId == event.pointerId)
        drag_.reset();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    ScrollTo(offset() - event.wheel.y * unitsPerNotch);
}

void ScrollView::OnDeactivated() {
    drag_.reset();
    speed_ = 0;
}

void ScrollView::OnLateFrame() {
    if (!content)
        return;
    const float seconds = Time::unscaledDeltaTime();
    if (!drag_)
        Glide(seconds);
    else if (!drag_->movesThumb && seconds > 0)
        speed_ = Lerp((offset() - lastOffset_) / seconds, speed_, std::exp(-speedFollowRate * seconds));
    lastOffset_ = offset();
    ShowThumb();
}

void ScrollView::Glide(float seconds) {
    const float glided = offset() + speed_ * seconds, beyond = Overshoot(glided);
    // At rest the content is left untouched.
    if (speed_ == 0 && std::abs(beyond) < 0.01f)
        return;
    // What lies beyond an end shrinks exponentially, 100 units to about 50 in 0.05 s, and the last
    // 0.3 are dropped so that it comes to rest exactly at the end.
    const float left = std::clamp(beyond * std::exp(-springRate * seconds), -longestStretch, longestStretch);
    MoveContent(glided - beyond + (std::abs(left) < restingDistance ? 0 : left));
    // Beyond an end the speed dies ten times as fast, which leaves the return to the spring.
    speed_ *= std::exp(-(beyond == 0 ? glideFriction : edgeFriction) * seconds);
    if (std::abs(speed_) < restingSpeed)
        speed_ = 0;
}

void ScrollView::MoveContent(float to) {
    content->setAnchoredPosition(content->anchoredPosition() + Vector2(0, to - offset()));
}

void ScrollView::ShowThumb() {
    if (!thumb)
        return;
    // Past this check `maxOffset` exceeds 1, so the divisions below are sound.
    const bool scrolls = maxOffset() > 1;
    thumb->parent()->gameObject()->SetActive(scrolls);
    if (!scrolls)
        return;
    // Content of 800 in a view of 200 gives a share of 0.25; at an offset of 300 of 600 the thumb
    // spans 0.375 to 0.625.
    const float share = std::max(1 - maxOffset() / content->rect().height, smallestThumbShare);
    const float top = 1 - Clamp01(offset() / maxOffset()) * (1 - share);
    thumb->setAnchorMin({thumb->anchorMin().x, top - share});
    thumb->setAnchorMax({thumb->anchorMax().x, top});
}

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Field("content", &ScrollView::content).Field("thumb", &ScrollView::thumb);
}

} // namespace Engine

/*
 * Does the work that layout groups have in common, on one axis at a time. It collects the children
 * that take part as slots, lets the derived class measure and place them, then moves the
 * rectangles. The slot list is scratch space refilled by each measuring or arranging, while the
 * applied lists remember per axis what was last written.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/ActiveComponents.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {
namespace {

bool TakesPart(const GameObject& child) {
    bool ignored = false;
    ForEachEnabled<LayoutElement>(child,
                                  [&](const LayoutElement& element) { ignored |= element.ignoreLayout; });
    return !ignored && RectOf(child.transform());
}

/// Hangs the rectangle on its parent's left or top edge.
void Place(RectTransform& rect, int axis, float start, float length) {
    const auto withAxis = [axis](Vector2 vector, float value) {
        vector[axis] = value;
        return vector;
    };
    const float edge = axis == 0 ? 0 : 1;
    // Starts count downwards but y grows upwards. A start of 10 and a length of 30 put the low end
    // at -40, and a pivot of 0.5 then sits at -25.
    const float lowEnd = axis == 0 ? start : -start - length;
    rect.setAnchorMin(withAxis(rect.anchorMin(), edge));
    rect.setAnchorMax(withAxis(rect.anchorMax(), edge));
    rect.setSizeDelta(withAxis(rect.sizeDelta(), length));
    rect.setAnchoredPosition(withAxis(rect.anchoredPosition(), lowEnd + length * rect.pivot()[axis]));
}

} // namespace

void LayoutGroup::Measure(int axis, LayoutSize& wanted) {
    const LayoutSize inside = CollectSlots(axis);
    const float rim = padding.total()[axis];
    // Replaces what earlier sources filled in. An empty group still asks for its padding.
    wanted = {inside.min.value_or(0) + rim, inside.preferred.value_or(0) + rim, inside.flexible};
}

void LayoutGroup::ArrangeChildren(int axis, bool forced) {
    CollectSlots(axis);
    PlaceSlots(axis, Room(axis), slots_);
    for (Slot& slot : slots_)
        slot.start += axis == 0 ? padding.left : padding.top;
    // The comparison covers the measured sizes and the order of the children as well as their
    // places.
    if (!forced && slots_ == applied_.at(axis))
        return;
    applied_[axis] = slots_;
    for (const Slot& slot : slots_)
        Place(*slot.child, axis, slot.start, slot.length);
}

void LayoutGroup::OnActivated() {
    // With an empty record the next pass places all slots again, forced or not.
    for (std::vector<Slot>& slots : applied_)
        slots.clear();
}

LayoutSize LayoutGroup::CollectSlots(int axis) {
    slots_.clear();
    ForEachActiveChild(*gameObject(), [&](const GameObject& child) {
        if (TakesPart(child))
            slots_.push_back({RectOf(child.transform())});
    });
    return slots_.empty() ? LayoutSize() : MeasureSlots(axis, slots_);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

} // namespace Engine

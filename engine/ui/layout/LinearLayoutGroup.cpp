/*
 * Measures and places children in a line along one axis and side by side on the other. Both steps
 * rest on the same totals: along the line lengths add up with the spacing, across it the largest
 * one counts. Placing relies on slots that have just been measured, with preferred never below
 * min.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include <algorithm>

namespace Engine {

LayoutSize LinearLayoutGroup::MeasureSlots(int axis, std::vector<Slot>& slots) const {
    for (Slot& slot : slots)
        MeasureSlot(axis, slot);
    const Slot total = Total(axis, slots);
    return {total.min, total.preferred, total.flexible};
}

void LinearLayoutGroup::PlaceSlots(int axis, float room, std::vector<Slot>& slots) const {
    if (axis != lineAxis()) {
        for (Slot& slot : slots) {
            // In a room of 100, a child with min 20 and preferred 150 gets 100, and one with min
            // 120 gets 120 and sticks out.
            slot.length = std::max(slot.min, slot.flexible > 0 ? room : std::min(room, slot.preferred));
            slot.start = Lead(axis, room - slot.length);
        }
        return;
    }
    const Slot total = Total(axis, slots);
    // The share of the way from min to preferred that the room allows. Two children of 50 to 100
    // with a spacing of 10 total 110 to 210, so a room of 160 gives 0.5 and 75 each. Equal totals
    // would divide by zero, hence the 1.
    const float granted =
        total.preferred > total.min ? (room - total.min) / (total.preferred - total.min) : 1;
    const float spare = std::max(room - total.preferred, 0.f);
    float start = total.flexible > 0 ? 0 : Lead(axis, room - std::clamp(room, total.min, total.preferred));
    for (Slot& slot : slots) {
        slot.length = Lerp(slot.min, slot.preferred, granted);
        if (slot.flexible > 0)
            slot.length += spare * slot.flexible / total.flexible;
        slot.start = start;
        start += slot.length + spacing;
    }
}

void LinearLayoutGroup::MeasureSlot(int axis, Slot& slot) const {
    // Min and preferred stay 0, so all room but the spacing is shared evenly: 3 children, a
    // spacing of 10 and a room of 320 give 100 each.
    if (equalSizes && axis == lineAxis()) {
        slot.flexible = 1;
        return;
    }
    const LayoutSize wanted = Layout::Measure(*slot.child->gameObject(), axis);
    const bool expands = axis == 0 ? expandWidth : expandHeight;
    slot.flexible = std::max(wanted.flexible.value_or(0), expands ? 1.f : 0.f);
    const bool keepsSize = !wanted.min && !wanted.preferred && slot.flexible == 0;
    slot.min = keepsSize ? slot.child->rect().size()[axis] : wanted.min.value_or(0);
    slot.preferred = std::max(slot.min, wanted.preferred.value_or(0));
}

LayoutGroup::Slot LinearLayoutGroup::Total(int axis, const std::vector<Slot>& slots) const {
    const bool along = axis == lineAxis();
    Slot total;
    // The check for an empty list keeps the unsigned size from wrapping around when 1 is taken
    // off.
    if (along && !slots.empty())
        total.min = total.preferred = spacing * static_cast<float>(slots.size() - 1);
    for (const Slot& slot : slots)
        for (const auto part : {&Slot::min, &Slot::preferred, &Slot::flexible})
            total.*part = along ? total.*part + slot.*part : std::max(total.*part, slot.*part);
    return total;
}

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LinearLayoutGroup::spacing)
        .Field("expandWidth", &LinearLayoutGroup::expandWidth)
        .Field("expandHeight", &LinearLayoutGroup::expandHeight)
        .Field("equalSizes", &LinearLayoutGroup::equalSizes);
}

} // namespace Engine

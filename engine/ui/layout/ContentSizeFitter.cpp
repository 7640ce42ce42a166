/*
 * Sets the length of its own rectangle, along the axes that are switched on, to what
 * Layout::Measure reports.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

namespace Engine {

void ContentSizeFitter::FitSelf(int axis) {
    if (!(axis == 0 ? fitWidth : fitHeight))
        return;
    const LayoutSize wanted = Layout::Measure(*gameObject(), axis);
    // The larger length wins, so a minimum of 50 beats a preferred 30; an empty result leaves the
    // rectangle alone.
    if (const std::optional<float> length = std::max(wanted.min, wanted.preferred))
        Layout::SetLength(*RectOf(this), axis, *length);
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Field("fitWidth", &ContentSizeFitter::fitWidth).Field("fitHeight", &ContentSizeFitter::fitHeight);
}

} // namespace Engine

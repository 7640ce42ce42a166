/*
 * Lays an object's own size wishes over those that its other components have given, and describes
 * the fields for reflection.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

void LayoutElement::Override(int axis, LayoutSize& wanted) const {
    const LayoutSize own = axis == 0 ? LayoutSize{minWidth, preferredWidth, flexibleWidth}
                                     : LayoutSize{minHeight, preferredHeight, flexibleHeight};
    // Only parts that hold a value are copied. A minWidth of 0 does replace a measured minimum of
    // 80, while an empty one leaves the 80.
    for (const auto part : {&LayoutSize::min, &LayoutSize::preferred, &LayoutSize::flexible})
        if (own.*part)
            wanted.*part = own.*part;
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

} // namespace Engine

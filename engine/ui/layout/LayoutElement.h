#pragma once

#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Tells a layout group how to treat its object. What is left open stays as the other components ask.
class LayoutElement : public Component {
public:
    /// The object takes no room in the group and is not placed by it.
    bool ignoreLayout = false;
    std::optional<float> minWidth, preferredWidth, flexibleWidth;
    std::optional<float> minHeight, preferredHeight, flexibleHeight;

    void Override(int axis, LayoutSize& wanted) const;

    static void Describe(TypeBuilder<LayoutElement>& type);
};

} // namespace Engine

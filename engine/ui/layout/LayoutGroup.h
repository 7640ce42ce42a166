#pragma once

#include "engine/render/Alignment.h"
#include "engine/render/Margins.h"
#include "engine/ui/layout/Layout.h"

#include <array>
#include <vector>

namespace Engine {

/// Places the active children of its object, except those whose `LayoutElement` says to ignore them. It
/// touches them only when their places change, so in between a child may be moved by an animation.
class LayoutGroup : public Component, public ILayoutSource, public ILayoutController {
public:
    Margins padding;
    Alignment childAlignment = Alignment::TopLeft;

    void Measure(int axis, LayoutSize& wanted) final;
    void ArrangeChildren(int axis, bool forced) final;

    static void Describe(TypeBuilder<LayoutGroup>& type);

protected:
    /// A child on one axis.
    struct Slot {
        Ref<RectTransform> child;
        float min = 0;
        float preferred = 0;
        float flexible = 0;
        float start = 0; ///< From the padded left or top edge.
        float length = 0;

        bool operator==(const Slot&) const = default;
    };

    /// Fills in what the children ask for, and gives what the group then needs inside its padding.
    virtual LayoutSize MeasureSlots(int axis, std::vector<Slot>& slots) const = 0;
    /// Fills in the starts and lengths of measured slots, for that much room inside the padding.
    virtual void PlaceSlots(int axis, float room, std::vector<Slot>& slots) const = 0;

    /// How far the alignment moves something that leaves this much room to spare.
    float Lead(int axis, float spare) const { return spare * LeadingShare(childAlignment)[axis]; }
    float Room(int axis) const { return RectOf(transform())->rect().size()[axis] - padding.total()[axis]; }

    void OnActivated() override;

private:
    LayoutSize CollectSlots(int axis);

    std::vector<Slot> slots_;
    std::array<std::vector<Slot>, 2> applied_;
};

} // namespace Engine

#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Lines its children up. A child gets the size that it asks for (by its text, its own group or a
/// `LayoutElement`), less when room is short and more when it is flexible. One that asks for nothing keeps
/// the size that it has.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// Makes every child flexible: across the line it then fills the group, along it all share the spare
    /// room.
    bool expandWidth = false;
    bool expandHeight = false;
    /// Gives every child the same length along the line, together filling the group.
    bool equalSizes = false;

    static void Describe(TypeBuilder<LinearLayoutGroup>& type);

protected:
    /// The axis that the line runs along.
    virtual int lineAxis() const = 0;

    LayoutSize MeasureSlots(int axis, std::vector<Slot>& slots) const override;
    void PlaceSlots(int axis, float room, std::vector<Slot>& slots) const override;

private:
    void MeasureSlot(int axis, Slot& slot) const;
    /// The slots taken as one, with the spacing between them.
    Slot Total(int axis, const std::vector<Slot>& slots) const;
};

/// From left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
protected:
    int lineAxis() const override { return 0; }
};

/// From top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
protected:
    int lineAxis() const override { return 1; }
};

} // namespace Engine

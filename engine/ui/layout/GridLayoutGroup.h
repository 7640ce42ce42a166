#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Puts its children into cells of one size, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100};
    Vector2 spacing;
    int columns = 0; ///< 0 stands for as many as fit.

    static void Describe(TypeBuilder<GridLayoutGroup>& type);

protected:
    LayoutSize MeasureSlots(int axis, std::vector<Slot>& slots) const override;
    void PlaceSlots(int axis, float room, std::vector<Slot>& slots) const override;

private:
    /// Columns and rows.
    Vector2Int GridSize(const std::vector<Slot>& slots) const;
    float Span(int axis, int cells) const;
};

} // namespace Engine

/*
 * Lays its slots out row by row in cells of one size. Measuring and placing share GridSize, which
 * takes the number of columns from the room across unless `columns` fixes it, so the width must be
 * settled before the height.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>

namespace Engine {

LayoutSize GridLayoutGroup::MeasureSlots(int axis, std::vector<Slot>& slots) const {
    // Anything from one cell to one long row will do: ten cells of 50 with a spacing of 10 give 50
    // and 590.
    if (axis == 0 && columns <= 0)
        return {cellSize.x, Span(0, static_cast<int>(slots.size()))};
    const float span = Span(axis, GridSize(slots)[axis]);
    return {span, span};
}

void GridLayoutGroup::PlaceSlots(int axis, float room, std::vector<Slot>& slots) const {
    const Vector2Int grid = GridSize(slots);
    const float lead = Lead(axis, room - Span(axis, grid[axis]));
    for (int i = 0; i < std::ssize(slots); ++i) {
        const Vector2 cell(i % grid.x, i / grid.x);
        slots[i].start = lead + (cell * (cellSize + spacing))[axis];
        slots[i].length = cellSize[axis];
    }
}

Vector2Int GridLayoutGroup::GridSize(const std::vector<Slot>& slots) const {
    const int count = std::max(static_cast<int>(slots.size()), 1);
    // The last cell needs no spacing after it, so one is added to the room: (170 + 10) / 60 gives
    // 3 columns. The 0.01 keeps rounding from costing a column.
    const int fitting = SaturatingCast((Room(0) + spacing.x + 0.01f) / (cellSize.x + spacing.x));
    const int across = std::clamp(columns > 0 ? columns : fitting, 1, count);
    // Rounds up: 7 cells in 3 columns take 3 rows.
    return {across, (count + across - 1) / across};
}

float GridLayoutGroup::Span(int axis, int cells) const {
    return static_cast<float>(cells) * (cellSize + spacing)[axis] - spacing[axis];
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("columns", &GridLayoutGroup::columns);
}

} // namespace Engine

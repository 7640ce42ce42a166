/*
 * Turns shapes in an object's local space into quads in screen pixels. The constructor joins the
 * object's matrix with the state's drawn scale and shift into two axes and an origin, which place
 * every point. AddQuad goes through AddShape, which drops what cannot be seen, cuts the rest at
 * the clip and adds it to the list. The list and the state are held by reference and must outlive
 * the painter.
 */
#include "engine/ui/CanvasPainter.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

using Corner = CanvasPainter::Corner;

/// A convex shape on the screen. Each edge of a clip can add one corner to it.
struct Polygon {
    std::array<Corner, CanvasPainter::maximumCorners + 4> corners;
    std::size_t count = 0;

    void Add(const Corner& corner) {
        if (count < corners.size())
            corners[count++] = corner;
    }

    /// The part whose coordinate on `axis` lies beyond `limit` in `direction` (1 or -1).
    Polygon Beyond(int axis, float limit, float direction) const {
        // Keeps the corners within and adds one where an edge crosses the limit. For a limit of 10
        // and direction 1, an edge from 4 to 14 has depths -6 and 4, so t is 0.6 and the new
        // corner lies at 10.
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Corner &from = corners[i], &to = corners[(i + 1) % count];
            const float fromDepth = (from.position[axis] - limit) * direction;
            const float toDepth = (to.position[axis] - limit) * direction;
            if (fromDepth >= 0)
                kept.Add(from);
            // A corner right on the limit has depth 0 and was kept above, so it must not add a
            // second one.
            if (fromDepth * toDepth < 0) {
                const float t = fromDepth / (fromDepth - toDepth);
                kept.Add({glm::mix(from.position, to.position, t), glm::mix(from.texel, to.texel, t)});
            }
        }
        return kept;
    }
};

/// The power of two at which to rasterise for a scale. An overshoot of a seventh still uses the same one.
float Octave(float scale) {
    // A scale of 1.1 gives 1 and 1.2 gives 2. The results stay between 0.25 and 8, and a scale of
    // 0 never reaches the logarithm.
    return scale > 0.25f ? std::min(std::exp2(std::ceil(std::log2(scale) - 0.2f)), 8.f) : 0.25f;
}

bool Overlaps(Vector2 min, Vector2 max, const Rect& clip) {
    return glm::all(glm::lessThan(glm::max(min, clip.min()), glm::min(max, clip.max())));
}

} // namespace

CanvasPainter::CanvasPainter(OverlayList& list, const CanvasState& state, const Matrix4x4& localToScreen,
                             float canvasScale)
    : list_(list), state_(state),
      axes_(Vector2(localToScreen[0]) * state.drawnScale, Vector2(localToScreen[1]) * state.drawnScale),
      origin_(state.ToDrawn(localToScreen[3])) {
    const float scale =
        std::max(glm::length(Vector3(localToScreen[0])), glm::length(Vector3(localToScreen[1])));
    // `drawnScale` is left out, so a control that animates it does not change the resolution.
    pixelsPerUnit_ = canvasScale * Octave(scale / canvasScale);
    // On the grid, the axes are a plain scale by `pixelsPerUnit_`. At a canvas scale of 2, an
    // object scaled by 1.1 is still rasterised at 2 but has axes of 2.2, and so is off it.
    const glm::mat2 excess = axes_ - glm::mat2(pixelsPerUnit_);
    onGrid_ = glm::length(excess[0]) + glm::length(excess[1]) < 1e-4f * pixelsPerUnit_;
}

Vector2 CanvasPainter::Snap(Vector2 point) const {
    // Halves go down: 10.5 becomes 10 and 10.6 becomes 11. Dividing is enough to get back to local
    // space, as the axes neither turn nor stretch here.
    return onGrid_ ? (glm::floor(ToScreen(point) + 0.49f) - origin_) / pixelsPerUnit_ : point;
}

bool CanvasPainter::IsVisible(const Rect& area) const {
    const Vector2 center = ToScreen(area.center());
    // Half the size of the upright box around the area. For a turned object that box is larger
    // than the area, so the answer may be true for one just outside the clip.
    const Vector2 reach = (glm::abs(axes_[0] * area.width) + glm::abs(axes_[1] * area.height)) * 0.5f;
    return Overlaps(center - reach, center + reach, state_.clip);
}

void CanvasPainter::AddQuad(const AtlasQuad& quad, Color color) {
    const auto& [area, texels] = quad;
    AddShape(std::array<Corner, 4>{{{area.min(), texels.min()},
                                    {{area.max().x, area.y}, {texels.max().x, texels.y}},
                                    {area.max(), texels.max()},
                                    {{area.x, area.max().y}, {texels.x, texels.max().y}}}},
             color);
}

void CanvasPainter::AddShape(std::span<const Corner> corners, Color color) {
    Polygon shape;
    Vector2 min(std::numeric_limits<float>::max()), max = -min;
    for (const Corner& corner : corners) {
        const Vector2 position = ToScreen(corner.position);
        // An infinity or NaN in either coordinate shows in the sum, and one such corner drops the
        // whole shape.
        if (!std::isfinite(position.x + position.y))
            return;
        shape.Add({position, corner.texel});
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    const Rect& clip = state_.clip;
    const Texel tint = Premultiplied(color, state_.alpha);
    if (tint.a == 0 || !Overlaps(min, max, clip))
        return;

    // Only the sides that the uncut bounds cross are cut, so a shape wholly inside is left as it
    // is.
    for (const int axis : {0, 1}) {
        if (min[axis] < clip.min()[axis])
            shape = shape.Beyond(axis, clip.min()[axis], 1);
        if (max[axis] > clip.max()[axis])
            shape = shape.Beyond(axis, clip.max()[axis], -1);
    }
    const auto vertex = [&](std::size_t index) {
        // A fan around corner 0, two triangles to a quad. Repeating the last corner fills up an
        // odd one: five corners give 0 1 2 3 and 0 3 4 4, a triangle gives 0 1 2 2.
        const Corner& corner = shape.corners[std::min(index, shape.count - 1)];
        return OverlayVertex{corner.position, corner.texel, tint};
    };
    for (std::size_t i = 1; i + 1 < shape.count; i += 2)
        list_.quads.push_back({vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)});
}

} // namespace Engine

#pragma once

#include "engine/core/Geometry.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

/// Distances inwards from the four edges of a rectangle. Content writes one number or
/// [left, bottom, right, top].
struct Margins {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    /// Those at the bottom-left corner, those at the top-right one, and both together.
    Vector2 lower() const { return {left, bottom}; }
    Vector2 upper() const { return {right, top}; }
    Vector2 total() const { return lower() + upper(); }
    Rect Inset(const Rect& rect) const { return Rect::Between(rect.min() + lower(), rect.max() - upper()); }

    Margins operator*(float k) const { return {left * k, bottom * k, right * k, top * k}; }
    bool operator==(const Margins&) const = default;

    static void Describe(TypeBuilder<Margins>& type);
};

} // namespace Engine

#pragma once

#include "engine/scene/RectTransform.h"

#include <optional>

// Automatic layout. An axis is 0 for x and 1 for y. All widths are settled before any height, since the
// height of a text depends on its width.
namespace Engine {

/// What an object asks of its layout group on one axis; each part may be left open.
struct LayoutSize {
    std::optional<float> min;
    std::optional<float> preferred;
    std::optional<float> flexible; ///< Its weight when spare room is shared out.

    bool operator==(const LayoutSize&) const = default;
};

/// A component that knows how large its object should be.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    /// Fills in the parts that it has a view on.
    virtual void Measure(int axis, LayoutSize& wanted) = 0;
};

/// A component that sizes or places rectangles.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    /// Sets the size of its own object, before any children are arranged in it.
    virtual void FitSelf(int /*axis*/) {}
    /// Unless `forced`, it may leave its children alone when nothing that it depends on has changed.
    virtual void ArrangeChildren(int /*axis*/, bool /*forced*/) {}
};

namespace Layout {

/// What the object's enabled components ask for; a `LayoutElement` has the last word.
LayoutSize Measure(const GameObject& object, int axis);
/// Lays out the object and its active descendants. The host does this for every canvas before drawing.
void Update(const GameObject& object);
/// The same at once, and also for the groups whose inputs have not changed.
void Rebuild(Ref<GameObject> object);

/// Sets the rectangle's extent on one axis.
void SetLength(RectTransform& rect, int axis, float length);

} // namespace Layout
} // namespace Engine

/*
 * Runs layout passes over a tree of objects and holds the arithmetic that they share. A pass
 * settles one axis through the whole tree, parents before children, so a nested group already
 * finds the length that its parent gave it. Measuring is separate and changes no rectangle here.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/ActiveComponents.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {
namespace {

void Arrange(const GameObject& object, int axis, bool forced) {
    if (RectOf(object.transform()) && HasEnabled<ILayoutController>(object)) {
        // Every controller fits the object before any of them arranges, since the room for the
        // children follows from the fitted size.
        ForEachEnabled<ILayoutController>(object, [&](ILayoutController& each) { each.FitSelf(axis); });
        ForEachEnabled<ILayoutController>(
            object, [&](ILayoutController& each) { each.ArrangeChildren(axis, forced); });
    }
    ForEachActiveChild(object, [&](const GameObject& child) { Arrange(child, axis, forced); });
}

void ArrangeBothAxes(const GameObject& object, bool forced) {
    for (const int axis : {0, 1})
        Arrange(object, axis, forced);
}

} // namespace

LayoutSize Layout::Measure(const GameObject& object, int axis) {
    LayoutSize wanted;
    ForEachEnabled<ILayoutSource>(object, [&](ILayoutSource& source) { source.Measure(axis, wanted); });
    ForEachEnabled<LayoutElement>(object,
                                  [&](const LayoutElement& element) { element.Override(axis, wanted); });
    return wanted;
}

void Layout::Update(const GameObject& object) {
    if (HasEnabled<ILayoutController>(object))
        ArrangeBothAxes(object, false);
    else
        ForEachActiveChild(object, Update);
}

void Layout::Rebuild(Ref<GameObject> object) {
    ArrangeBothAxes(*object, true);
}

void Layout::SetLength(RectTransform& rect, int axis, float length) {
    const Vector2 size = rect.rect().size();
    if (std::abs(size[axis] - length) < 1e-3f)
        return;
    Vector2 delta = rect.sizeDelta();
    // Size less delta is the span between the anchors, which stays as it is. A size of 300 with a
    // delta of 100 leaves 200, so a length of 250 takes a delta of 50.
    delta[axis] = length - (size[axis] - delta[axis]);
    rect.setSizeDelta(delta);
}

} // namespace Engine

#pragma once

#include "engine/ui/Canvas.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"

#include <functional>
#include <vector>

namespace OrvantaTools::UI {

/// Finds the UI objects under a point or under the fingers, leaving out the UI that stands in the world.
class UIUnderPos : public ComponentHasInstance<UIUnderPos> {
public:
    using Visit = std::function<void(Ref<GameObject>)>;

    /// Objects whose topmost ancestor is one of these two do not count. Each may be absent.
    Ref<Canvas> rootOfWorld;
    Ref<Transform> rootTransformOfWorld;

    /// Visits what is hit at a screen point, frontmost first. Nothing is without an event system.
    void IterateUIUnderPos(Vector2 screenPos, const Visit& visit);
    /// The same under each finger, or under the mouse on a device without a touch screen. Looks once a frame.
    void IterateUIUnderFingers(const Visit& visit);
    bool FingersAboveUI();

    static void Describe(TypeBuilder<UIUnderPos>& type);

private:
    void LookUnderFingers();

    std::vector<Ref<GameObject>> uiUnderFingers;
    std::vector<Ref<GameObject>> hits;
    double underFingersLastTime = -1;
};

} // namespace OrvantaTools::UI

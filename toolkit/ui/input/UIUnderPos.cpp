/*
 * Collects the UI objects hit at screen points and filters out those of the world. Both finger
 * queries first call `LookUnderFingers`, which refills `uiUnderFingers` through
 * `IterateUIUnderPos` when time has moved on, and then read that list.
 */
#include "toolkit/ui/input/UIUnderPos.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/events/EventSystem.h"

namespace OrvantaTools::UI {

void UIUnderPos::IterateUIUnderPos(Vector2 screenPos, const Visit& visit) {
    if (!EventSystem::current())
        return;
    // Taken out for the walk, in case `visit` asks again.
    std::vector<Ref<GameObject>> found = std::move(hits);
    Canvases::Raycast(screenPos, found);
    for (const Ref<GameObject> hit : found) {
        const Ref<Transform> root = hit->transform()->root();
        // The canvas is tested before its transform is read, as it may be absent.
        if (root != rootTransformOfWorld && !(rootOfWorld && root == rootOfWorld->transform()))
            visit(hit);
    }
    // Hands the storage back, so the next walk can reuse its capacity.
    hits = std::move(found);
}

void UIUnderPos::IterateUIUnderFingers(const Visit& visit) {
    LookUnderFingers();
    for (const Ref<GameObject> object : uiUnderFingers)
        visit(object);
}

bool UIUnderPos::FingersAboveUI() {
    LookUnderFingers();
    return !uiUnderFingers.empty();
}

void UIUnderPos::LookUnderFingers() {
    // Further questions at the same time are answered from the list. The start value of -1 lets
    // the first one through.
    if (underFingersLastTime >= Time::realTime())
        return;
    underFingersLastTime = Time::realTime();
    uiUnderFingers.clear();

    const Visit keep = [this](Ref<GameObject> object) { uiUnderFingers.push_back(object); };
    const bool hasMouse = Platform::current().device().facts.system == OperatingSystem::Linux;
    if (hasMouse && Input::touches().empty())
        IterateUIUnderPos(Input::mousePosition(), keep);
    // An object under two fingers is added twice, so a visitor can meet it more than once.
    for (const TouchPoint& finger : Input::touches())
        IterateUIUnderPos(finger.position, keep);
}

void UIUnderPos::Describe(TypeBuilder<UIUnderPos>& type) {
    type.Base<ComponentHasInstance>()
        .Field("rootOfWorld", &UIUnderPos::rootOfWorld)
        .Field("rootTransformOfWorld", &UIUnderPos::rootTransformOfWorld);
}

} // namespace OrvantaTools::UI

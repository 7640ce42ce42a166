/*
 * Polls the input each frame and keeps `touches` in step with it. `UpdateTouches` clears every
 * entry's mark, `Track` sets it on those reported and adds the new ones, and an entry left without
 * a mark shows that a touch has gone.
 */
#include "toolkit/ui/input/TouchesManager.h"

#include "engine/platform/Input.h"

#include <algorithm>

namespace OrvantaTools {

Touch* TouchesManager::GetTouch(int id) {
    const auto touch = std::ranges::find(touches, id, &Touch::id);
    return touch == touches.end() ? nullptr : &*touch;
}

Touch& TouchesManager::AddTouch(int id, Vector2 screenCoo) {
    onInputDown.Raise();
    return touches.emplace_back(id, screenCoo, worldCamera->ScreenToWorldPoint({screenCoo, 0}));
}

void TouchesManager::UpdateTouches() {
    if (!inputEnabled)
        return touches.clear();

    for (Touch& touch : touches)
        touch.exists = false;
    if (Input::touches().empty() && Input::mouseHeld())
        Track(Touch::mouseId, Input::mousePosition());
    for (const TouchPoint& finger : Input::touches())
        Track(finger.fingerId, finger.position);
    // With fingers 0 and 1 down, lifting 1 drops 0 as well. In the next frame 0 returns as a new
    // touch, with new start points and another `onInputDown`.
    if (!std::ranges::all_of(touches, &Touch::exists))
        touches.clear();
}

void TouchesManager::Track(int id, Vector2 screenCoo) {
    Touch* const known = GetTouch(id);
    Touch& touch = known ? *known : AddTouch(id, screenCoo);
    // A new touch was built with this same point, so its movement comes out as zero.
    touch.ChangeCurrScreenCoo(screenCoo);
    touch.exists = true;
}

void TouchesManager::OnStarted() {
    if (!worldCamera)
        worldCamera = Camera::main();
}

void TouchesManager::Describe(TypeBuilder<TouchesManager>& type) {
    type.Base<ComponentHasInstance>()
        .Field("worldCamera", &TouchesManager::worldCamera)
        .Field("inputEnabled", &TouchesManager::inputEnabled);
}

} // namespace OrvantaTools

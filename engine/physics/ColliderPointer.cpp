/*
 * Turns the state of the mouse into press, enter and release calls on the components beside a
 * collider. Two references persist between frames: the collider under the held pointer, and the
 * one that was pressed and is owed a release.
 */
#include "engine/physics/ColliderPointer.h"

#include "engine/core/Guard.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/camera/Camera.h"

#include <utility>

namespace Engine::ColliderPointer {
namespace {

Ref<Collider> pressed, underPointer;

Ref<Collider> FindUnderPointer() {
    const Ref<Camera> camera = Camera::main();
    const auto hit =
        camera ? Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition())) : std::nullopt;
    return hit ? hit->collider : nullptr;
}

void Send(Ref<Collider> collider, const char* name, void (IColliderPointerHandler::*hook)()) {
    if (!collider)
        return;
    for (const Ref<IColliderPointerHandler> handler :
         collider->gameObject()->GetComponents<IColliderPointerHandler>())
        if (const Ref<Component> component = handler.As<Component>();
            component && component->isActiveAndEnabled())
            Guarded(name, component, [&] { (handler.get()->*hook)(); });
}

} // namespace

void Dispatch(bool overUI) {
    if (Input::mouseHeld()) {
        // Refreshed in every held frame, so leaving a collider and coming back counts as entering
        // it again.
        const Ref<Collider> before = std::exchange(underPointer, overUI ? nullptr : FindUnderPointer());
        if (Input::mousePressed())
            Send(pressed = underPointer, "OnColliderPressed", &IColliderPointerHandler::OnColliderPressed);
        else if (underPointer != before)
            Send(underPointer, "OnColliderEntered", &IColliderPointerHandler::OnColliderEntered);
    } else {
        // Exchanging clears the pressed collider, so the release goes out once and later idle
        // frames send nothing.
        Send(std::exchange(pressed, nullptr), "OnColliderReleased",
             &IColliderPointerHandler::OnColliderReleased);
    }
}

} // namespace Engine::ColliderPointer

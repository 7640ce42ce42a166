#pragma once

#include "engine/core/Guard.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace Engine {

/// Turns fingers, the mouse and its wheel into the events of PointerEvent.h. A scene with controls needs one:
/// while none is active and enabled, the UI gets no events, and pointers that were held are let go.
/// For ray casts see `Canvases`.
class EventSystem : public Component {
public:
    /// The first active and enabled one.
    static Ref<EventSystem> current();

    /// Whether the pointer is over a ray-cast target. A finger is judged by the UI as it was before this
    /// frame's events, so a tap that closes a window does not count as a tap on what was behind it.
    static bool IsPointerOverUI(int pointerId = PointerEvent::mouseId);
    /// Whether a pointer that went down on this object is held on it or drags it.
    static bool IsPressed(Ref<GameObject> object);

    /// Passes an event to the matching components of one object, if it is active:
    /// `EventSystem::Send(object, &IPointerDownHandler::OnPointerDown, event)`.
    template <class Handler>
    static void Send(Ref<GameObject> object, void (Handler::*method)(const PointerEvent&),
                     PointerEvent event) {
        for (int i = 0; object && i < object->componentCount(); ++i) {
            const Ref<Component> component = object->GetComponentAt(i);
            if (const Ref<Handler> handler = component.As<Handler>();
                handler && component->isActiveAndEnabled())
                Guarded("a pointer handler", component, [&] { (handler.get()->*method)(event); });
        }
    }

    /// Sends this frame's events. For the host.
    static void Dispatch();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

} // namespace Engine

#pragma once

#include "engine/core/Event.h"
#include "engine/render/camera/Camera.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"
#include "toolkit/ui/input/Touch.h"

#include <vector>

namespace OrvantaTools {

/// The touches that are down, frame by frame. While no finger is, the held mouse button counts as one.
/// When a touch leaves, the whole list is emptied; the others are added afresh in the next frame.
class TouchesManager : public ComponentHasInstance<TouchesManager> {
public:
    Ref<Camera> worldCamera; ///< Gives `Touch::startWorldCoo`. The main camera when absent at the start.
    /// Raised for each new touch, before it is in the list.
    Event<> onInputDown;
    std::vector<Touch> touches;
    bool inputEnabled = true; ///< While false, the list stays empty.

    /// Null when there is no such touch. Like the result of `AddTouch`, it is valid until the list changes.
    Touch* GetTouch(int id);
    /// Throws `NullReferenceError` without a `worldCamera`.
    Touch& AddTouch(int id, Vector2 screenCoo);
    void UpdateTouches();

    static void Describe(TypeBuilder<TouchesManager>& type);

protected:
    void OnStarted() override;
    void OnFrame() override { UpdateTouches(); }

private:
    void Track(int id, Vector2 screenCoo);
};

} // namespace OrvantaTools

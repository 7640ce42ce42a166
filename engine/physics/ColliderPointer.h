#pragma once

namespace Engine {

/// For a component that wants to hear of the primary pointer on its object's collider. It hears while it is
/// active and enabled, before the frame's `OnFrame`, whatever the time scale.
class IColliderPointerHandler {
public:
    /// The pointer went down on the collider. No `OnColliderEntered` comes before this.
    virtual void OnColliderPressed() {}
    /// The held pointer is on the collider and was not in the last frame.
    virtual void OnColliderEntered() {}
    /// The pointer that went down on the collider came up, wherever it is and even if the collider is now
    /// off.
    virtual void OnColliderReleased() {}

protected:
    ~IColliderPointerHandler() = default;
};

namespace ColliderPointer {

/// Sends this frame's events, seen through the main camera. `overUI` hides every collider. For the host.
void Dispatch(bool overUI);

} // namespace ColliderPointer
} // namespace Engine

#pragma once

#include "engine/ui/events/EventSystem.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// A gate for all pointer events of the UI; raw touches are not affected. It switches the event system once a
/// frame, from an object that it makes in the current scene when it is first used.
class UI : public Component {
public:
    static constexpr int FramesDelay = 3;

    /// False while presses are switched off or delayed.
    static bool pressEnabled();
    static void setPressEnabled(bool enabled);
    /// Blocks presses for that many frames.
    static void DelayPressing(int frames);

    static void EnsureInited();
    /// Throws `NullReferenceError` when the scene has no event system.
    static void UpdateEventSystem();

protected:
    void OnCreated() override { instance = this; }
    void OnFrame() override;

private:
    static inline Ref<UI> instance;
    static inline Ref<EventSystem> eventSystem;
};

} // namespace OrvantaTools::UI

#pragma once

#include "toolkit/foundation/scene/ComponentHasInstance.h"

namespace OrvantaTools::DebugTools {

/// The on-screen control that stops and resumes game time, outside release builds.
class PlayPauseView : public ComponentHasInstance<PlayPauseView> {
public:
    Ref<GameObject> parent;      ///< The whole control.
    Ref<GameObject> playParent;  ///< Shown while paused.
    Ref<GameObject> pauseParent; ///< Shown while running.

    /// The developer's stored choice. Changing it shows or hides the control at once.
    static bool ShownInDebug();
    static void setShownInDebug(bool shown);
    static bool shouldBeShown();

    void OnPlayPressed();
    void OnPausePressed();

    static void Describe(TypeBuilder<PlayPauseView>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;
};

} // namespace OrvantaTools::DebugTools

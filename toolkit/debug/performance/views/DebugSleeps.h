#pragma once

#include "toolkit/foundation/scene/ComponentHasInstance.h"

namespace OrvantaTools::DebugTools {

/// Imitates a slow device by blocking in every frame.
class DebugSleeps : public ComponentHasInstance<DebugSleeps> {
public:
    /// The longest sleep of a frame, in milliseconds: more would leave the panel no frame to undo it in.
    static constexpr int sleepMSLimit = 1000;

    /// Milliseconds; 0 or less sleeps nothing, and more than `sleepMSLimit` is kept as that. Setting more
    /// than 0 makes the component when there is none.
    static int sleepMS();
    static void setSleepMS(int milliseconds);

protected:
    void OnFrame() override;
};

} // namespace OrvantaTools::DebugTools

#pragma once

#include "toolkit/foundation/scene/ComponentHasInstance.h"

namespace OrvantaTools::DebugTools {

/// Imitates a slow device by blocking in every frame.
class DebugSleeps : public ComponentHasInstance<DebugSleeps> {
public:
    /// Milliseconds; 0 or less sleeps nothing. Setting more makes the component when there is none.
    static int sleepMS();
    static void setSleepMS(int milliseconds);

protected:
    void OnFrame() override;
};

} // namespace OrvantaTools::DebugTools

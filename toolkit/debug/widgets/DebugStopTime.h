#pragma once

#include "engine/platform/Key.h"
#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::DebugTools {

/// Stops or resumes game time whenever a key is released.
class DebugStopTime : public Component {
public:
    int button = static_cast<int>(Key::Space); ///< The code of a `Key`.

    static void Describe(TypeBuilder<DebugStopTime>& type);

protected:
    void OnFrame() override;
};

} // namespace OrvantaTools::DebugTools

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/Toggle.h"
#include "toolkit/debug/performance/views/TextOrRichText.h"

#include <vector>

namespace OrvantaTools::DebugTools {

/// Measures the frame rate in real time.
class ShowFPS : public Component {
public:
    float updateInterval = 1;    ///< Seconds between two readings.
    float integrationPeriod = 3; ///< A reading covers the newest frames that last this many seconds.
    TextOrRichText text;         ///< May be absent.
    Ref<Toggle> fpsToggle;       ///< May be absent. Otherwise it shows and hides `showFPSParent`.
    Ref<GameObject> showFPSParent;

    int fps() const { return RoundToInt(fpsFloat_); }
    /// 0 before the first reading.
    float fpsFloat() const { return fpsFloat_; }

    static void Describe(TypeBuilder<ShowFPS>& type);

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    std::vector<float> dts; ///< Oldest first.
    double updateTime = 0;
    float fpsFloat_ = 0;
};

} // namespace OrvantaTools::DebugTools

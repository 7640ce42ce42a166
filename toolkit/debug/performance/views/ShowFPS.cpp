/*
 * Records each frame's unscaled duration and, once per interval, averages the newest ones into a
 * frame rate.
 */
#include "toolkit/debug/performance/views/ShowFPS.h"

#include "engine/core/Time.h"
#include "toolkit/debug/widgets/ToggleBind.h"

namespace OrvantaTools::DebugTools {

void ShowFPS::Describe(TypeBuilder<ShowFPS>& type) {
    type.Field("updateInterval", &ShowFPS::updateInterval)
        .Field("integrationPeriod", &ShowFPS::integrationPeriod)
        .Field("text", &ShowFPS::text)
        .Field("fpsToggle", &ShowFPS::fpsToggle)
        .Field("showFPSParent", &ShowFPS::showFPSParent)
        .Property("fps", &ShowFPS::fps);
}

void ShowFPS::OnStarted() {
    if (fpsToggle)
        ToggleBind(
            fpsToggle, [this](bool on) { showFPSParent->SetActive(on); }, this);
}

void ShowFPS::OnFrame() {
    // Every frame is recorded, including those that return early below; older entries are dropped
    // only at a reading.
    dts.push_back(Time::unscaledDeltaTime());
    if (Time::realTime() < updateTime)
        return;
    updateTime = Time::realTime() + updateInterval;

    float sum = 0;
    auto oldest = dts.end();
    // Walks back from the newest frame until the period is covered or the frames run out. With
    // steady frames of 0.02 seconds and a period of 3, about 150 are kept, giving 150 / 3 = 50.
    while (oldest != dts.begin() && sum < integrationPeriod)
        sum += *--oldest;
    dts.erase(dts.begin(), oldest);
    // The test avoids dividing by zero when no time has been summed.
    fpsFloat_ = sum > 0 ? static_cast<float>(dts.size()) / sum : 0;
    if (text)
        text.setText(fmt::format("FPS={}", fps()));
}

} // namespace OrvantaTools::DebugTools

/*
 * Ties two dropdowns to the display's resolution and vertical sync, and applies a frame rate
 * target at start. Each dropdown view fills its options and sets the current choice before it
 * subscribes, so only later changes reach the screen. In both, the option's index carries the
 * meaning: a place in the resolution list, or the sync count itself.
 */
#include "toolkit/debug/performance/views/DisplayViews.h"

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "toolkit/foundation/sequences/Sequence.h"

namespace OrvantaTools::DebugTools {

void ResolutonView::OnChanged(int resolutionInd) {
    Screen::SetResolution(Utils::At(resolutions, resolutionInd), true);
}

void ResolutonView::Describe(TypeBuilder<ResolutonView>& type) {
    type.Field("view", &ResolutonView::view);
}

void ResolutonView::OnCreated() {
    constexpr int count = 8;
    std::vector<std::string> options;
    // The mode and its label are added together, so a dropdown index also finds its mode. Both
    // sides shrink to two thirds in integer arithmetic: 1920 x 1080 is followed by 1280 x 720, 853
    // x 480 and 568 x 320.
    for (DisplayMode mode = Screen::currentResolution(); std::ssize(resolutions) < count;) {
        resolutions.push_back(mode);
        options.push_back(fmt::format("{} x {} @ {}Hz", mode.width, mode.height, mode.refreshRate));
        mode = {mode.width * 2 / 3, mode.height * 2 / 3, mode.refreshRate};
    }
    view->setOptions(std::move(options));
    view->SetValueWithoutNotify(0);
    view->onValueChanged.Subscribe(this, &ResolutonView::OnChanged);
}

void VSyncView::OnChanged(int vSyncCount) {
    Screen::setVSyncCount(vSyncCount);
}

void VSyncView::Describe(TypeBuilder<VSyncView>& type) {
    type.Field("view", &VSyncView::view);
}

void VSyncView::OnCreated() {
    view->setOptions({"Don't VSync", "VSync 1", "VSync 2", "VSync 3", "VSync 4"});
    // The count serves directly as the index, so the options must stay in the order 0 to 4.
    view->SetValueWithoutNotify(Screen::vSyncCount());
    view->onValueChanged.Subscribe(this, &VSyncView::OnChanged);
}

void Describe(TypeBuilder<TargetFrameRateEditorDebug::HowToChangeFPS>& type) {
    using enum TargetFrameRateEditorDebug::HowToChangeFPS;
    type.Value("ApplicationTargetFrameRate", ApplicationTargetFrameRate).Value("Sleep", Sleep);
}

void TargetFrameRateEditorDebug::Describe(TypeBuilder<TargetFrameRateEditorDebug>& type) {
    type.Nested<HowToChangeFPS>()
        .Field("how", &TargetFrameRateEditorDebug::how)
        .Field("targetFrameRate", &TargetFrameRateEditorDebug::targetFrameRate);
}

void TargetFrameRateEditorDebug::OnStarted() {
    if (Platform::current().device().facts.isEditor && how == HowToChangeFPS::ApplicationTargetFrameRate)
        Screen::setTargetFrameRate(targetFrameRate);
}

void TargetFrameRateEditorDebug::OnFrame() {
    if (how == HowToChangeFPS::Sleep)
        UpdateSleep();
}

} // namespace OrvantaTools::DebugTools

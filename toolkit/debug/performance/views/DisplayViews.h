#pragma once

#include "engine/platform/Display.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/Dropdown.h"
#include "toolkit/foundation/Toolkit.h"

#include <vector>

namespace OrvantaTools::DebugTools {

/// Offers the display's resolution and seven ever smaller ones, and applies the chosen one, full screen.
class ResolutonView : public Component {
public:
    Ref<Dropdown> view;

    void OnChanged(int resolutionInd);

    static void Describe(TypeBuilder<ResolutonView>& type);

protected:
    void OnCreated() override;

private:
    std::vector<DisplayMode> resolutions;
};

/// Sets how many refreshes of the display a frame waits for.
class VSyncView : public Component {
public:
    Ref<Dropdown> view;

    void OnChanged(int vSyncCount);

    static void Describe(TypeBuilder<VSyncView>& type);

protected:
    void OnCreated() override;
};

/// Sets the target frame rate at its start, inside the authoring tool only.
class TargetFrameRateEditorDebug : public Component {
public:
    enum class HowToChangeFPS { ApplicationTargetFrameRate, Sleep };
    friend void Describe(TypeBuilder<HowToChangeFPS>& type);

    HowToChangeFPS how = HowToChangeFPS::ApplicationTargetFrameRate;
    int targetFrameRate = 30;

    /// The `Sleep` way, run every frame while it is chosen. It holds no frame rate on any platform of
    /// ours, so it does nothing.
    void UpdateSleep() {}

    static void Describe(TypeBuilder<TargetFrameRateEditorDebug>& type);

protected:
    void OnStarted() override;
    void OnFrame() override;
};

} // namespace OrvantaTools::DebugTools

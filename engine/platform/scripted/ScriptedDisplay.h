/*
 * Lets a test choose the size, safe area, orientation and mode that its callers see. The setters
 * and `SetMode` write private fields that the getters read back, so a change shows at the next
 * query. Size and mode share one field, which keeps them in agreement.
 */
#pragma once

#include "engine/platform/Display.h"

#include <optional>

namespace Engine {

/// A screen of any shape: 540 by 960 at 60 Hz to begin with, and not drawn to.
class ScriptedDisplay final : public Display {
public:
    // Keeps the refresh rate: 960 by 540 set on the initial mode gives 960 by 540 at 60 Hz.
    void setSize(Vector2Int size) { mode_ = {size.x, size.y, mode_.refreshRate}; }
    void setSafeArea(Rect area) { safeArea_ = area; }
    void setOrientation(ScreenOrientation orientation) { orientation_ = orientation; }
    /// Whether frames are drawn, with real GL on the `OffscreenContext`.
    void setDrawing(bool drawing) { drawing_ = drawing; }

    Vector2Int size() const override { return {mode_.width, mode_.height}; }
    // Until a test sets an area, the base class answers at each call; the orientation works the
    // same way.
    Rect safeArea() const override { return safeArea_.value_or(Display::safeArea()); }
    ScreenOrientation orientation() const override { return orientation_.value_or(Display::orientation()); }
    DisplayMode mode() const override { return mode_; }
    std::vector<DisplayMode> modes() const override { return supportedModes; }
    bool fullScreen() const override { return fullScreen_; }
    void SetMode(DisplayMode mode, bool fullScreen) override;
    int vSyncCount() const override { return vSyncCount_; }
    void setVSyncCount(int count) override { vSyncCount_ = count; }
    GraphicsContext* graphics() override;

    std::vector<DisplayMode> supportedModes{{540, 960, 60}, {1080, 1920, 60}};

private:
    DisplayMode mode_{540, 960, 60};
    std::optional<Rect> safeArea_;
    std::optional<ScreenOrientation> orientation_;
    int vSyncCount_ = 0;
    bool fullScreen_ = false;
    bool drawing_ = false;
};

} // namespace Engine

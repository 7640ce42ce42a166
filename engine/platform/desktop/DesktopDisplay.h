#pragma once

#include "engine/platform/Display.h"
#include "engine/platform/desktop/Sdl.h"

namespace Engine {

/// The game's window: resizable, and drawn in the screen's own pixels however dense they are.
class DesktopDisplay final : public Display, GraphicsContext {
public:
    /// Opens at `size`, or smaller in the same shape on a lower screen. Throws `NoGraphicsError`.
    DesktopDisplay(const std::string& title, Vector2Int size);

    Vector2Int size() const override;
    DisplayMode mode() const override;
    std::vector<DisplayMode> modes() const override;
    bool fullScreen() const override;
    void SetMode(DisplayMode mode, bool fullScreen) override;
    int vSyncCount() const override { return vSyncCount_; }
    void setVSyncCount(int count) override;
    GraphicsContext* graphics() override { return this; }

    /// The screen point in the middle of the window's point (x, y), which counts from the top-left corner.
    Vector2 ToScreenPoint(int x, int y) const;
    void RequestRepaint() { repaint_ = true; }

private:
    void MakeCurrent() override { window_.MakeCurrent(); }
    void Present() override;
    bool TakeRepaintRequest() override;
    std::string name() const override { return window_.version(); }
    int displayIndex() const;

    SdlVideo video_;
    GlWindow window_;
    int vSyncCount_ = 0;
    bool repaint_ = true;
};

} // namespace Engine

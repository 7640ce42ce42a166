#pragma once

#include "engine/core/Geometry.h"
#include "engine/platform/GraphicsContext.h"

#include <vector>

namespace Engine {

enum class ScreenOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0; ///< Hertz.

    bool operator==(const DisplayMode&) const = default;
};

/// The screen as a platform provides it. Game code uses `Screen`, which says what these mean.
class Display {
public:
    virtual ~Display() = default;

    virtual Vector2Int size() const = 0;
    /// The whole screen, unless the platform knows better.
    virtual Rect safeArea() const { return Rect::Between({}, size()); }
    /// By the screen's shape, unless the platform knows better.
    virtual ScreenOrientation orientation() const {
        return size().x > size().y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }

    virtual DisplayMode mode() const = 0;
    virtual std::vector<DisplayMode> modes() const = 0;
    virtual bool fullScreen() const = 0;
    virtual void SetMode(DisplayMode mode, bool fullScreen) = 0;
    virtual int vSyncCount() const = 0;
    virtual void setVSyncCount(int count) = 0;

    /// Where frames are drawn; null while nothing is to be drawn.
    virtual GraphicsContext* graphics() = 0;
};

} // namespace Engine

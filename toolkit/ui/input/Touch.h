#pragma once

#include "engine/core/Math.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

/// One touch that `TouchesManager` tracks. Screen points are pixels.
class Touch {
public:
    static constexpr int mouseId = -1;

    Touch(int id, Vector2 screenCoo, Vector3 startWorldCoo)
        : id(id), startWorldCoo(startWorldCoo), startScreenCoo(screenCoo), currScreenCoo_(screenCoo) {}

    int id; ///< The finger's, or `mouseId`.
    Vector3 startWorldCoo;
    Vector2 startScreenCoo;
    bool exists = false; ///< The manager's note that the touch was reported in this update.

    Vector2 currScreenCoo() const { return currScreenCoo_; }
    /// The movement since the last frame; zero in the touch's first.
    Vector2 deltaScreenCoo() const { return deltaScreenCoo_; }
    void ChangeCurrScreenCoo(Vector2 screenCoo) {
        deltaScreenCoo_ = screenCoo - currScreenCoo_;
        currScreenCoo_ = screenCoo;
    }

private:
    Vector2 currScreenCoo_;
    Vector2 deltaScreenCoo_;
};

} // namespace OrvantaTools

#pragma once

#include "engine/core/Task.h"
#include "game/Game.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"
#include "toolkit/ui/input/Touch.h"

#include <optional>

namespace HcUtils {

/// Tells the direction of swipes. Each touch yields at most one, in the first frame in which it moves fast
/// enough.
class InputProcessor : public ComponentHasInstance<InputProcessor> {
public:
    enum class SwipeType { None, Up, Down, Right, Left };
    friend void Describe(TypeBuilder<SwipeType>& type);

    SwipeType lastSwipe = SwipeType::None; ///< Stays until a wait takes it or another swipe replaces it.
    float minDistance = 10;                ///< The pixels that a touch must exceed within one frame.

    /// The mouse, or else the first finger.
    static std::optional<Touch> GetActiveTouch();
    /// `GetActiveTouch`, as of the last frame.
    const std::optional<Touch>& ActiveTouch() const { return activeTouch_; }
    /// Where that touch is, from the middle of the screen, in screen sizes; zero without one.
    Vector2 GetScreenCenterOffset() const;

    /// `None` for a diagonal that is neither steep nor flat.
    static SwipeType SwipeProcessing(Vector2 delta);

    // Both reset `lastSwipe` when they complete, and fail when the component is destroyed first.
    Task<> AwaitSwipe(SwipeType swipe);
    Task<> AwaitNoTouch();

    static void Describe(TypeBuilder<InputProcessor>& type);

protected:
    void OnFrame() override;

private:
    std::optional<Touch> usedTouch;
    std::optional<Touch> activeTouch_;
};

} // namespace HcUtils

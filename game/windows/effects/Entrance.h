#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Marlox {

/// How a piece of a screen comes in, each time it becomes active: it springs to scale 1 and, when it has a
/// `CanvasGroup`, fades in. It follows real time, so it plays during a pause too.
class Entrance : public Component {
public:
    float startScale = 0.6f;
    float duration = 0.3f;
    /// Activated as the piece comes in; for bursts that have switched themselves off since the last time.
    std::vector<Ref<GameObject>> effects;

    static void Describe(TypeBuilder<Entrance>& type);

protected:
    void OnActivated() override;
    void OnDeactivated() override { tween_.Kill(); }

private:
    void Pose(float progress);

    Tween tween_;
};

} // namespace Marlox

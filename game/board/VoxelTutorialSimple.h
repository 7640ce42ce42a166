#pragma once

#include "game/board/FingerGuide.h"

namespace Marlox {

/// The drag demonstration: a finger slides through three points, over and over, until it is stopped.
class VoxelTutorialSimple : public FingerGuide {
public:
    static Ref<VoxelTutorialSimple> instance() { return instance_; }

    std::vector<Ref<Transform>> points;
    float moveDurtation = 0.5f;

    bool started() const { return isStarted; }
    /// Begins the demonstration after a second of real time.
    void BeginTutorial();
    void BeginMove();
    /// Fades the finger out. Does nothing unless the demonstration was begun.
    void StopTutorial();

    static void Describe(TypeBuilder<VoxelTutorialSimple>& type);

protected:
    void OnCreated() override { instance_ = this; }

private:
    static inline Ref<VoxelTutorialSimple> instance_;
    Tween delayTween;
    bool isStarted = false;
};

} // namespace Marlox

/*
 * Plays an endless press, slide and lift of the finger along three points. BeginTutorial waits a
 * second before BeginMove builds the looping sequence, and StopTutorial ends whichever of the two
 * is pending or running.
 */
#include "game/board/VoxelTutorialSimple.h"

#include "engine/tween/Tweens.h"

namespace Marlox {
namespace {
/// How long the finger holds still after pressing and after lifting.
constexpr float holdSeconds = 0.3f;
} // namespace

void VoxelTutorialSimple::BeginTutorial() {
    isStarted = true;
    // A second call restarts the wait instead of leaving two delayed starts behind.
    delayTween.Kill();
    delayTween = Tweens::DelayedCall(this, 1, [this] { BeginMove(); });
}

void VoxelTutorialSimple::BeginMove() {
    // The points are read at every step, so that the finger keeps to them when the window changes its size.
    const auto slideTo = [this](std::size_t point) {
        // Each slide covers one leg, from the point before to `point`. At the default 0.5 seconds
        // a leg, both take one second.
        return Tweens::Progress(finger, moveDurtation, [this, point](float t) {
            finger->transform()->setPosition(
                Lerp(points.at(point - 1)->position(), points.at(point)->position(), t));
        });
    };
    // `points` needs at least three entries, since `at` throws on a missing one.
    finger->transform()->setPosition(points.at(0)->position());
    BeginAnimation()
        .AppendInterval(appearDelay)
        .Append(Tweens::Fade(fingerImage, 1, appearDurtation))
        .AppendCallback([this] { ShowPressed(true); })
        .AppendInterval(holdSeconds)
        .Append(slideTo(1))
        .Append(slideTo(2))
        .AppendCallback([this] { ShowPressed(false); })
        .AppendInterval(holdSeconds)
        .Append(Tweens::Fade(fingerImage, 0, appearDurtation))
        .AppendInterval(appearDelay * 0.5f)
        .SetLoops(Tween::endless);
}

void VoxelTutorialSimple::StopTutorial() {
    // Clearing the flag here makes repeated stops harmless, so a level's end can call this whether
    // or not the demonstration ran.
    if (!std::exchange(isStarted, false))
        return;
    // Both are killed before the fades, or the loop would go on changing the finger's alpha
    // against them.
    delayTween.Kill();
    sequence.Kill();
    Tweens::Fade(fingerImage, 0, appearDurtation);
    Tweens::Fade(fingerClickImage, 0, appearDurtation);
}

void VoxelTutorialSimple::Describe(TypeBuilder<VoxelTutorialSimple>& type) {
    type.Base<FingerGuide>()
        .Field("points", &VoxelTutorialSimple::points)
        .Field("moveDurtation", &VoxelTutorialSimple::moveDurtation)
        .Property("isStarted", &VoxelTutorialSimple::started);
}

} // namespace Marlox

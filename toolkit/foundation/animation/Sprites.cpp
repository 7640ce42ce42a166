/*
 * Turns elapsed time or a progress into a frame index and shows that frame on an image or a
 * renderer. Loops go through `LoopFrame`. Icons go through `FindIcoFrame`, whose phase and index
 * the callers map onto one joint list or onto three. The time of an icon's last change belongs to
 * the caller, so nothing is remembered here between calls.
 */
#include "toolkit/foundation/animation/Sprites.h"

#include "engine/core/Time.h"
#include "toolkit/foundation/math/NumberMath.h"
#include "toolkit/foundation/sequences/Sequence.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace OrvantaTools::Sprites {
namespace {

float FramesSince(double time) {
    // Subtracts in double precision and narrows only the difference, which keeps frames exact late
    // in a long run.
    return static_cast<float>(Time::time() - time) * FPS;
}

/// Negative before the start, and for an empty list.
int LoopFrame(double startTime, int count, float speed = 1) {
    // Half a second into a loop of 8 frames at speed 1, 15 % 8 gives frame 7. The count is tested
    // first because a remainder by zero is undefined.
    return count > 0 ? Utils::RoundToInt(FramesSince(startTime) * speed) % count : -1;
}

/// Frame arithmetic is done in 64 bits, so that absurd arguments give a frame outside every list.
int Narrow(std::int64_t frame) {
    return SaturatingCast(static_cast<double>(frame));
}

// The phases' values 0, 1 and 2 index `starts` and `lists` below, so their order must match those
// arrays.
struct IcoFrame {
    enum Phase { Appear, Loop, Disappear } phase;
    int ind; ///< Within the phase.
};

std::optional<IcoFrame> FindIcoFrame(bool shown, double changeTime, int appearCount, int loopCount,
                                     float waitSeconds, int disappearCount) {
    const float frames = FramesSince(changeTime);
    // An infinite change time gives no frame, even for a shown icon. Cast directly, positive
    // infinity would pass for a change long ago.
    const int frame = std::isinf(frames) ? -1 : SaturatingCast(frames);
    if (frame < 0 || (!shown && frame >= disappearCount))
        return std::nullopt;
    if (!shown || frame < appearCount)
        return IcoFrame{shown ? IcoFrame::Appear : IcoFrame::Disappear, frame};
    // Each round is the wait followed by the loop. With 5 appearing frames, 10 looped ones and a
    // wait of 1 second, the period is 40: frame 40 is 35 into the round and shows loop frame 5.
    const std::int64_t wait = Utils::RoundToInt(waitSeconds * FPS);
    const std::int64_t period = wait + loopCount;
    const std::int64_t looped = std::int64_t{frame} - appearCount;
    // During the wait the difference is negative, so the first loop frame is held. A period of
    // zero skips the remainder, which would divide by zero.
    return IcoFrame{IcoFrame::Loop,
                    Narrow(std::max<std::int64_t>((period == 0 ? looped : looped % period) - wait, 0))};
}

} // namespace

int AnimInd(float progress, int spritesCount, bool reverse) {
    // For 5 sprites at 0.8, 4 * 0.8 = 3.2 gives frame 3, or frame 1 in reverse.
    return AnimInd(Utils::RoundToInt((static_cast<float>(spritesCount) - 1) * progress), spritesCount,
                   reverse);
}

int AnimInd(int ind, int spritesCount, bool reverse) {
    return reverse ? Narrow(std::int64_t{spritesCount} - 1 - ind) : ind;
}

int AnimInd(float progress, int startFrame, int endFrame, bool reverse) {
    const std::int64_t start = startFrame;
    // Frames 10 to 14 count as 5, so 0.8 gives 13, or 11 in reverse.
    return Narrow(start + AnimInd(progress, Narrow(endFrame - start + 1), reverse));
}

void ShowAnimProcess(const ImgAndShadow& target, const ShadowedPictures& sprites, double startTime,
                     float speed) {
    target.Show(Utils::At(sprites, LoopFrame(startTime, Utils::CountOf(sprites), speed)));
}

void ShowAnimProcess(Ref<Image> image, const Pictures& sprites, double startTime) {
    if (image)
        image->setSprite(Utils::At(sprites, LoopFrame(startTime, Utils::CountOf(sprites))));
}

void ShowAnimProcess(Ref<SpriteRenderer> renderer, const Pictures& sprites, double startTime) {
    if (const int ind = LoopFrame(startTime, Utils::CountOf(sprites));
        renderer && Utils::IndIsValid(sprites, ind))
        renderer->sprite = sprites[ind];
}

int GetAnimatedIcoSpriteInd(bool shown, double lastShownChangeTime, int appearStartFrame,
                            int appearFramesCount, int loopStartFrame, int loopFramesCount,
                            float loopWaitingDuration, int disappearStartFrame, int disappearFramesCount) {
    const std::int64_t starts[] = {appearStartFrame, loopStartFrame, disappearStartFrame};
    const auto frame = FindIcoFrame(shown, lastShownChangeTime, appearFramesCount, loopFramesCount,
                                    loopWaitingDuration, disappearFramesCount);
    return frame ? Narrow(starts[frame->phase] + frame->ind) : -1;
}

int GetAnimatedIcoSpriteInd(bool shown, double lastShownChangeTime, int appearFramesCount,
                            int loopFramesCount, float loopWaitingDuration, int disappearFramesCount) {
    // The phases lie back to back: with 5 appearing and 10 looped frames, the loop starts at 5 and
    // the disappearance at 15.
    return GetAnimatedIcoSpriteInd(
        shown, lastShownChangeTime, 0, appearFramesCount, appearFramesCount, loopFramesCount,
        loopWaitingDuration, Narrow(std::int64_t{appearFramesCount} + loopFramesCount), disappearFramesCount);
}

void ShowAnimatedIco(Ref<Image> image, const Pictures& pictures, bool shown, double lastShownChangeTime,
                     int appearFramesCount, int loopFramesCount, float loopWaitingDuration,
                     int disappearFramesCount) {
    const int ind = GetAnimatedIcoSpriteInd(shown, lastShownChangeTime, appearFramesCount, loopFramesCount,
                                            loopWaitingDuration, disappearFramesCount);
    image->gameObject()->SetActive(ind != -1);
    if (ind != -1)
        image->setSprite(Utils::At(pictures, ind));
}

void ShowAnimatedIco(Ref<Image> image, Ref<GameObject> parent, bool shown, bool& prevShown,
                     double& lastShownChangeTime, float loopWaitingDuration, const Pictures& appearPics,
                     const Pictures& loopPics, const Pictures& disappearPics) {
    // `exchange` stores the new state and returns the old one, so the clock restarts only on a
    // change.
    if (std::exchange(prevShown, shown) != shown)
        lastShownChangeTime = Time::time();
    const Pictures* const lists[] = {&appearPics, &loopPics, &disappearPics};
    const auto frame =
        FindIcoFrame(shown, lastShownChangeTime, Utils::CountOf(appearPics), Utils::CountOf(loopPics),
                     loopWaitingDuration, Utils::CountOf(disappearPics));
    parent->SetActive(frame.has_value());
    if (frame)
        image->setSprite(Utils::At(*lists[frame->phase], frame->ind));
}

} // namespace OrvantaTools::Sprites

/*
 * Creates processes whose duration fits a number of frames, and shows the picture that matches a
 * process's progress. Without a storyboard the progress spans the picture list directly. With one,
 * it selects a storyboard entry, and that entry is the index into the pictures.
 */
#include "toolkit/ECSGame/time/ProcessSprites.h"

#include "toolkit/foundation/sequences/Sequence.h"

namespace OrvantaTools::Sprites {

using ECSGame::AnimationStoryboard;
using ECSGame::DurableProcess;

namespace {

// Needs a non-empty list, which the callers check, since it must return a reference to some frame.
template <class Frame>
const Frame& FrameOf(const std::vector<Frame>& frames, const DurableProcess& process, bool reverse) {
    return Utils::At(frames, AnimInd(process.progress(), Utils::CountOf(frames), reverse));
}

} // namespace

DurableProcess CreateAnimProcess(int framesCount, float speed) {
    // The duration is the one for speed 1, and the speed is kept apart from it. At speed 2, 30
    // frames still get a duration of 30 / FPS but finish in half that time.
    DurableProcess process = DurableProcess::Create(static_cast<float>(framesCount) / FPS);
    process.setSpeed(speed);
    return process;
}

DurableProcess CreateAnimProcess(const ShadowedPictures& sprites, float speed) {
    return CreateAnimProcess(Utils::CountOf(sprites), speed);
}

DurableProcess CreateAnimProcess(const AnimationStoryboard& storyboard, float speed) {
    // Counts the expanded frames, repeats included, not the pictures. This also expands the
    // storyboard, so its items must be complete by now.
    return CreateAnimProcess(storyboard.framesCount(), speed);
}

void ShowAnimProcess(const ImgAndShadow& target, const ShadowedPictures& sprites,
                     const DurableProcess& process, bool reverse) {
    // An empty list leaves the target's current picture in place.
    if (!sprites.empty())
        target.Show(FrameOf(sprites, process, reverse));
}

void ShowAnimProcess(Ref<Image> image, const Pictures& sprites, const DurableProcess& process, bool reverse) {
    if (!sprites.empty())
        image->setSprite(FrameOf(sprites, process, reverse));
}

void ShowAnimProcess(Ref<SpriteRenderer> renderer, const Pictures& sprites, const DurableProcess& process,
                     bool reverse) {
    if (!sprites.empty())
        renderer->sprite = FrameOf(sprites, process, reverse);
}

int ShowAnimProcess(const ImgAndShadow& target, const ShadowedPictures& sprites,
                    const DurableProcess& process, const AnimationStoryboard& storyboard, bool reverse) {
    // There is no check for emptiness here: the storyboard must have frames, and each of its
    // numbers must be a valid index into the pictures. For a storyboard from 4 down to 2, progress
    // 0 shows and returns picture 4, not position 0.
    const int ind = storyboard.GetFrame(process.progress(), reverse);
    target.Show(Utils::At(sprites, ind));
    return ind;
}

int ShowAnimProcess(Ref<Image> image, const Pictures& sprites, const DurableProcess& process,
                    const AnimationStoryboard& storyboard, bool reverse) {
    const int ind = storyboard.GetFrame(process.progress(), reverse);
    image->setSprite(Utils::At(sprites, ind));
    return ind;
}

} // namespace OrvantaTools::Sprites

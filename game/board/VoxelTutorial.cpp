/*
 * Walks the player through the misplaced cubes with a two-tap exchange for each round.
 * BeginTutorial takes the list once and starts the first round after a delay. From there the taps
 * drive the guide: Guide subscribes to a cube's release event, and the handler calls Release
 * before it guides the next cube. One set of tweens and one saved position serve both steps, so
 * only one cube may be guided at a time.
 */
#include "game/board/VoxelTutorial.h"

#include "engine/tween/Tweens.h"
#include "game/board/VoxelModel.h"

namespace Marlox {

void VoxelTutorial::BeginTutorial() {
    // The list is a snapshot. Cubes that fall into place later stay in it, and `activeVoxel`
    // indexes it for the whole guide.
    voxels = VoxelModel::instance()->GetUnproperlyVoxels();
    repeatTween = Tweens::DelayedCall(this, appearDelay * 0.7f, [this] { ShowActiveVoxelTutorial(); });
}

// The bound check covers an empty list too: with no misplaced cube the guide stops at its first
// tap.
Ref<Voxel> VoxelTutorial::firstOfPair() const {
    return activeVoxel < std::ssize(voxels) ? voxels[activeVoxel] : nullptr;
}

// By position, the partner is the cube whose logical cell is the first one's starting cell, and
// `onlyMisplaced` plays no part. By colour, several cubes can match and the first in the list
// wins; `onlyMisplaced` then skips those that already stand properly.
Ref<Voxel> VoxelTutorial::FindPartner(Ref<Voxel> first, bool onlyMisplaced) const {
    const auto partner = std::ranges::find_if(voxels, [&](Ref<Voxel> other) {
        if (!first || !other)
            return false;
        if (!isColorCompare)
            return other->position == first->startPos;
        return SameColor(other->colorUnderVoxel, first->color) &&
               !(onlyMisplaced && other->IsProperlyPosition());
    });
    return partner == voxels.end() ? nullptr : *partner;
}

void VoxelTutorial::ShowActiveVoxelTutorial() {
    const Ref<Voxel> first = firstOfPair();
    if (!TapOn(first))
        return;
    first->canBeUnselect = false;
    Guide(first, &VoxelTutorial::FirstVoxelClicked);
    RepeatShowFirstStep();
}

void VoxelTutorial::FirstVoxelClicked(Ref<Voxel> voxel) {
    // Release has to come before Guide: it puts back the depth saved in `_startVoxelPos`, which
    // guiding the partner overwrites.
    Release(voxel);
    const Ref<Voxel> partner = FindPartner(voxel, true);
    if (!partner)
        return;
    Guide(partner, &VoxelTutorial::SecondVoxelClicked);
    // The partner bobs and takes taps at once, while the finger follows after `appearDelay`. A tap
    // before that kills this call through HideFinger, so the finger does not appear for a finished
    // step.
    fingerTween = Tweens::DelayedCall(this, appearDelay, [this, partner] {
        if (TapOn(partner))
            RepeatShowSecondStep();
    });
}

void VoxelTutorial::SecondVoxelClicked(Ref<Voxel> voxel) {
    Release(voxel);
    // There is one round for every two cubes in the list. With five cubes the limit is 5 / 2 = 2,
    // so rounds 0 and 1 run and the guide then ends.
    if (++activeVoxel < std::ssize(voxels) / 2)
        secondClickTween = Tweens::DelayedCall(this, secondStepDelay, [this] { ShowActiveVoxelTutorial(); });
}

void VoxelTutorial::Guide(Ref<Voxel> voxel, void (VoxelTutorial::*onTapped)(Ref<Voxel>)) {
    voxel->onReleased.Subscribe(this, onTapped);
    voxel->SetFixed(false);
    JumpVoxel(voxel);
}

// Undoes Guide and silences the finger. Killing the repeat matters as much as hiding it, or the
// finger would return to a cube that was already tapped.
void VoxelTutorial::Release(Ref<Voxel> voxel) {
    voxel->onReleased.Unsubscribe(this);
    voxel->SetFixed(true);
    RestJump(voxel);
    sequence.Kill();
    repeatTween.Kill();
    HideFinger();
}

bool VoxelTutorial::TapOn(Ref<Voxel> voxel) {
    if (voxel)
        ShowNormalFinger(camera->WorldToScreenPoint(voxel->transform()->position() + 0.5f));
    return static_cast<bool>(voxel);
}

// With the default delays a tap lasts 1 + 0.5 + 0.5 = 2 seconds plus two fades. `repeatDelay`
// counts from the start of the tap, so it should stay longer than that sum.
void VoxelTutorial::ShowNormalFinger(Vector2 screenPoint) {
    finger->transform()->setPosition({screenPoint, 0});
    BeginAnimation()
        .Append(Tweens::Fade(fingerImage, 1, appearDurtation))
        .AppendInterval(clickDelay)
        .AppendCallback([this] { ShowPressed(true); })
        .AppendInterval(clickUpDelay)
        .AppendCallback([this] { ShowPressed(false); })
        .AppendInterval(disappearDelay)
        .Append(Tweens::Fade(fingerImage, 0, appearDurtation));
}

void VoxelTutorial::RepeatShowFirstStep() {
    repeatTween = Tweens::DelayedCall(this, repeatDelay, [this] {
        if (TapOn(firstOfPair()))
            RepeatShowFirstStep();
    });
}

void VoxelTutorial::RepeatShowSecondStep() {
    // The partner is looked up again at each repeat, this time allowing cubes that stand properly.
    // The chain ends by itself when none is found.
    repeatTween = Tweens::DelayedCall(this, repeatDelay, [this] {
        if (TapOn(FindPartner(firstOfPair(), false)))
            RepeatShowSecondStep();
    });
}

void VoxelTutorial::JumpVoxel(Ref<Voxel> voxel) {
    _startVoxelPos = voxel->transform()->localPosition();
    // The cube swings between its own depth and 0.4 less, 0.3 seconds each way. The loop has no
    // end of its own; RestJump must kill it.
    activeVoxelTween = Tweens::LocalMoveZ(voxel->transform(), _startVoxelPos.z - 0.4f, 0.3f)
                           .SetLoops(Tween::endless, LoopType::Yoyo);
}

void VoxelTutorial::RestJump(Ref<Voxel> voxel) {
    activeVoxelTween.Kill();
    // Only the depth bobbed. The cube may have been shuffled or dragged to another cell meanwhile.
    voxel->transform()->setLocalPosition({Vector2(voxel->transform()->localPosition()), _startVoxelPos.z});
}

void VoxelTutorial::HideFinger() {
    fingerTween.Kill();
    // The sequence may have been cut in the middle of a fade, so the alpha is set to 0 by hand.
    fingerImage->setColor(fingerImage->color().WithAlpha(0));
    fingerImage->gameObject()->SetActive(false);
    fingerClickImage->gameObject()->SetActive(false);
}

void VoxelTutorial::Describe(TypeBuilder<VoxelTutorial>& type) {
    type.Base<FingerGuide>()
        .Field("isColorCompare", &VoxelTutorial::isColorCompare)
        .Field("clickDelay", &VoxelTutorial::clickDelay)
        .Field("clickUpDelay", &VoxelTutorial::clickUpDelay)
        .Field("disappearDelay", &VoxelTutorial::disappearDelay)
        .Field("disappearDurtation", &VoxelTutorial::disappearDurtation)
        .Field("secondStepDelay", &VoxelTutorial::secondStepDelay)
        .Field("repeatDelay", &VoxelTutorial::repeatDelay);
}

} // namespace Marlox

#pragma once

#include "game/board/FingerGuide.h"
#include "game/board/Voxel.h"

namespace Marlox {

/// The two-tap guide. It goes through the misplaced cubes in pairs: first a cube bobs under a tapping finger
/// until it is tapped, then the cube that stands in its place. A guided cube is movable while it bobs and
/// fixed afterwards. The guide ends early when its cubes are gone or one has no partner.
class VoxelTutorial : public FingerGuide {
public:
    static Ref<VoxelTutorial> instance() { return instance_; }

    bool isColorCompare = false; ///< The partner is a cube on a cell of the first one's colour.
    float clickDelay = 1;
    float clickUpDelay = 0.5f;
    float disappearDelay = 0.5f;
    float disappearDurtation = 0.5f;
    float secondStepDelay = 0.5f;
    float repeatDelay = 3;

    void BeginTutorial();
    void ShowActiveVoxelTutorial();
    void FirstVoxelClicked(Ref<Voxel> voxel);
    void SecondVoxelClicked(Ref<Voxel> voxel);
    /// One tap of the finger.
    void ShowNormalFinger(Vector2 screenPoint);
    /// Tap again after `repeatDelay`, and so on.
    void RepeatShowFirstStep();
    void RepeatShowSecondStep();
    void JumpVoxel(Ref<Voxel> voxel);
    void RestJump(Ref<Voxel> voxel);
    void HideFinger();

    static void Describe(TypeBuilder<VoxelTutorial>& type);

protected:
    void OnCreated() override { instance_ = this; }

private:
    /// Empty when there is none.
    Ref<Voxel> firstOfPair() const;
    Ref<Voxel> FindPartner(Ref<Voxel> first, bool onlyMisplaced) const;
    void Guide(Ref<Voxel> voxel, void (VoxelTutorial::*onTapped)(Ref<Voxel>));
    void Release(Ref<Voxel> voxel);
    /// False when the cube is gone.
    bool TapOn(Ref<Voxel> voxel);

    static inline Ref<VoxelTutorial> instance_;
    std::vector<Ref<Voxel>> voxels; ///< Those that were misplaced when the guide began.
    int activeVoxel = 0;
    Tween repeatTween;
    Tween fingerTween;
    Tween secondClickTween;
    Tween activeVoxelTween;
    Vector3 _startVoxelPos;
};

} // namespace Marlox

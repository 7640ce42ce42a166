#pragma once

#include "game/board/Voxel.h"

#include <vector>

namespace Marlox {

class VoxelModel;

/// One depth layer of a picture, and the place where play happens. A press picks a cube, the walker. Dragging
/// builds a path from it along rows and columns, and the walker trades places with each cube on the path in
/// turn: the swap chain. Every rule reads logical cells, which run ahead of what is seen.
class VoxelModelLayer : public Component {
public:
    std::vector<Ref<Voxel>> voxels;
    std::vector<Ref<Voxel>> randomVoxels;
    int index = 0;
    /// Called once, when every cube is properly placed. From then on the layer ignores the pointer.
    std::function<void()> OnComplete;

    /// Names and initialises the cubes and, when they are to be shuffled, shows the finished picture.
    void Init();

    bool visible() const { return visible_; }
    bool completed() const { return completed_; }
    /// Whether a press would start a gesture now.
    bool takesPresses() const { return canBeSwap && !completed_ && !isVoxelsSwithStarted; }
    /// Whether every cube rests on its logical cell.
    bool atRest() const;
    const std::vector<Ref<Voxel>>& GetVoxels() const { return voxels; }
    /// The cube with this logical cell, if any.
    Ref<Voxel> FindVoxelByPos(Vector3Int cell) const;

    // The gesture
    void VoxelMouseDown(Ref<Voxel> voxel);
    /// Extends the path to this cube, or takes it back to it. Cells that a quick finger skipped are filled
    /// in. A gap, a fixed cube, a moving one and one that is on the path already end the extension.
    void VoxelMouseEnter(Ref<Voxel> voxel);
    void VoxelMouseUp(Ref<Voxel>) { mouseWasUp = true; }
    void MouseUp();

    // The swap chain
    void SwitchVoxels2();
    void VoxelSwitchCallback(Ref<Voxel> voxel);
    /// Exchanges the logical cells and, in colour mode, the colours under the cubes.
    void SwapVoxelsPosition(Ref<Voxel> from, Ref<Voxel> to);
    static void SwapVoxelsColors(Ref<Voxel> from, Ref<Voxel> to);
    void CheckForComplete();
    /// Switches every collider off for good.
    void Disable();

    /// Scrambles up to `randomCount` movable cubes, or pairs of them, at once.
    void RandomizeVoxels(bool randomizeByPair, int randomCount);
    /// Sends the cubes to their starting cells row by row, refusing presses meanwhile.
    void BeginShuffle();
    /// Puts the cubes on their starting cells at once and takes presses.
    void SkipShuffle();
    void BeginHighlight();
    void BlinkVoxels();
    /// The pulse of a finished layer.
    void DoScale(std::function<void()> callback);
    void Show(bool forced);
    void Hide();
    void UpdateVoxelsColor();
    void SetVoxelsMaterial(Ref<Material> material);

    // Authoring
    /// Moves the cubes under this layer, keeping their places in the world.
    void SetVoxels(std::vector<Ref<Voxel>> cubes);
    void SetIndex(int value) { index = value; }
    /// Restores the finished picture.
    void ResetToOriginPosition();
    /// Exchanges `randomVoxels` in random pairs.
    void RandomizeSelectedVoxels();
    void Unselect();

    static void Describe(TypeBuilder<VoxelModelLayer>& type);

protected:
    void OnCreated() override;

private:
    void OnFrame() override;

    void BindPress(Voxel& voxel);
    Ref<Voxel> lastVoxelForSwap() const { return swapOrder.back(); }
    bool IsOnPath(Ref<Voxel> voxel) const;
    void Extend(Ref<Voxel> voxel);
    void Retract();
    void TakeStep();
    void SetDown(Voxel& walker);
    /// Exchanges two cubes' places and logical cells, with no animation.
    void Exchange(Ref<Voxel> a, Ref<Voxel> b);
    void ScrambleByPair(std::vector<Ref<Voxel>> movable, int count);
    void ScrambleByColor(const std::vector<Ref<Voxel>>& movable, int count);

    Ref<Voxel> selectedVoxel;
    bool isVoxelsSwithStarted = false; ///< A chain is running.
    /// The drag path: the walker, then the cubes that it has yet to trade places with.
    std::vector<Ref<Voxel>> swapOrder;
    bool swapStarted = false;    ///< A gesture is in progress.
    bool swapWasStarted = false; ///< This gesture has started a step.
    bool mouseWasUp = false;
    Ref<VoxelModel> parentModel;
    bool canBeSwap = true;
    bool visible_ = true;
    bool completed_ = false;
};

} // namespace Marlox

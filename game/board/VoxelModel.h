#pragma once

#include "engine/render/renderers/LineRenderer.h"
#include "game/board/VoxelModelLayer.h"

namespace Marlox {

/// The picture of one level. It leads from layer to layer, gives the hints, reports the win to the core
/// manager, and turns when the player drags on empty space. Its timers and tweens end with it.
class VoxelModel : public Component {
public:
    /// The model that was created last.
    static Ref<VoxelModel> instance() { return instance_; }

    std::vector<Ref<VoxelModelLayer>> voxelLayers; ///< In play order.
    bool canRotate = true;
    float rotationSpeed = 0.1f; ///< Degrees a pixel.
    Vector2 rotationLimitX{-15, 35};
    Vector2 rotationLimitY{-15, 35};
    Vector3Int modelSize; ///< The extent in cells, which all layers share.
    float clickThreshold = 3;
    Ref<Material> defaultVoxelMaterial;
    Ref<Material> voxelMaterial;
    bool applyMaterialToAllVoxels = false;
    bool randomizeVoxels = false;
    bool randomizeByPair = false;
    int randomVoxelCount = 2;
    /// Colour mode: any cube of the right colour will do for a cell.
    bool swapByColor = false;
    Ref<LineRenderer> symmetryLine; ///< May be unset.
    bool useHallucination = false;

    bool isComplete() const { return complete_; }
    /// The layer being played, which stays the last when the debug key has stepped past it.
    Ref<VoxelModelLayer> layerInPlay() const;
    /// The cubes of all layers that are not properly placed.
    std::vector<Ref<Voxel>> GetUnproperlyVoxels() const;

    /// Begins play.
    void BeginSwapModel();
    void BeginShuffle();
    /// Restarts the timer of the next hint, which runs on real time.
    void BeginHighlightTimer(bool isRepeatDelay);
    void BeginHighlight();
    /// Answers a drag from a fixed cube, unless the last answer is still showing.
    void ShowWrongSide();
    void LayerComplete();
    void ShowNextLayer();
    /// Celebrates and then wins the level, once.
    void ModelComplete();
    void RandomizeVoxels(int count);
    /// Leaves only the first layer visible.
    void HideLayers();
    void ApplyMaterialToAllVoxels(Ref<Material> material);
    void TouchClick() {}

    // Authoring
    /// Sorts the cubes under the model into new layers by their depth, the farthest first.
    void CreateLayers();
    /// Shows the first layer that has a hidden cube.
    void ShowLastLayer();
    /// Hides the last layer that is wholly visible, but never the first.
    void HidelastLayer();
    void ResetToDefautlMaterial();
    void UpdateVoxelsColor();
    void UpdateVoxelMaterial();
    void SetModelSize(Vector3Int size) { modelSize = size; }
    void UpdateVoxelsModelSize();
    /// Applies `voxelMaterial` when `applyMaterialToAllVoxels` has been switched on since the last call.
    void Validate();

    static void Describe(TypeBuilder<VoxelModel>& type);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void OnFrame() override;

    void BindCompletion(VoxelModelLayer& layer);
    void HintAndRepeat();
    void FollowTurningDrag();
    void MeasureTurnFromHere();

    static inline Ref<VoxelModel> instance_;
    std::vector<Ref<Voxel>> voxels;
    int activeLayer = 0;
    bool isCameraDragBeginned = false; ///< A press on empty space is being held.
    bool isDragging = false;           ///< It has passed the threshold.
    Vector2 dragStartPos;
    Vector3 startEuler;
    bool prevApplyMaterialToAllVoxels = false;
    Tween highlightTween;
    bool complete_ = false;
};

/// Marks a level template for the authoring tools.
class VoxelModelImporter : public Component {};

/// Whether the main camera sees a cube under the pointer.
bool PointerIsOnCube();

} // namespace Marlox

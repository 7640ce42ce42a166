/*
 * Turns a checked level into scene objects: a model, one object per layer and one voxel per cube.
 * The bounds of the finished picture come first, because scale, centring and the symmetry line
 * depend on them. The level's settings are applied to the model before any cube is made, since the
 * cubes take their material from it.
 */
#include "game/board/LevelBuilder.h"

#include "engine/scene/Lifetime.h"
#include "engine/scene/Resources.h"
#include "game/board/LevelFile.h"
#include "game/board/VoxelModel.h"

#include <fmt/format.h>

namespace Marlox {
namespace {

/// The part of the world that the camera shows between the screen's upper and lower controls.
const Vector2 stageSize(7.7f, 9.6f);
// Caps the scale of small pictures: 4 by 4 cells would fit at 1.925, but get 1.3.
constexpr float largestScale = 1.3f;
/// How far the symmetry line reaches beyond the picture, in cells.
constexpr float lineOverhang = 0.6f;

void AddCube(const LevelFile::Cube& cube, const VoxelModel& model, VoxelModelLayer& layer,
             Ref<Voxel> source) {
    const Ref<Voxel> voxel = Instantiate(source, layer.transform());
    voxel->color = cube.color;
    // Here startPos is the cell in the finished picture, and position the cell where the cube
    // begins.
    voxel->startPos = {cube.home, 0};
    voxel->position = {cube.start, 0};
    voxel->colorUnderVoxel = cube.colorAtStart;
    voxel->lockForRandomize = cube.fixed;
    voxel->modelSize = model.modelSize;
    voxel->material = model.applyMaterialToAllVoxels && model.voxelMaterial ? model.voxelMaterial
                                                                            : model.defaultVoxelMaterial;
    voxel->BackToDestinationPosition();
    layer.voxels.push_back(voxel);
}

} // namespace

Ref<VoxelModel> BuildModel(const LevelFile& level, Ref<Transform> parent) {
    Vector2Int low(std::numeric_limits<int>::max()), high;
    for (const LevelFile::Layer& layer : level.layers()) {
        for (const LevelFile::Cube& cube : layer) {
            low = glm::min(low, cube.home);
            high = glm::max(high, cube.home + 1);
        }
    }
    // LevelFile turns down levels without layers and layers without cubes, so both sides are at
    // least 1. A picture of 10 by 12 cells fits at 0.77 and 0.8, and the smaller one is used.
    const Vector2 size = high - low, fit = stageSize / size;

    const Ref<VoxelModel> model = Instantiate(Resources::Load<VoxelModel>("board/Model"), parent);
    level.Configure(*model);
    // Set after Configure, so the level's own settings cannot replace it. It counts from cell 0,
    // empty margins included.
    model->modelSize = {high, 1};
    model->transform()->setLocalScale(Vector3(std::min({fit.x, fit.y, largestScale})));

    const Ref<Voxel> source = Resources::Load<Voxel>("board/Voxel");
    model->voxelLayers.clear();
    for (const LevelFile::Layer& cubes : level.layers()) {
        const int index = static_cast<int>(model->voxelLayers.size());
        const auto layer = GameObject::Create(fmt::format("Layer{}", index), model->transform())
                               ->AddComponent<VoxelModelLayer>();
        layer->SetIndex(index);
        // Takes out the empty margin. Cells from (2, 1) up to (6, 5) have their middle at (4, 3),
        // the whole field at (3, 2.5), so the layer moves by (-1, -0.5).
        layer->transform()->setLocalPosition({Vector2(low) * -0.5f, -index});
        for (const LevelFile::Cube& cube : cubes)
            AddCube(cube, *model, *layer, source);
        model->voxelLayers.push_back(layer);
    }

    if (level.hasSymmetryLine()) {
        const float reach = size.y / 2 + lineOverhang;
        // The last layer has the lowest z, and the line lies 0.02 beyond its resting cubes.
        const float front =
            model->voxelLayers.back()->transform()->localPosition().z + Voxel::restDepth - 0.02f;
        model->symmetryLine =
            Instantiate(Resources::Load<LineRenderer>("board/SymmetryLine"), model->transform());
        model->symmetryLine->positions = {{0, -reach, front}, {0, reach, front}};
    }
    return model;
}

} // namespace Marlox

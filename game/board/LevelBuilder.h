#pragma once

#include "engine/scene/Transform.h"
#include "game/Game.h"

namespace Marlox {

class LevelFile;
class VoxelModel;

/// Builds the level's picture under `parent`, which belongs to a template: the model, its layers and their
/// cubes on the starting cells, centred and at a scale that fits the screen.
Ref<VoxelModel> BuildModel(const LevelFile& level, Ref<Transform> parent);

} // namespace Marlox

/*
 * Adds the board's types to a code module as three lists in a row. AddMarloxTypes calls it between
 * the window types and CameraSwitch, so a type put in here shifts those that follow there.
 */
#include "game/board/BoardTypes.h"

#include "game/board/GameConfig.h"
#include "game/board/SoundSettingsView.h"
#include "game/board/VoxelCamera.h"
#include "game/board/VoxelColliderEventProxy.h"
#include "game/board/VoxelModel.h"
#include "game/board/VoxelTutorial.h"
#include "game/board/VoxelTutorialSimple.h"
#include "game/board/ZoomTutorial.h"

namespace Marlox {

void AddBoardTypes(CodeModule& module) {
    module.Add<GameConfig, Voxel, VoxelColliderEventProxy, VoxelModelLayer, VoxelModel, VoxelModelImporter>();
    module.Add<VoxelCamera, ZoomTutorial, FingerGuide, VoxelTutorial, VoxelTutorialSimple>();
    module.Add<SoundID, SoundManager, SoundSettingsView>();
}

} // namespace Marlox

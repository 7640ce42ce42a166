/*
 * Lists the board's tunable fields for reflection, each under a name, on top of what the base
 * settings describe.
 */
#include "game/board/GameConfig.h"

namespace Marlox {

// All 25 data members are listed, and a new one has to be added here to be known by name. The
// strings repeat the member names letter by letter, hallutinationSpeed and
// wrongSideVoxelColorizeDurtaion included. They are separate from the members, so renaming a
// member in C++ leaves its string as it was, and data that goes by these names must spell them the
// same way.
void GameConfig::Describe(TypeBuilder<GameConfig>& type) {
    type.Base<BalanceSettingsOf<GameConfig>>()
        .Field("useManualRandomCount", &GameConfig::useManualRandomCount)
        .Field("manualRandomCount", &GameConfig::manualRandomCount)
        .Field("dragThreshold", &GameConfig::dragThreshold)
        .Field("showSecondSelection", &GameConfig::showSecondSelection)
        .Field("swapDelay", &GameConfig::swapDelay)
        .Field("cameraIsOrtho", &GameConfig::cameraIsOrtho)
        .Field("pinchMult", &GameConfig::pinchMult)
        .Field("maxZoom", &GameConfig::maxZoom)
        .Field("useCameraZoom", &GameConfig::useCameraZoom)
        .Field("showTouches", &GameConfig::showTouches)
        .Field("highlightDelay", &GameConfig::highlightDelay)
        .Field("highlightDelayRepeat", &GameConfig::highlightDelayRepeat)
        .Field("hallutinationSpeed", &GameConfig::hallutinationSpeed)
        .Field("hallucinationMaterial", &GameConfig::hallucinationMaterial)
        .Field("showWrongSide", &GameConfig::showWrongSide)
        .Field("wrongSideBlinkColor", &GameConfig::wrongSideBlinkColor)
        .Field("wrongSideTextAppearDelay", &GameConfig::wrongSideTextAppearDelay)
        .Field("wrongSideVoxelColorizeDurtaion", &GameConfig::wrongSideVoxelColorizeDurtaion)
        .Field("swapWhenTouchUp", &GameConfig::swapWhenTouchUp)
        .Field("primaryVoxelSpeed", &GameConfig::primaryVoxelSpeed)
        .Field("secondaryVoxelSpeed", &GameConfig::secondaryVoxelSpeed)
        .Field("movesFor3Stars", &GameConfig::movesFor3Stars)
        .Field("shuffleOnStart", &GameConfig::shuffleOnStart)
        .Field("moveIsPew", &GameConfig::moveIsPew)
        .Field("blinkIfProperlyPos", &GameConfig::blinkIfProperlyPos);
}

} // namespace Marlox

#pragma once

#include "engine/render/Material.h"
#include "game/Game.h"
#include "toolkit/foundation/balance/BalanceSettings.h"

namespace Marlox {

/// The tunable numbers of the puzzle board. A scene with a board holds one. Times are in seconds.
class GameConfig : public BalanceSettingsOf<GameConfig> {
public:
    /// Scrambles `manualRandomCount` cubes, whatever the level asks for.
    bool useManualRandomCount = false;
    int manualRandomCount = 0;
    int dragThreshold = 5; ///< Pixels that a drag on empty space travels before the picture turns.
    bool showSecondSelection = false;
    float swapDelay = 0.2f;

    bool cameraIsOrtho = false;
    float pinchMult = 1;
    float maxZoom = 2;
    bool useCameraZoom = false; ///< Works only with `cameraIsOrtho`.
    bool showTouches = false;

    int highlightDelay = 10;      ///< From play to the first hint.
    int highlightDelayRepeat = 4; ///< From a swap or a hint to the next hint.
    float hallutinationSpeed = 7;
    Ref<Material> hallucinationMaterial;

    bool showWrongSide = false; ///< Whether dragging from a fixed cube gets an answer.
    Color wrongSideBlinkColor;
    float wrongSideTextAppearDelay = 0.1f;
    float wrongSideVoxelColorizeDurtaion = 0.25f;

    bool swapWhenTouchUp = false;     ///< The pressed cube walks only after the finger lifts.
    float primaryVoxelSpeed = 6.666f; ///< Cells a second of the pressed cube.
    float secondaryVoxelSpeed = 2.5f; ///< Cells a second of the cubes that it displaces.
    int movesFor3Stars = 4;
    bool shuffleOnStart = true; ///< The finished picture is shown until play begins.
    bool moveIsPew = false;
    bool blinkIfProperlyPos = false;

    static void Describe(TypeBuilder<GameConfig>& type);
};

} // namespace Marlox

#pragma once

#include "game/flow/MarloxRoot.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"

namespace Engine {
class WorldText;
}

namespace Marlox {

class VoxelTutorial;
class VoxelTutorialSimple;

/// Starts, wins and loses a level: the one place where the board, the level controller, the sounds and the
/// analytics meet. In every build, key W wins and key D goes to the next level.
class MarloxCoreGameManager : public ComponentHasInstance<MarloxCoreGameManager> {
public:
    bool showTutorial = false;        ///< Whether the zoom hint is shown at the start.
    Ref<VoxelTutorial> voxelTutorial; ///< May be unset, like the next.
    Ref<VoxelTutorialSimple> voxelTutorialSimple;
    /// Shown by the board when the player presses a cube on the wrong side.
    Ref<WorldText> wrongSideText;

    /// The coins that the last level earned; 0 after a loss.
    int WinMoney() const { return winMoney_; }
    void setWinMoney(int coins) { winMoney_ = coins; }
    /// How many drags have moved cubes.
    int MoveCount() const { return moveCount_; }
    void setMoveCount(int count) { moveCount_ = count; }
    void IncMovesCont() { ++moveCount_; }

    static Ref<MarloxRoot> Root() { return MarloxRoot::instance(); }
    static Ref<MarloxLevelsController> LevelsController() { return Root()->levels; }

    void DoPlay();
    /// Moves on to the next level and reports a win in any state; only a level in play opens the win screen.
    void DoWin();
    void DoLose();
    void TryStopTutorial();

    static void Describe(TypeBuilder<MarloxCoreGameManager>& type);

protected:
    void OnStarted() override;

private:
    void OnFrame() override;

    int winMoney_ = 0;
    int moveCount_ = 0;
};

} // namespace Marlox

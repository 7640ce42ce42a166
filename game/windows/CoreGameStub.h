#pragma once

#include "engine/core/PerRun.h"
#include "engine/ui/graphics/Text.h"
#include "game/flow/MarloxCoreGameManager.h"
#include "toolkit/ECSGame/levels/LevelBasedController.h"

namespace Marlox {

/// Stands in for the gameplay: buttons that win or lose, shown only while a level is played.
class CoreGameStub : public Component {
public:
    static inline PerRun<int> instancesCount;

    Ref<GameObject> buttonsParent;
    Ref<Text> instanceLabel; ///< Shows how many stubs were created before this one; may be absent.

    static Ref<LevelBasedController> levels();

    void OnWinPressed() { MarloxCoreGameManager::instance()->DoWin(); }
    void OnLosePressed() { MarloxCoreGameManager::instance()->DoLose(); }

    static void Describe(TypeBuilder<CoreGameStub>& type);

protected:
    void OnCreated() override;

private:
    void OnFrame() override { buttonsParent->SetActive(levels()->isPlaying()); }
};

} // namespace Marlox

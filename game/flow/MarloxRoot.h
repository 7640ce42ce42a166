#pragma once

#include "game/flow/IHCRoot.h"
#include "toolkit/ECSGame/GameRoot.h"

namespace Marlox {

class MarloxGiftProgressionController;
class MarloxLevelsController;
class MarloxMoneyController;
class MarloxTemplateSkinController;

/// The game's world root. The levels view and the skin lists must be created before it.
class MarloxRoot : public GameRootOf<MarloxRoot>, public IHCRoot {
public:
    // Filled when the controllers are created.
    Ref<MarloxLevelsController> levels;
    Ref<MarloxMoneyController> money;
    Ref<MarloxTemplateSkinController> templateSkins;
    Ref<MarloxGiftProgressionController> giftProgression;

    Event<> WorldReseted;

    /// Stops the controllers and scaled time.
    void Pause();
    /// Runs them again at a time scale of exactly 1, whatever the debug time speed is.
    void Unpause();
    void ResetWorld() override;
    /// Registers the reminder that comes a day after the game was last used.
    void SetPushNotification();

    static void Describe(TypeBuilder<MarloxRoot>& type);

protected:
    void OnStarted() override;
    std::span<const Ref<Controller>> orderedControllers() const override { return controllers(); }
};

/// Lifts the game's pause when it is disabled, so that a window which pauses may be hidden in any way.
class Unpauser : public Component {
protected:
    void OnDeactivated() override;
};

} // namespace Marlox

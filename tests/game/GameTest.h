#pragma once

#include "engine/ui/controls/Button.h"
#include "game/flow/MarloxRoot.h"
#include "game/flow/levels/MarloxLevelsController.h"
#include "game/flow/money/MarloxMoneyController.h"
#include "game/windows/MarloxWindows.h"
#include "tests/support/EngineTest.h"

namespace Marlox {

/// The real game with its real content on the scripted platform, started up to its menu.
class GameTest : public EngineTest {
protected:
    void AddTypes(CodeModule& module) override;
    void SetUp() override { Launch(); }

    /// Begins a run and waits until the loading screen has gone. A run that is under way is cut off unsaved.
    void Launch();
    /// Quits as on a phone, which saves, and launches again.
    void Relaunch();

    /// Taps the level from the menu, away from any button.
    void StartPlay();
    /// Presses and releases a key, with a frame for each.
    void Press(Key key);
    /// Waits until the button can be used, and taps it.
    void Push(Ref<Button> button);
    /// Waits until the window is on the screen.
    template <class T>
    Ref<T> Await() {
        EXPECT_TRUE(PassUntil([] { return Visible(window<T>()); })) << TypeOf<T>().name << " never came";
        return window<T>();
    }

    static Ref<MarloxRoot> root() { return MarloxRoot::instance(); }
    static Ref<MarloxLevelsController> levels() { return root()->levels; }
    static int coins() { return root()->money->Amount(); }
    template <class T>
    static Ref<T> window() {
        return Windows::Get<T>();
    }
    static bool Visible(Ref<GameObject> object) { return object->activeInHierarchy(); }
    static bool Visible(Ref<Component> component) { return Visible(component->gameObject()); }

private:
    void LoadGame();
};

} // namespace Marlox

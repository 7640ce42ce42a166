#include "tools/playtest/Monkey.h"

#include "engine/ui/Canvases.h"
#include "game/flow/MarloxRoot.h"
#include "game/flow/levels/MarloxLevelsController.h"
#include "tests/game/board/BoardTest.h"
#include "tests/support/Soak.h"
#include "toolkit/debug/ChromaKey/SceneDisablingView.h"
#include "toolkit/debug/pages/ServiceDebugViews.h"
#include "toolkit/debug/panel/DebugPanel.h"
#include "toolkit/debug/performance/views/ComponentSwitchViews.h"
#include "toolkit/debug/performance/views/LogicSwitchViews.h"
#include "toolkit/foundation/balance/ConfigExportImport.h"
#include "toolkit/foundation/scene/SceneSearch.h"
#include "tools/playtest/Targets.h"

namespace Marlox {
namespace {

/// By its seed, a run uses only fingers, also the debug keys, or also the debug panel.
class Monkeys : public Board, public testing::WithParamInterface<int> {
protected:
    static bool UsesKeys() { return GetParam() % 2 == 0; }
    static bool UsesPanel() { return GetParam() % 4 == 0; }

    void TearDown() override {
        // A pasted clipboard that holds no balance text is refused with a logged error, as it should be.
        std::istringstream logged(errors.str());
        std::string kept;
        for (std::string line; std::getline(logged, line);)
            if (!line.starts_with("Exception: Engine::FormatError") ||
                !line.ends_with("(in OnApplyFromClipboardPressed of Engine::GameObject)"))
                kept += line + "\n";
        errors.str(kept);
        Board::TearDown();
    }

    void Start() {
        Launch();
        tuning = ConfigExportImport::Export();
    }

    void OpenPanel() {
        for (int i = 0; i < 3; ++i)
            driver->Tap({5, 955});
        Pass(0.2);
        for (const char* name : {"Key9", "Key4", "Key6", "Key8"})
            if (const Ref<GameObject> key = Playtest::FindActive(name))
                driver->Tap(Playtest::ScreenPointOf(key));
    }

    /// Random actions. The panel's pages appear as their tabs are opened, so they are watched after each.
    void Act(int count) {
        for (int i = 0; i < count; ++i) {
            Playtest::Monkey(*driver, 1);
            if (UsesPanel())
                WatchTheSwitchesThatTurnTheGameOff();
        }
    }

    /// The panel can stop the world's steps, switch components and objects off and close every window, and
    /// so turn the game itself off until the next start, as it is meant to. Anything else that it does must
    /// leave a way on.
    void WatchTheSwitchesThatTurnTheGameOff() {
        using namespace OrvantaTools::DebugTools;
        const auto turnedOff = [this](bool on) { gameTurnedOff |= !on; };
        for (const Ref<LogicSwitchView> view : Unwatched<LogicSwitchView>())
            view->disableButton->onClick.Subscribe(view.get(), [=] { turnedOff(false); });
        for (const Ref<WindowsDebugView> view : Unwatched<WindowsDebugView>())
            view->closeWindows->onClick.Subscribe(view.get(), [=] { turnedOff(false); });
        for (const Ref<ComponentSwitchView> view : Unwatched<ComponentSwitchView>())
            view->selectedOn->onValueChanged.Subscribe(view.get(), turnedOff);
        for (const Ref<ChromaKey::SceneDisablingView> view : Unwatched<ChromaKey::SceneDisablingView>())
            view->onSetTransformEnabled.Subscribe(view.get(),
                                                  [=](Ref<Transform>, bool on) { turnedOff(on); });
    }

    template <class T>
    std::vector<Ref<T>> Unwatched() {
        std::erase_if(watched, [](Ref<Component> view) { return !view; });
        std::vector<Ref<T>> views = Utils::FindSceneObjectsWithInactive<T>();
        std::erase_if(views, [this](Ref<T> view) { return std::ranges::count(watched, view) > 0; });
        watched.insert(watched.end(), views.begin(), views.end());
        return views;
    }

    /// Closes the panel as it was opened, if it is open.
    void ClosePanel() {
        const auto panels = Utils::FindSceneObjectsWithInactive<OrvantaTools::DebugTools::DebugPanel>();
        if (std::ranges::none_of(
                panels, [](Ref<OrvantaTools::DebugTools::DebugPanel> panel) { return panel->shown(); }))
            return;
        for (int i = 0; i < 3; ++i)
            driver->Tap({5, 955});
        Pass(0.2);
    }

    /// Leads on from a window that stands in the way, as a player would, or else acts at random.
    void StepTowardsTheBoard() {
        for (const char* button :
             {"MarloxWinLevelRewardSubWindow._moneyMultBtn", "MarloxGiftProgression._nextButton",
              "MarloxGiftProgression._getButton", "MarloxLoseLevelWindow._skipButton", "CloseButton"})
            if (const Ref<GameObject> shown = Playtest::FindActive(button))
                return driver->Tap(Playtest::ScreenPointOf(shown));
        Playtest::Monkey(*driver, 1);
    }

    /// Makes its way until nothing covers the board, and then wins a level.
    void ExpectAWayOn() {
        ClosePanel();
        driver->WaitFor("a way to the board", [this] {
            StepTowardsTheBoard();
            Pass(1);
            const bool open =
                MarloxRoot::instance()->levels->isPlaying() || Playtest::FindActive("MarloxMainMenuWindow");
            return open && !Canvases::FrontmostAt({270, 480}) && !model()->isComplete();
        });
        const int level = levelIndex();
        Playtest::Solve(*driver);
        EXPECT_EQ(levelIndex(), level + 1);
    }

    TemporaryFolder data;
    std::vector<Ref<Component>> watched;
    bool gameTurnedOff = false;
    std::string tuning; ///< The balance at the start.
};

TEST_P(Monkeys, NeverBreakTheGame) {
    constexpr int actionsInARound = 100;
    constexpr Key keys[] = {Key::W, Key::D, Key::Space, Key::H, Key::Z, Key::D, Key::W};
    options.seed = GetParam();
    options.data = data.path();
    Start();
    for (int round = 0; round < (Soaking() ? 100 : 4); ++round) {
        if (UsesPanel() && round % 4 == 1)
            OpenPanel();
        if (UsesKeys())
            PressKey(keys[(round + GetParam()) % std::size(keys)]);
        Act(actionsInARound);
        if (round % 4 != 3)
            continue;
        // Tuning on the configuration page can make play impossible too, as it may; a tester then clears
        // the saved balance and starts again.
        if (std::exchange(gameTurnedOff, false) || ConfigExportImport::Export() != tuning) {
            ConfigExportImport::ClearSave();
            driver->Quit();
            Start();
        }
        ExpectAWayOn();
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkeys, testing::Range(1, Soaking() ? 21 : 5),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Marlox

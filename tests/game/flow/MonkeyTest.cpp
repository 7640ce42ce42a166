#include "tools/playtest/Monkey.h"

#include "engine/ui/Canvases.h"
#include "game/flow/MarloxRoot.h"
#include "game/flow/levels/MarloxLevelsController.h"
#include "tests/game/board/BoardTest.h"
#include "tests/support/Soak.h"
#include "tools/playtest/Targets.h"

namespace Marlox {
namespace {

/// By its seed, a run uses only fingers, also the debug keys, or also the debug panel.
class Monkeys : public Board, public testing::WithParamInterface<int> {
protected:
    static bool UsesKeys() { return GetParam() % 2 == 0; }
    static bool UsesPanel() { return GetParam() % 4 == 0; }

    void OpenPanel() {
        for (int i = 0; i < 3; ++i)
            driver->Tap({5, 955});
        Pass(0.2);
        for (const char* name : {"Key9", "Key4", "Key6", "Key8"})
            if (const Ref<GameObject> key = Playtest::FindActive(name))
                driver->Tap(Playtest::ScreenPointOf(key));
    }

    /// Taps about until nothing covers the board, and then wins a level.
    void ExpectAWayOn() {
        driver->WaitFor("a way to the board", [this] {
            Playtest::Monkey(*driver, 1);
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
};

TEST_P(Monkeys, NeverBreakTheGame) {
    constexpr int actionsInARound = 100;
    constexpr Key keys[] = {Key::W, Key::D, Key::Space, Key::H, Key::Z, Key::D, Key::W};
    options.seed = GetParam();
    options.data = data.path();
    Launch();
    for (int round = 0; round < (Soaking() ? 100 : 4); ++round) {
        if (UsesPanel() && round % 4 == 1)
            OpenPanel();
        if (UsesKeys())
            PressKey(keys[(round + GetParam()) % std::size(keys)]);
        Playtest::Monkey(*driver, actionsInARound);
        if (round % 4 != 3)
            continue;
        if (UsesPanel()) { // Its switches can turn the game itself off, until the next start.
            driver->Quit();
            Launch();
        }
        ExpectAWayOn();
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkeys, testing::Range(1, Soaking() ? 21 : 5),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Marlox

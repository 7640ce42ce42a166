/*
 * Brings the whole application up to its menu and offers tests the few gestures they need to play
 * it. Launch and Relaunch differ in how the run begins and share LoadGame for the rest.
 */
#include "tests/game/GameTest.h"

#include "app/Application.h"
#include "engine/platform/Screen.h"
#include "game/flow/loading/Loader.h"

namespace Marlox {

void GameTest::AddTypes(CodeModule& module) {
    Application::AddTypes(module);
}

void GameTest::Launch() {
    Boot();
    LoadGame();
}

void GameTest::Relaunch() {
    Restart();
    LoadGame();
}

void GameTest::LoadGame() {
    host->Start(Application::firstScene);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(PassUntil([] { return !Scenes::Find<Loader>(); }, 5)) << "the loading screen stays";
}

void GameTest::StartPlay() {
    Tap(Vector2(Screen::size()) * Vector2(0.5f, 0.02f));
    ASSERT_TRUE(levels()->isPlaying());
}

void GameTest::Press(Key key) {
    platform.input().TapKey(key);
    Frames(2);
}

void GameTest::Push(Ref<Button> button) {
    ASSERT_TRUE(PassUntil([=] { return button->isUsable(); })) << button->name() << " cannot be used";
    TapOn(button);
}

} // namespace Marlox

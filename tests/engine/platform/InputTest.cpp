/*
 * Queues scripted input and checks how Input::Pump deals it out over frames. Events that a game
 * could not tell apart within one frame are spread over several, and others share one. Most tests
 * queue everything first and then pump, reading fingers, mouse, keys and text after each pump.
 */
#include "engine/platform/Input.h"

#include "engine/core/PerRun.h"
#include "engine/platform/scripted/ScriptedPlatform.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

class InputFrames : public testing::Test {
protected:
    // Runs before the members go, so the platform is still in scope during the reset.
    ~InputFrames() override { PerRunBase::ResetAll(); }

    /// For each frame: every finger as id, phase and x, then what the mouse button does, and where.
    static std::vector<std::string> Pointers(int frames) {
        // Indexed by the number of the phase, so the order here must match that of the enum.
        constexpr std::string_view phases[] = {"began", "moved", "still", "ended", "canceled"};
        std::vector<std::string> lines(frames);
        for (std::string& line : lines) {
            Input::Pump();
            for (const TouchPoint& touch : Input::touches())
                line += fmt::format("{} {} {}, ", touch.fingerId, phases[int(touch.phase)], touch.position.x);
            line += Input::mousePressed()    ? "press"
                    : Input::mouseReleased() ? "release"
                    : Input::mouseHeld()     ? "hold"
                                             : "hover";
            line += fmt::format(" {}", Input::mousePosition().x);
        }
        return lines;
    }

    ScriptedPlatform platform{"unused"};
    Platform::Scope scope{platform};
    ScriptedInput& input = platform.input();
};

TEST_F(InputFrames, AFlickAndATapWithinOneFrameAreSeenStepByStep) {
    input.FingerDown(0, {1, 0});
    input.FingerMove(0, {2, 0});
    input.FingerMove(0, {3, 0});
    input.FingerUp(0);
    input.Tap({9, 0});
    input.Mouse({20, 0});
    // Each phase of a finger needs a frame of its own, but the two moves merge into the last one,
    // at 3. The mouse move to 20 waits until the tap is over.
    EXPECT_THAT(Pointers(6), ElementsAre("0 began 1, press 1", "0 moved 3, hold 3", "0 ended 3, release 3",
                                         "0 began 9, press 9", "0 ended 9, release 9", "hover 20"));
}

TEST_F(InputFrames, OnlyTheFingerThatPressedTheMouseDrivesIt) {
    input.FingerDown(4, {1, 0});
    input.FingerDown(2, {5, 0});
    input.FingerMove(2, {6, 0});
    input.FingerUp(4);
    input.FingerUp(7);
    // Finger 4 pressed the mouse, so its lift releases it at 1. Finger 2 stays down without taking
    // over, and the lift of finger 7, which never went down, leaves no trace.
    EXPECT_THAT(Pointers(3), ElementsAre("4 began 1, 2 began 5, press 1", "4 ended 1, 2 moved 6, release 1",
                                         "2 still 6, hover 1"));
}

TEST_F(InputFrames, ComingBackCancelsWhatWasHeld) {
    input.FingerDown(0, {1, 0});
    input.KeyDown(Key::Z);
    input.GoToBackground();
    input.FingerDown(1, {2, 0});
    input.ComeToForeground();
    input.Quit();

    EXPECT_EQ(Input::Pump(), AppState::Foreground);
    EXPECT_EQ(Input::Pump(), AppState::Background);
    // The finger that went down in the background is not reported at all.
    EXPECT_THAT(Pointers(1), ElementsAre("0 canceled 1, release 1"));
    EXPECT_TRUE(Input::WasReleased(Key::Z));
    EXPECT_EQ(Input::Pump(), AppState::Quitting);
}

TEST_F(InputFrames, KeysAndTextKeepTheirOrder) {
    input.Type("ab");
    input.KeyDown(Key::Backspace);
    input.KeyDown(Key::Backspace);
    input.KeyUp(Key::Backspace);
    input.TapKey(Key::Backspace);
    input.Type("c");
    input.TapKey(static_cast<Key>(-5));

    std::string seen;
    for (int frame = 0; frame < 8; ++frame) {
        Input::Pump();
        // The key is noted ahead of the frame's text, so "ab" has to arrive in an earlier frame
        // than the first Backspace. A second KeyDown without a KeyUp counts as typed but not as
        // pressed.
        if (Input::WasTyped(Key::Backspace))
            seen += Input::WasPressed(Key::Backspace) ? "<" : "(repeat)";
        seen += Input::typedText();
    }
    EXPECT_EQ(seen, "ab<(repeat)<c");
    EXPECT_FALSE(Input::IsHeld(Key::Backspace));
}

} // namespace
} // namespace Engine

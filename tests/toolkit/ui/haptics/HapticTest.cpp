/*
 * Checks which vibration calls reach the device for a given system, API level and user setting. A
 * recording motor stands in for the hardware: the tests set the device's facts, start the app, ask
 * for pulses and compare the recorded calls. The later tests go below the common interface and
 * call the Android layer directly, where amplitudes and patterns are adjusted to what the device
 * can do.
 */
#include "toolkit/ui/haptics/Haptic.h"

#include "tests/support/EngineTest.h"
#include "toolkit/ui/UITypes.h"
#include "toolkit/ui/haptics/AndroidVibration.h"

namespace OrvantaTools {
namespace {

namespace Android = Internal::AndroidVibration;
using testing::ElementsAre;
using testing::IsEmpty;
using OneShot = Vibrator::OneShot;
using Vibrations = std::vector<Vibrator::Vibration>;

class Pulses : public EngineTest {
protected:
    void AddTypes(CodeModule& module) override { AddUITypes(module); }

    /// Starts the app on that system, with nothing felt so far.
    void StartOn(OperatingSystem system, int apiLevel = 30) {
        // The system and API level are set before the app boots, so that startup already sees
        // them. The vibrations of an earlier start are cleared, but the recorded impacts are not.
        platform.device().facts.system = system;
        motor.apiLevel = apiLevel;
        motor.vibrations.clear();
        Boot();
        WriteContent("scenes/Empty.json", R"({"objects": []})");
        host->Start("Empty");
    }
    static void PulseAllStrengths() {
        Haptic::Vibrate(HapticType::Light);
        // Without an argument the strength is medium, as the iOS case shows.
        Haptic::Vibrate();
        Haptic::Vibrate(HapticType::Heavy);
    }

    RecordedHaptics& motor = platform.haptics();
};

TEST_F(Pulses, EachSystemGetsItsOwnKind) {
    StartOn(OperatingSystem::Linux);
    PulseAllStrengths();
    EXPECT_FALSE(Haptic::available());

    StartOn(OperatingSystem::Android, 25);
    PulseAllStrengths();
    // Amplitudes exist from API level 26 on. Below that a pulse has just its length, 40, 50 or 60
    // ms by strength.
    EXPECT_EQ(motor.vibrations, (Vibrations{OneShot{40}, OneShot{50}, OneShot{60}}));

    StartOn(OperatingSystem::Android, 26);
    PulseAllStrengths();
    EXPECT_EQ(motor.vibrations, (Vibrations{OneShot{40, 255}, OneShot{50, 255}, OneShot{60, 255}}));

    StartOn(OperatingSystem::IOS);
    PulseAllStrengths();
    EXPECT_THAT(motor.impacts, ElementsAre(ImpactStyle::Light, ImpactStyle::Medium, ImpactStyle::Heavy));
    EXPECT_THAT(motor.vibrations, IsEmpty());
}

TEST_F(Pulses, NothingIsFeltWhenSwitchedOffInTheEditorOrWithoutAVibrator) {
    StartOn(OperatingSystem::Android);
    // The stored value 2 counts as off although it is not zero; switching on writes 1.
    platform.preferences().SetInt("VibroOn", 2);
    PulseAllStrengths();
    EXPECT_FALSE(Haptic::on());

    motor.hasMotor = false;
    // The wish is saved even without a motor, but the setting reads as off until there is one.
    Haptic::setOn(true);
    PulseAllStrengths();
    EXPECT_FALSE(Haptic::on());
    EXPECT_EQ(platform.preferences().GetInt("VibroOn"), 1);

    // With a motor and the saved 1 the setting reads as on, yet in the editor no pulse is sent.
    motor.hasMotor = platform.device().facts.isEditor = true;
    PulseAllStrengths();
    EXPECT_TRUE(Haptic::on());
    EXPECT_THAT(motor.vibrations, IsEmpty());

    motor.hasActivity = false;
    StartOn(OperatingSystem::Android);
    Android::Vibrate(10);
    EXPECT_THAT(motor.vibrations, IsEmpty());
}

TEST_F(Pulses, ASwitchInTheFirstSceneAlreadyKnowsOfTheVibrator) {
    platform.device().facts.system = OperatingSystem::Android;
    Boot();
    // The scene is the first to start after booting, so the child is shown only if the vibrator
    // was detected before the scene's components woke up.
    WriteContent("scenes/First.json", R"({"objects": [{"name": "Switch", "children": [{"name": "On"}],
        "components": {"HapticSettingsView": {"onParent": "On"}}}]})");
    host->Start("First");
    EXPECT_TRUE(Scenes::FindObject("On"));
}

TEST_F(Pulses, TheSwitchOnScreenIsRememberedByTheNextRun) {
    StartOn(OperatingSystem::IOS);
    LoadObjects(
        R"({"rect": {}, "components": {"Canvas": {}, "EventSystem": {}}, "children": [{"name": "Switch",
        "components": {"Image": {}, "Button": {}, "HapticSettingsView": {"button": "."}}}]})");
    Frames();
    // Nothing was saved before, so the switch starts as on and one tap turns it off. The restart
    // proves that the choice was stored and not just held in memory.
    TapOn("Switch");
    Restart();
    EXPECT_FALSE(Haptic::on());
}

TEST_F(Pulses, TheAmplitudeIsKeptInRangeAndNeedsAmplitudeControl) {
    platform.device().facts.system = OperatingSystem::Android;
    EXPECT_FALSE(Android::HasVibrator());
    // A negative amplitude means full strength, while 0 is raised to 1 and 256 lowered to 255.
    for (const auto& [asked, felt] : {std::pair{-7, 255}, {0, 1}, {100, 100}, {256, 255}}) {
        Android::Vibrate(10, asked);
        EXPECT_EQ(std::get<OneShot>(motor.vibrations.back()).amplitude, felt) << asked;
    }
    motor.amplitudeControl = false;
    // Without amplitude control the asked 100 becomes 255. The last argument cancels a running
    // vibration first, and the count of 1 shows that the earlier calls did not.
    Android::Vibrate(10, 100, true);
    EXPECT_EQ(std::get<OneShot>(motor.vibrations.back()).amplitude, 255);
    EXPECT_EQ(motor.cancelCount, 1);
}

TEST_F(Pulses, PatternsAndPredefinedEffectsFollowTheApiLevel) {
    // Entries that are no number, are negative or exceed 32 bits become 0 and keep their place, so
    // the alternation of pauses and pulses does not shift.
    const std::vector<std::int64_t> pattern = Android::ParsePattern(" 20, x,-4 ,4294967296,+7");
    ASSERT_THAT(pattern, ElementsAre(20, 0, 0, 0, 7));
    // In a wave a negative amplitude is raised to 1, unlike in a single pulse, where it means full
    // strength.
    const Vibrator::Wave graded{pattern, {1, 1, 9, 255, 255}, 2};
    const Vibrator::Wave plain{pattern};
    // Level 25 gets the bare pattern without amplitudes, and predefined effects are sent from
    // level 29 on; on the older levels that call leaves no record.
    const std::pair<int, Vibrations> cases[] = {
        {25, {Vibrator::Pattern{pattern, 2}, Vibrator::Pattern{pattern}}},
        {28, {graded, plain}},
        {29, {graded, plain, Vibrator::Predefined{5}}},
    };
    for (const auto& [apiLevel, felt] : cases) {
        StartOn(OperatingSystem::Android, apiLevel);
        Android::Vibrate(pattern, {-1, 0, 9, 255, 300}, 2);
        // One amplitude for five timings does not match, so the wave is sent without amplitudes.
        Android::Vibrate(pattern, {9});
        Android::VibratePredefined(Android::predefinedEffect().EFFECT_HEAVY_CLICK);
        EXPECT_EQ(motor.vibrations, felt) << apiLevel;
    }
}

} // namespace
} // namespace OrvantaTools

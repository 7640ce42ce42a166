/*
 * Schedules one local notification through the manager and watches what the recorded device holds.
 * A notification is registered as four callbacks, and each time the player leaves and returns they
 * are asked again and compared with what was scheduled before. The id is kept in the preferences,
 * so the comparison survives a restart. A manager has to be loaded before anything can be
 * registered.
 */
#include "toolkit/ui/notifications/PushNotificationsManager.h"

#include "tests/support/EngineTest.h"
#include "toolkit/ui/UITypes.h"

namespace OrvantaTools::PushNotifications {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

class Notifications : public EngineTest {
protected:
    void AddTypes(CodeModule& module) override { AddUITypes(module); }

    // The extra fields are pasted right after "_manager", so a non-empty value has to begin with a
    // comma.
    void LoadManager(std::string_view fields = "") {
        LoadObjects(fmt::format(R"({{"components": {{"LocalNotifications": {{}},
            "PushNotificationsManager": {{"_manager": "."{}}}}}}})",
                                fields));
    }
    // The callbacks read the fixture's fields at call time, so a test changes the content simply
    // by assigning to a field.
    void Register() {
        PushNotificationsManager::AddNotificationConfig(
            "gift", [this] { return exists; }, [this] { return title; }, [this] { return text; },
            [this] { return when; });
    }
    void LeaveAndReturn() {
        platform.input().GoToBackground();
        platform.input().ComeToForeground();
        Frames(2);
    }

    RecordedNotifications& device = platform.notifications();
    bool exists = true;
    // The hexadecimal code in the title is expected to reach the device as the emoji itself.
    std::string title = "Gift 0x1F381";
    std::string text = "It is ready";
    LocalTime when = platform.clock().localNow() + 24h;
};

TEST_F(Notifications, TheFirstManagerLastsAndRegistersTheChannel) {
    EXPECT_THROW(Register(), NullReferenceError);
    LoadManager();
    const auto first = PushNotificationsManager::instance;
    LoadManager(R"(, "initDefaultChannel": false)");
    Frames();
    EXPECT_THAT(Scenes::FindAll<PushNotificationsManager>(), ElementsAre(first));
    EXPECT_THAT(device.channels,
                testing::Optional(ElementsAre(NotificationChannel{
                    "main_notifications_channel", "Main notifications", "Important game events"})));

    // After a restart the second manager is the first of its run, so its own setting counts and
    // the channel list is set but empty.
    Restart();
    LoadManager(R"(, "initDefaultChannel": false)");
    EXPECT_THAT(device.channels, testing::Optional(IsEmpty()));
}

TEST_F(Notifications, OnlyChangedContentIsReplacedEvenAcrossRuns) {
    LoadManager();
    Register();
    Restart();
    LoadManager();
    Register();
    LeaveAndReturn();
    // The id is still 1 after the restart and the second registration, because the content has not
    // changed.
    ASSERT_THAT(device.pending, ElementsAre(Key(1)));
    EXPECT_EQ(device.pending[1].title, "Gift 🎁");
    EXPECT_EQ(device.pending[1].deliveryTime, when);

    const std::function<void()> changes[] = {[&] { title += "!"; }, [&] { text += "!"; },
                                             [&] { when += 1s; }};
    for (int id = 2; const auto& change : changes) {
        // The previous change is cleared first so that each round alters one thing only. It runs
        // as scheduling starts, and must be seen by that same scheduling.
        PushNotificationsManager::instance->onScheduleNotifications.Clear();
        PushNotificationsManager::instance->onScheduleNotifications.Subscribe(change);
        LeaveAndReturn();
        EXPECT_THAT(device.pending, ElementsAre(Key(id)));
        EXPECT_EQ(platform.preferences().GetInt("gift"), id++);
    }
}

TEST_F(Notifications, AFailedOrCancelledOneIsScheduledAgain) {
    LoadManager();
    device.refusing = true;
    Register();
    // A refusal is stored as -1, which makes the next scheduling try again.
    EXPECT_EQ(platform.preferences().GetInt("gift"), -1);
    device.refusing = false;
    LeaveAndReturn();
    EXPECT_THAT(device.pending, ElementsAre(Key(1)));

    exists = false;
    LeaveAndReturn();
    EXPECT_THAT(device.pending, IsEmpty());
    exists = true;
    PushNotificationsManager::DebugScheduleNotifications();
    EXPECT_THAT(device.pending, ElementsAre(Key(2)));
}

} // namespace
} // namespace OrvantaTools::PushNotifications

#include "tools/playtest/Script.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace Playtest {
namespace {

using testing::HasSubstr;

/// Notes what reaches it, opens its door after two seconds, and writes its notes down when the app quits.
class Witness : public Component {
public:
    std::vector<std::string> seen;
    Ref<GameObject> door;

    int wholeSeconds() const { return static_cast<int>(Time::realTime()); }

    static void Describe(TypeBuilder<Witness>& type) {
        type.Field("seen", &Witness::seen)
            .Field("door", &Witness::door)
            .Property("seconds", &Witness::wholeSeconds);
    }

private:
    void OnFrame() override {
        door->SetActive(Time::realTime() >= 2);
        for (const TouchPoint& touch : Input::touches())
            if (touch.phase == TouchPhase::Ended)
                seen.push_back(
                    fmt::format("{} at {},{}", touch.fingerId, touch.position.x, touch.position.y));
        if (!Input::typedText().empty())
            seen.push_back(Input::typedText());
        if (Input::WasReleased(Key::X))
            Log::Error("X marks the fault");
    }
    void OnAppPause(bool paused) override { seen.push_back(paused ? "away" : "back"); }
    void OnAppQuit() override { Platform::current().files().Write("last", seen.back()); }
};

class Script : public testing::Test {
protected:
    Script() {
        Disk().Write(content.path() / "scenes/LoadingScene.json", R"({"objects": [
            {"position": [0, 0, -10], "components": {"Camera": {}}},
            {"name": "Host", "components": {"Witness": {"door": "/Screen/Red door"}}},
            {"name": "Screen", "rect": {}, "components": {"Canvas": {}}, "children": [
                {"name": "Red door", "active": false, "components": {"Image": {}},
                 "rect": {"anchor": [0, 0], "position": [25, 35], "size": [10, 10]}}]}]})");
    }

    bool Run(const std::string& text) {
        std::istringstream script(text);
        out.str("");
        errors.str("");
        return RunScript({.data = data.path(), .content = content.path()}, script, out, errors,
                         CodeModule{"Test"}.Add<Witness>());
    }

    TemporaryFolder data;
    TemporaryFolder content;
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(Script, ActsThroughInputAndQuitsAsOnAPhone) {
    EXPECT_TRUE(Run(R"(
        # The door opens late.
        until Witness.door
        get Witness.seconds
        get Witness.door
        down 0 1 2
        tap Red door
        move 0 3 4
        up 0
        tap 5.5 6
        tap Witness
        type two words
        background 100
        wait 3
        get Witness.seconds
        get Witness.seen)"))
        << errors.str();
    EXPECT_EQ(out.str(), "2\n\"Red door\"\n105\n"
                         R"(["1 at 30,40","0 at 3,4","0 at 5.5,6","0 at 270,480","two words","away","back"])"
                         "\n");
    EXPECT_EQ(Disk().Read(data.path() / "last"), "away");
}

TEST_F(Script, AFailingCommandEndsItWithTheLineAndTheReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"dance", "no such command"},
        {"wait", "expected SECONDS"},
        {"wait -1", "cannot go back"},
        {"wait 1 2", "end of the line"},
        {"tap 1 far", "expected Y"},
        {"tap Red door", "not active"},
        {"until Nothing", "waited 30 s"},
        {"up 3", "finger 3 is not"},
        {"key Any", "no key"},
        {"get Witness.mood", "no member"},
        {"get Nobody.seen", "known class"},
        {"get AudioSource.loop", "in the scene"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_FALSE(Run("\n" + line + "\nget Witness.seen"));
        EXPECT_THAT(errors.str(), testing::AllOf(HasSubstr("line 2: " + line), HasSubstr(reason)));
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(Script, DrawsOnDemandAndOnlyWhatHasChanged) {
    const std::filesystem::path picture = data.path() / "a shot.png";
    ASSERT_TRUE(Run(fmt::format("frames 2\nshot {}\nwait 1.9\nframes 10", picture.string()))) << errors.str();
    EXPECT_THAT(Disk().Read(picture), testing::StartsWith("\x89PNG"));

    std::istringstream lines(out.str());
    nlohmann::json still, whileTheDoorOpens;
    lines >> still >> whileTheDoorOpens;
    EXPECT_EQ(still["drawCalls"], 0);
    EXPECT_GT(whileTheDoorOpens["drawCalls"], 0);
    EXPECT_GT(whileTheDoorOpens["frameMs"], whileTheDoorOpens["logicMs"]);
}

TEST_F(Script, ALoggedErrorOrBrokenContentFailsIt) {
    EXPECT_FALSE(Run("key x"));
    EXPECT_THAT(errors.str(), HasSubstr("X marks the fault"));

    Disk().Write(content.path() / "scenes/LoadingScene.json", "{");
    EXPECT_FALSE(Run(""));
    EXPECT_THAT(errors.str(), HasSubstr("LoadingScene.json"));
}

TEST(PlaytestOptions, AreReadOrRefused) {
    using Words = std::vector<std::string>;
    const Options options =
        Options::Parse(Words{"--size", "300x200", "a.play", "--seed", "7", "--data", "d"});
    EXPECT_EQ(options.size, Vector2Int(300, 200));
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.data, "d");
    EXPECT_EQ(options.script, "a.play");

    for (const Words& words : {Words{"--size", "300"},
                               Words{"--size", "1x99999"},
                               Words{"--seed", "7a"},
                               {"--data"},
                               Words{"--content", "/no/such"},
                               {"--fast"},
                               Words{"a", "b"}})
        EXPECT_THROW(Options::Parse(words), CommandError) << words.back();
}

} // namespace
} // namespace Playtest

/*
 * Checks that files and preferences survive disk faults, damaged content and a reload. A scripted
 * disk fails on demand beneath the file store, and the preferences are kept in a file of that
 * store. Unload makes the preferences forget what they hold, so that the next Get has to read the
 * file. The fixture counts logged warnings, which shows whether a problem was reported, and how
 * often.
 */
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/scripted/ScriptedPlatform.h"

#include <gmock/gmock.h>

#include <limits>

namespace Engine {
namespace {

class Storage : public testing::Test {
protected:
    Storage() {
        Log::Logged().Subscribe(
            [this](const LogEntry& entry) { warnings += entry.type == LogType::Warning; });
    }
    ~Storage() override { PerRunBase::ResetAll(); }

    TemporaryFolder folder;
    ScriptedPlatform platform{folder.path() / "data"};
    FileStore& files = platform.files();
    PreferenceStore& preferences = platform.preferences();
    int warnings = 0;
};

TEST_F(Storage, AFaultAtAnyStepLeavesAWholeFile) {
    for (const DiskFault fault : {DiskFault::Fail, DiskFault::CutShort}) {
        int step = 1;
        // Moves the fault one step further each round until a write gets through without meeting
        // it.
        for (bool faulted = true; faulted; ++step) {
            files.Write("save", "old bytes");
            platform.disk().Plan(fault, step);
            std::string expected = "the new bytes";
            try {
                files.Write("save", expected);
            } catch (const IOError&) {
                // A write that throws must have left the old file whole, and one that returns must
                // have stored all of the new one.
                expected = "old bytes";
            }
            faulted = platform.disk().faulted();
            // Healed before the read, so that no planned fault can hit the check itself.
            platform.disk().Heal();
            EXPECT_EQ(files.Read("save"), expected) << "step " << step;
        }
        // The last round has no fault and still adds one to step, so more than 5 means at least
        // four steps were hit.
        EXPECT_GT(step, 5);
    }
}

TEST_F(Storage, TheRealDiskKeepsAnyBytesAndNamesWhatIsMissing) {
    Disk disk;
    FileStore store(disk, folder.path() / "new/folder/");
    const std::string bytes = std::string(100'000, '\xff') + '\0' + "\r\n";
    store.Write("save", bytes);
    // A full path into the data folder reaches the same file as the bare name.
    EXPECT_EQ(store.Read(store.dataFolder().string() + "/save"), bytes);
    EXPECT_EQ(warnings, 0);

    store.Delete("save");
    store.Delete("save");
    // Nothing may stay behind, not even a helper file of the write.
    EXPECT_TRUE(std::filesystem::is_empty(store.dataFolder()));
    EXPECT_THAT([&] { store.Read("save"); },
                testing::ThrowsMessage<IOError>(testing::HasSubstr("folder/save")));
}

TEST_F(Storage, PreferencesComeBackWithTheirTypes) {
    preferences.SetInt("int", std::numeric_limits<int>::min());
    preferences.SetFloat("float", 0.1f);
    preferences.SetFloat("endless", std::numeric_limits<float>::infinity());
    preferences.SetString("text", "дві\n\"lines\"");
    preferences.Unload();

    EXPECT_EQ(preferences.GetInt("int"), std::numeric_limits<int>::min());
    EXPECT_EQ(preferences.GetFloat("float"), 0.1f);
    EXPECT_EQ(preferences.GetFloat("endless"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(preferences.GetString("text"), "дві\n\"lines\"");
    EXPECT_EQ(preferences.GetInt("text", 7), 7);

    preferences.DeleteAll();
    preferences.Unload();
    EXPECT_FALSE(preferences.HasKey("int"));
}

TEST_F(Storage, DamagedPreferencesGiveDefaultsAndOneWarning) {
    // One bad entry costs the whole file: the null in b also loses a good a. 4294967297 is 2^32 +
    // 1 and would become 1 if cut to 32 bits, and the run of brackets would exhaust the stack of a
    // parser that recurses without limit.
    const std::string cases[] = {
        "",
        R"({"a": 1)",
        "[1]",
        R"({"a": 1, "b": null})",
        R"({"a": 4294967297})",
        R"({"a": {"float": "x"}})",
        std::string(100'000, '['),
    };
    for (const std::string& text : cases) {
        files.Write(PreferenceStore::fileName, text);
        preferences.Unload();
        warnings = 0;
        EXPECT_EQ(preferences.GetInt("a", 7), 7) << text.substr(0, 30);
        EXPECT_EQ(warnings, 1) << text.substr(0, 30);
    }
}

TEST_F(Storage, PreferencesLastForTheRunWhileTheFolderIsUnwritable) {
    platform.disk().Plan(DiskFault::CutShort);
    preferences.SetInt("a", 1);
    preferences.SetInt("b", 2);
    EXPECT_EQ(preferences.GetInt("a"), 1);
    EXPECT_EQ(warnings, 1);

    platform.disk().Heal();
    // The value is unchanged, yet it must be written, as the earlier attempt failed. The write
    // carries a along too.
    preferences.SetInt("b", 2);
    preferences.Unload();
    EXPECT_EQ(preferences.GetInt("a"), 1);
}

} // namespace
} // namespace Engine

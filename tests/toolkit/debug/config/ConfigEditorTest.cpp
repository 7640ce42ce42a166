/*
 * Checks the debug page that builds input rows from a configuration's described members and writes
 * edits straight into the live object. Tuning supplies members of many kinds, some of which must
 * get no row, and the fixture opens the page on one instance. Tests type into rows, paste or load
 * text, and compare the fields' text with the object's values. Imports can replace whole lists
 * under existing rows, so rows have to keep finding their element.
 */
#include "tests/toolkit/debug/DebugToolsTest.h"
#include "toolkit/debug/config/ConfigDebugView.h"
#include "toolkit/foundation/balance/BalanceSettings.h"
#include "toolkit/foundation/settings/BuildMode.h"

namespace OrvantaTools::DebugTools {
namespace {

struct Wave {
    int size = 4;

    static void Describe(TypeBuilder<Wave>& type) {
        type.Class().Attribute(Serializable{}).Field("size", &Wave::size);
    }
};

class Tuning : public BalanceSettingsOf<Tuning> {
public:
    bool armed = false;
    float speed = 0.1f;
    double cost = 2;
    Color tint;
    Ref<GameObject> target;
    int cache = 0;
    BuildModeType mode = BuildModeType::Test;
    std::vector<float> values{1, 2};
    std::vector<Wave> waves{{5}, {6}};
    Wave boss;

    int lives() const { return lives_; }
    // Caps the value at 9, so what was typed and what is stored can differ.
    void setLives(int lives) { lives_ = std::min(lives, 9); }

    static void Describe(TypeBuilder<Tuning>& type) {
        type.Base<BalanceSettingsOf>()
            .Field("armed", &Tuning::armed)
            .Field("speed", &Tuning::speed)
            .Field("cost", &Tuning::cost);
        type.Field("tint", &Tuning::tint).Field("target", &Tuning::target).Field("mode", &Tuning::mode);
        type.Field("cache", &Tuning::cache).Marked(NonSerialized{});
        type.Field("values", &Tuning::values).Field("waves", &Tuning::waves).Field("boss", &Tuning::boss);
        // The second property has no setter, so it is read-only and gets no row.
        type.Property("lives", &Tuning::lives, &Tuning::setLives).Property("livesLeft", &Tuning::lives);
    }

private:
    int lives_ = 3;
};

class ConfigEditor : public DebugToolsTest {
protected:
    void AddTypes(CodeModule& module) override {
        DebugToolsTest::AddTypes(module);
        module.Add<Tuning>();
    }

    void SetUp() override {
        DebugToolsTest::SetUp();
        OpenPages({"Config"}, R"({"name": "Tuning", "components": {"Tuning": {}}})");
    }

    /// Each row's left margin and title.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const Ref<Transform> row : At("Tuning/Content")->transform()->children()) {
            const Ref<Text> title = row->GetComponentInChildren<Text>();
            rows.push_back(fmt::format("{} {}", title->margins.left, title->text()));
        }
        return rows;
    }

    void Paste(std::string text) {
        // The clipboard has to be filled before the press, since the button reads it.
        platform.shell().clipboard = std::move(text);
        Press("PasteBalance");
    }

    static std::string Typed(const std::string& row) { return At<InputField>(row + "/Input")->text(); }
};

TEST_F(ConfigEditor, HasARowForEachEditableMember) {
    // The margin starts at 5 and grows by 30 with each level: 5 for waves, 35 for an element, 65
    // for its size. The colour, the object reference, the member marked NonSerialized and the
    // read-only property are absent.
    EXPECT_THAT(Rows(), testing::ElementsAre("5 lives", "5 armed", "5 speed", "5 cost", "5 mode = Test",
                                             "5 values(2)", "35 values[0]", "35 values[1]", "5 waves(2)",
                                             "35 0", "65 size", "35 1", "65 size", "5 boss", "35 size"));
}

TEST_F(ConfigEditor, WritesNumbersIntoTheLiveConfigurationAndIgnoresOtherText) {
    const Ref<Tuning> tuning = Tuning::instance();
    EXPECT_EQ(Typed("speed"), "0.1");
    // A comma is accepted as the decimal sign and the field then shows a point.
    Enter("speed/Input", "1,5");
    EXPECT_EQ(Typed("speed"), "1.5");
    // Rejected text stays in the field while the value remains 1.5. The last one is a valid number
    // but too large for a float.
    for (const char* text : {"fast", "", "NaN", "1e99"}) {
        Enter("speed/Input", text);
        EXPECT_EQ(tuning->speed, 1.5f) << text;
        EXPECT_EQ(Typed("speed"), text);
    }

    // The setter turns 50 into 9 and the field shows what was stored, not what was typed.
    Enter("lives/Input", "50");
    EXPECT_EQ(Typed("lives"), "9");
    Enter("values[1]/Input", "-7");
    EXPECT_THAT(tuning->values, testing::ElementsAre(1, -7));
    // Several rows are called size; the name reaches the first, which belongs to waves[0].
    Enter("size/Input", "8");
    EXPECT_EQ(tuning->waves[0].size, 8);
    Press("armed/Switch");
    EXPECT_TRUE(tuning->armed);
}

TEST_F(ConfigEditor, FollowsAnImportThatMovesOrShortensAList) {
    // The list grows from 2 to 6 elements, which can move them in memory. The edit that follows
    // must reach the new first element and not the place where the old one was.
    Paste("Tuning:\n"
          R"({"cost": 7.25, "waves": [{"size": 1}, {}, {}, {}, {}, {}]})");
    EXPECT_EQ(Typed("cost"), "7.25");
    Enter("size/Input", "2");
    EXPECT_EQ(Tuning::instance()->waves[0].size, 2);

    // With the list emptied, the rows of its elements have nothing left to show and only the count
    // of 0 remains.
    Paste("Tuning:\n"
          R"({"waves": []})");
    EXPECT_THAT(Rows(), testing::Contains("5 waves(0)"));
}

TEST_F(ConfigEditor, ItsButtonsSaveLoadCopyAndDeleteAndAMalformedTextIsOnlyLogged) {
    Enter("cost/Input", "30");
    Press("SaveBalance");
    Press("CopyBalance");
    // Copying gives the same text as saving, so either can be fed back in.
    EXPECT_EQ(platform.shell().clipboard, platform.files().Read("SaveBalance.dat"));
    // Changes the live value after the save, so that loading has something to restore: 30 and not
    // 40.
    Enter("cost/Input", "40");
    Press("LoadBalance");
    EXPECT_EQ(Typed("cost"), "30");

    // Cut off inside the JSON, while the pasted text has no section at all. Each leaves one fault,
    // and the cost stays at 30.
    platform.files().Write("SaveBalance.dat", "Tuning:\n{\"cost\": \n\n");
    Press("LoadBalance");
    Paste("no balance");
    EXPECT_EQ(TakeFaults().size(), 2u);
    EXPECT_EQ(Tuning::instance()->cost, 30);

    Press("DeleteBalance");
    EXPECT_FALSE(platform.files().Exists("SaveBalance.dat"));
}

TEST_F(ConfigEditor, SortsItsTabsByNameWhenRebuilt) {
    // Added after Tuning but sorted before it, so both the tabs and the list of instances must be
    // ordered by name and not by creation.
    Spawn<Tuning>("Arena");
    const Ref<ConfigDebugView> page = ConfigDebugView::instance();
    page->UpdateView();
    Frames();
    EXPECT_EQ(page->tabsView->transform()->childCount(), 2);
    EXPECT_EQ(page->tabsView->tabs.at(0)->name(), "Arena");
    EXPECT_EQ(BalanceSettings::instances().at(0)->name(), "Arena");
}

} // namespace
} // namespace OrvantaTools::DebugTools

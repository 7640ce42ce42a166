/*
 * Imports a table of promoted apps from CSV text into two parallel lists, the app data and the
 * show flags. Rows are appended as they are read, so a bad row ends the import but leaves the
 * earlier ones in place.
 */
#include "toolkit/ui/promotion/CrossMarketingFileProcessor.h"

#include "engine/render/Sprite.h"
#include "tests/support/EngineTest.h"

namespace OrvantaTools {
namespace {

using namespace CrossMarketingFileProcessor;
using testing::ElementsAre;

class CrossMarketing : public EngineTest {
protected:
    // Rows follow the header directly, so they have to bring their own leading line break.
    bool Import(const std::string& rows) {
        return ImportCSV("Index,AppName,Apple ID,Google ID,Icon Name,Show IOS,Show Android" + rows, apps,
                         flags);
    }

    std::vector<CrossMarketingAppData> apps;
    std::vector<CrossMarketingShowFlag> flags;
};

TEST_F(CrossMarketing, EachRowBecomesAnAppAndAFlag) {
    for (const char* file : {"art/icons/0-first.svg", "art/icons/app-tiles.svg"})
        WriteContent(file, R"(<svg width="8" height="8"/>)");
    // Row 7 has a comma inside quotes, and the quotes stay in the name. Blank lines are skipped
    // and the case of true and false is ignored.
    ASSERT_TRUE(
        Import("\n7,\"Tiles, "
               "too\",,org.tiles,tiles,True,FALSE\n\n8,B,12,,,false,true\n9,C,,,none-such,true,true\n"));

    ASSERT_EQ(apps.size(), 3u);
    EXPECT_EQ(apps[0].appName, "\"Tiles, too\"");
    EXPECT_EQ(apps[0].appleID, "???????");
    EXPECT_EQ(apps[0].androidPackageId, "org.tiles");
    EXPECT_TRUE(apps[0].showIOS && !apps[0].showAndroid);
    // The icon cell "tiles" is enough to find app-tiles, and an unknown name leaves the icon null.
    EXPECT_EQ(apps[0].icon->name(), "icons/app-tiles");
    EXPECT_EQ(apps[1].icon->name(), "icons/0-first");
    EXPECT_FALSE(apps[2].icon);
    EXPECT_TRUE(flags.at(2).id == 9 && flags[2].show);
}

TEST_F(CrossMarketing, AMalformedTableStopsTheImportAndKeepsTheEarlierRows) {
    const std::string good = "\n1,A,,,,true,true\n";
    EXPECT_FALSE(ImportCSV("", apps, flags));
    EXPECT_FALSE(Import("\r" + good));
    EXPECT_TRUE(apps.empty());

    EXPECT_FALSE(Import(good + "2,B,,,,true,true,eighth"));
    EXPECT_THROW(Import(good + "two,B,,,,true,true"), FormatError);
    EXPECT_THROW(Import(good + "2,B,,,,true,yes"), FormatError);
    // Three failed imports each added their good first row, hence three entries.
    EXPECT_EQ(apps.size(), 3u);
    EXPECT_EQ(flags.size(), 3u);
}

TEST_F(CrossMarketing, QuotesJoinCellsToTheirEndOrTheLineEnd) {
    EXPECT_THAT(SplitCSVLine(R"("a,b,c","d",,"e,f)"), ElementsAre(R"("a,b,c")", R"("d")", "", R"("e,f)"));
}

} // namespace
} // namespace OrvantaTools

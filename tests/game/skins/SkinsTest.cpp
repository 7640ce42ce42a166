/*
 * Covers how skins are bought, won as gifts, claimed for an advertisement and kept across
 * launches. The tests act through the skin and gift controllers or press buttons in the real
 * windows, then read the same controllers back. A configuration is replaced by writing its JSON
 * file, and the game is started again afterwards so that the new content is the one in use.
 */
#include "app/Application.h"
#include "game/skins/gifts/MarloxGiftProgression.h"
#include "game/skins/gifts/MarloxGiftProgressionController.h"
#include "game/skins/shop/MarloxSkinsWindow.h"
#include "game/skins/shop/SkinTabContents.h"
#include "game/windows/MarloxMainMenuWindow.h"
#include "game/windows/win/MarloxWinLevelRewardSubWindow.h"
#include "tests/game/GameTest.h"
#include "tests/game/HeldAds.h"

namespace Marlox::UI {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Skins : public GameTest {
protected:
    static Ref<MarloxTemplateSkinController> skins() { return root()->templateSkins; }
    static Ref<MarloxGiftProgressionController> gifts() { return root()->giftProgression; }
    static std::int64_t IdOf(const std::string& name) {
        return Resources::Load<MarloxTemplateSkinViewConfig>(name)->id;
    }

    // The given fields become the whole JSON object, so a field left out is absent rather than
    // kept: empty `fields` writes {}.
    void Reconfigure(const std::string& name, const std::string& fields) {
        WriteContent("skins/" + name + ".json", "{" + fields + "}");
    }
};

TEST_F(Skins, TheShippedSetIsSound) {
    EXPECT_GE(skins()->SkinsCount(), 12);
    EXPECT_EQ(skins()->GetSkinEntitiesWith<SkinOwned>().size(), 1);
    EXPECT_EQ(skins()->ActiveSkinId(), IdOf("Classic"));
    const SkinConfigs rewards = *gifts()->viewConfigs();
    EXPECT_EQ(rewards.size(), skins()->GetSkinEntitiesWith<SkinLocked>().size());
    for (const auto reward : rewards)
        EXPECT_TRUE(skins()->IsLocked(reward->id) && skins()->IsForAd(reward->id)) << reward->name();
    EXPECT_EQ(gifts()->GetTargetConfig()->Id(), rewards.front()->id);
}

TEST_F(Skins, APurchaseNeedsThePriceInRoundedCoinsAndLasts) {
    const auto sink = Spawn<CustomEvents>();
    const std::int64_t melon = IdOf("Melon");
    root()->money->AddMoney(149, true);
    EXPECT_FALSE(skins()->TryBuySkin(melon));
    EXPECT_FALSE(skins()->TryGetSkinForAd(melon));
    // 149 coins fall short of Melon's 150. The extra half makes 149.5, which rounds to 150, so the
    // purchase goes through and leaves 0.
    root()->money->AddMoney(0.5, true);
    skins()->SelectSkin(melon);
    // Here -1 means the selected skin, which is why SelectSkin(melon) has to come first.
    EXPECT_TRUE(skins()->TryBuySkin(-1));
    EXPECT_EQ(coins(), 0);

    root()->money->AddMoney(1e6, true);
    // Money is no longer the obstacle: Melon is refused because it is owned, Rainbow because it is
    // locked. The refusals add nothing to the events.
    EXPECT_FALSE(skins()->TryBuySkin(melon));
    EXPECT_FALSE(skins()->TryBuySkin(IdOf("Rainbow")));
    EXPECT_FALSE(skins()->TryGetSkinForAd(IdOf("Rainbow")));
    EXPECT_THAT(sink->names, ElementsAre("SKINS:TEMPLATE:BoughtSkin"));
    Relaunch();
    EXPECT_TRUE(skins()->IsSelectedOwned());
    EXPECT_EQ(skins()->selectedSkinId, melon);
}

TEST_F(Skins, AGiftThatWasNotClaimedIsLockedAgainAndComesRoundAgain) {
    gifts()->CompleteProgression(IdOf("Rainbow"), true);
    // Passing false completes the gift without claiming it. After the relaunch Panda is locked,
    // and once Robot is done the target goes back to it.
    gifts()->CompleteProgression(IdOf("Panda"), false);
    Relaunch();
    EXPECT_FALSE(skins()->IsLocked(IdOf("Rainbow")));
    EXPECT_TRUE(skins()->IsLocked(IdOf("Panda")));
    gifts()->CompleteProgression(IdOf("Robot"), true);
    EXPECT_EQ(gifts()->GetTargetConfig()->Id(), IdOf("Panda"));
}

TEST_F(Skins, AGiftWonByAWatchedAdvertisementIsOwnedEvenWhenNoShopOffersItForOne) {
    // Neither file sets isForAd, so the shop would not offer these skins for an advertisement, yet
    // the gift window must still give them.
    Reconfigure("Rainbow", R"("ico": "skins/rainbow", "price": 99999, "lockType": "Progress")");
    Reconfigure("Panda", R"("ico": "skins/panda", "price": 99999, "lockType": "Progress")");
    Relaunch();
    const std::int64_t boosted = IdOf("Rainbow"), claimed = IdOf("Panda");
    ASSERT_EQ(gifts()->GetTargetConfig()->Id(), boosted);
    const auto winUpToGift = [&](float progress) {
        // AddProgress takes an increment, so the current progress is subtracted to arrive at an
        // absolute value: from 25 to 90 it adds 65.
        gifts()->AddProgress(progress - gifts()->Progress());
        StartPlay();
        Press(Key::W);
        Push(Await<MarloxWinLevelRewardSubWindow>()->_noThanksBtn);
        return Await<MarloxGiftSkinProgression>();
    };

    // Starting at 60, the level's own step does not fill the bar, so it takes boosts to reach the
    // target. Starting at 90, the level alone does it and the gift is claimed with its button.
    auto gift = winUpToGift(60);
    while (!gift->TargetReached()) {
        Push(gift->_accelerateBtn);
        Pass(2.5);
    }
    EXPECT_EQ(gift->_unlockedText->text(), "Owned");
    EXPECT_TRUE(skins()->IsOwned(boosted));
    Push(gift->_nextButton);
    Await<MarloxMainMenuWindow>();

    gift = winUpToGift(90);
    Push(gift->_getButton);
    EXPECT_EQ(gift->_unlockedText->text(), "Owned");
    EXPECT_TRUE(skins()->IsOwned(claimed)) << "owned from the moment it says so";
    Await<MarloxMainMenuWindow>();
    EXPECT_TRUE(skins()->IsOwned(claimed));

    Relaunch();
    EXPECT_TRUE(skins()->IsOwned(boosted));
    EXPECT_TRUE(skins()->IsOwned(claimed));
}

TEST_F(Skins, ASaveFollowsChangedConfigurations) {
    const int count = skins()->SkinsCount();
    root()->money->AddMoney(7, true);
    ASSERT_TRUE(skins()->TryGetSkinForAd(IdOf("Forest")));
    Reconfigure("Forest", R"("id": 5)"); // The active skin goes, and a new one comes.
    Reconfigure("Melon", R"("isForAd": true)");
    Reconfigure("Rainbow", R"("lockType": "None")"); // It was the gift's target.
    Relaunch();

    EXPECT_EQ(coins(), 7);
    // Forest's old id disappears and 5 appears, so the count is unchanged, but ownership does not
    // pass to the new id.
    EXPECT_EQ(skins()->SkinsCount(), count);
    EXPECT_FALSE(skins()->IsOwned(5));
    EXPECT_EQ(skins()->ActiveSkinId(), IdOf("Classic"));
    EXPECT_TRUE(skins()->CanGetForAd(IdOf("Melon")));
    EXPECT_TRUE(skins()->CanBeOwned(IdOf("Rainbow")));
    EXPECT_FALSE(skins()->IsForAd(IdOf("Rainbow")));
    EXPECT_EQ(gifts()->GetTargetConfig()->Id(), IdOf("Panda"));
}

TEST_F(Skins, AFaultySetIsReportedAndCostsNoProgress) {
    // The first case gives Classic the id of Melon; the second writes an empty object, which takes
    // startClaimed away from Classic.
    const std::pair<std::string, const char*> cases[] = {
        {R"("startClaimed": true, "id": )" + std::to_string(IdOf("Melon")),
         R"("Classic" and "Melon" share the id)"},
        {"", "is startClaimed"},
    };
    root()->money->AddMoney(7, true);
    for (const auto& [fields, message] : cases) {
        Reconfigure("Classic", fields);
        Restart();
        host->Start(Application::firstScene);
        Pass(0.2);
        EXPECT_THAT(TakeFaults(), Contains(HasSubstr(message)));
    }
    Reconfigure("Classic", R"("startClaimed": true)");
    Relaunch();
    // One fault, about not saving, and the 7 coins found again show that the runs with a faulty
    // set did not overwrite the earlier save.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("The world is not saved")));
    EXPECT_EQ(coins(), 7);
}

TEST_F(Skins, CopiedAndMissingIdsAreReplaced) {
    std::vector<Ref<IdContainer>> items;
    for (const std::int64_t id : {7, 7, -1, 9}) {
        items.push_back(Resources::Create<BaseHCItemViewConfig>("Item"));
        items.back()->setId(id);
    }
    IdHandler::CheckListIds(items);
    EXPECT_EQ(items[0]->Id(), 7);
    EXPECT_EQ(items[3]->Id(), 9);
    // The set holds -1, 7, 9 and the two new ids. Its size is 5 only if the copied 7 and the
    // missing -1 were replaced by ids that differ from these and from each other.
    EXPECT_EQ((std::set<std::int64_t>{-1, 7, 9, items[1]->Id(), items[2]->Id()}.size()), 5);
}

class Shop : public Skins {
protected:
    void SetUp() override {
        Skins::SetUp();
        Push(window<MarloxMainMenuWindow>()->_skinsButton);
        shop = Await<MarloxSkinsWindow>();
        Pass(0.3);
    }
    static Ref<MarloxSkinItemView> Item(const std::string& name) {
        return Scenes::Find<SkinTabContents>()->items.at(IdOf(name));
    }

    Ref<MarloxSkinsWindow> shop;
};

TEST_F(Shop, ASkinThatIsTooDearIsOnlySelectedUntilTheCoinsArrive) {
    const auto melon = Item("Melon");
    TapOn(melon);
    // 0.15 seconds falls within the reaction to a refused purchase, when the overlay shows and the
    // coin button is enlarged beyond 1.2.
    Pass(0.15);
    EXPECT_TRUE(melon->Selected() && !melon->Owned());
    EXPECT_TRUE(Visible(melon->_noMoneyTweenOverlay));
    EXPECT_GT(shop->_getCoinsButton->transform()->localScale().x, 1.2f);

    Push(shop->_getCoinsButton);
    Push(shop->_getCoinsButton);
    Pass(3);
    EXPECT_EQ(coins(), 1000);
    EXPECT_FALSE(Visible(melon->_noMoneyParent));

    TapOn(melon);
    EXPECT_EQ(coins(), 850);
    EXPECT_TRUE(Visible(melon->_activatedParent) && Visible(melon->_particleSystem));
    EXPECT_FALSE(Visible(melon->_unboughtParent) || Visible(Item("Classic")->_activatedParent));
    TapOn(Item("Classic"));
    TapOn(melon);
    EXPECT_EQ(coins(), 850);
    EXPECT_EQ(skins()->ActiveSkinId(), melon->id);
}

TEST_F(Shop, ASkinForAnAdvertisementNeedsItWatchedAndALockedOneIgnoresPresses) {
    const auto ads = Spawn<HeldAds>();
    const auto forest = Item("Forest");
    TapOn(Item("Rainbow"));
    EXPECT_EQ(skins()->selectedSkinId, IdOf("Classic"));
    ads->available = false;
    TapOn(forest);
    EXPECT_TRUE(forest->Selected());
    EXPECT_TRUE(ads->requests.empty());

    ads->available = true;
    // The refusal comes first because a watched advertisement hands the skin over, after which
    // there is nothing left to request. Tapping the already selected skin asks again.
    for (const bool watched : {false, true}) {
        TapOn(forest);
        ads->Answer(watched);
        EXPECT_EQ(Visible(forest->_activatedParent), watched);
        EXPECT_EQ(Visible(forest->_forAdParent), !watched);
    }
}

} // namespace
} // namespace Marlox::UI

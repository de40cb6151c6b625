#include "meta/EconomyGame.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestPanelManager.h"
#include "meta/shop/ShopInstPanel.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/ShopPanelManager.h"
#include "state/ContentTables.h"
#include "state/GameData.h"

namespace brisk {
namespace {

using namespace testing;

struct Quests : Test {
    Quests() { game.EnterCastle(); }
    QuestManager& quests() const { return game.Get<QuestManager>(); }
    const std::vector<DataQuest>& DailyRows() const { return game.Get<GameData>().Tables().dailyQuests.dataQuests; }

    EconomyGame game;
};

TEST_F(Quests, ADayOfDailyQuestsPaysOutAndBeginsAgain) {
    const SaveData before = game.save();
    int coins = 0, gems = 0;
    for (const DataQuest& quest : DailyRows()) {
        coins += quest.rewardSC;
        gems += quest.rewardHC;
        if (quest.tag == "AllDoneDaily") continue;
        EXPECT_EQ(game.save().dailyQuestTimesDone[0], 0) << "all done before " << quest.tag;
        for (int step = 0; step < quest.timesToDo; ++step) quests().IncrementDailyQuest(*QuestTypeOf(quest.tag));
    }
    game.Use("Quests");
    game.Use("QuestsDailyTab");
    for (const DataQuest& quest : DailyRows()) {
        game.Tap("QuestCollect_" + quest.tag);
        game.Wait(1.5);
    }
    EXPECT_EQ(game.save().coins, before.coins + coins);
    EXPECT_EQ(game.save().hardCurrency, before.hardCurrency + gems);
    EXPECT_TRUE(game.Shows("All done for today"));

    game.Use("QuestsPopupClose");
    game.Wait(1);
    EXPECT_EQ(game.save().notificationsConcent, SaveData::consentGiven);
    game.Restart(25 * 3600);
    game.EnterCastle();
    game.Wait(4);
    EXPECT_THAT(game.save().dailyQuestTimesDone, Each(0));
    EXPECT_TRUE(quests().dailyBadge->IsActiveSelf());
    game.Use("Quests");
    game.Use("QuestGo_BuyEggDaily");
    EXPECT_TRUE(game.CanTap("ShopBuy_Random_Egg"));
}

TEST_F(Quests, TheAllDoneCheckEndsWhenTheOneOpenQuestIsAnother) {
    std::ranges::fill(game.save().dailyQuestTimesDone, 99);
    game.save().dailyQuestTimesDone.back() = 0;
    quests().IncrementDailyQuest(QuestType::MergeDaily);
    EXPECT_EQ(game.save().dailyQuestTimesDone.front(), 99);
}

TEST_F(Quests, ACampaignQuestClimbsAndPaysOnceWhateverInterruptsTheCollect) {
    const SaveData before = game.save();
    quests().IncrementCampaignQuestTimes("Level", 6);
    game.Use("Quests");
    game.Use("QuestsCampaignTab");
    const Ref<Button> pointedAt = quests().campaignPanel->TutorialQuestCollectButton();
    game.Frame();
    game.DoubleTap(pointedAt->object().Position());
    game.Wait(2);
    EXPECT_FALSE(pointedAt);
    EXPECT_EQ(game.save().hardCurrency, before.hardCurrency + 30);
    EXPECT_TRUE(game.Shows("3 / 3"));

    game.Tap("QuestCollect_Level");
    game.Tap("QuestsDailyTab");
    game.Use("QuestsCampaignTab");
    game.Wait(1);
    EXPECT_EQ(std::ranges::count(game.Buttons(), "QuestCollect_Level"), 1);

    game.Tap("QuestCollect_Level");
    game.Use("QuestsPopupClose");
    game.Wait(1);
    game.Kill();
    game.Launch();
    game.EnterCastle();
    EXPECT_EQ(game.save().coins, before.coins + 100);
    EXPECT_EQ(game.save().hardCurrency, before.hardCurrency + 30 + 25);
    game.Use("Quests");
    game.Use("QuestsCampaignTab");
    EXPECT_TRUE(game.Shows("6 / 8"));
}

TEST_F(Quests, TheTutorialKeepsThePlayerInThePopupAndOutOfTheBank) {
    game.save().tutorialStep = 10;
    game.Use("Quests");
    game.Use("QuestsDailyTab");
    game.Use("QuestsPopupClose");
    game.Use("QuestGo_LevelDaily");
    EXPECT_TRUE(game.ShowsTerm("LOCKED"));
    EXPECT_TRUE(quests().questsPanel->IsActive());

    game.save().tutorialStep = 11;
    game.Use("QuestsPopupClose");
    game.Use("Shop");
    game.Use("ShopBankTab");
    game.Use("ShopItemsTab");
    const ShopManager& shop = game.Get<ShopManager>();
    ASSERT_TRUE(shop.creaturesPanel->IsActive());
    const auto& cards = shop.creatureShop->itemInstances;
    EXPECT_THAT((std::vector{cards[0]->itemInstanceTag, cards[1]->itemInstanceTag, cards[2]->itemInstanceTag}),
                ElementsAre("Random_Egg", "Basket_Eggs", "Mage01_Egg_01"));
}

TEST(Shop, ACoinPriceRisesWithEachPurchaseUntilThePlayerIsSentToTheBank) {
    EconomyGame game;
    game.save().coins = 200;
    game.EnterCastle();
    const int eggs = game.CountItems("Mage01_Egg_01");
    game.Use("Shop");
    game.DoubleTap(game.FindTouchable("ShopBuy_Mage01_Egg_01")->Position());
    game.Wait(0.5);
    EXPECT_EQ(game.save().coins, 150);
    game.Use("ShopBuy_Mage01_Egg_01");
    EXPECT_EQ(game.save().coins, 50);

    game.Restart();
    game.EnterCastle();
    EXPECT_EQ(game.CountItems("Mage01_Egg_01"), eggs + 2);
    game.Use("Shop");
    EXPECT_TRUE(game.Shows("150"));
    game.Use("ShopBuy_Mage01_Egg_01");
    EXPECT_EQ(game.save().coins, 50);
    EXPECT_TRUE(game.CanTap("Bank_bundle_005"));
}

TEST(Shop, ADiscoveryUnlocksItsGoodsCreditsItsQuestAndLeadsToItsCollection) {
    EconomyGame game;
    game.save().hardCurrency = 120;
    game.EnterCastle();
    const ShopManager& shop = game.Get<ShopManager>();
    EXPECT_FALSE(shop.mainMenuBadge->IsActive());
    EXPECT_FALSE(game.CanTap("Collection"));
    game.Use("Shop");
    game.Use("ShopItemsTab");
    EXPECT_FALSE(game.FindTouchable("ShopBuy_Castle_Vase_06"));
    game.Use("Back");

    game.board().CreateNewMoveableFromShop("Castle_Vase_06", false);
    game.Wait(1);
    EXPECT_TRUE(shop.mainMenuBadge->IsActive());
    EXPECT_THAT(game.save().newQuestCampaignTags, testing::Contains("Vases"));
    game.Use("Collection");
    EXPECT_TRUE(game.Shows("Collection of Vases"));
    EXPECT_TRUE(game.Shows("SECRET"));
    game.Use("Back");
    EXPECT_FALSE(game.CanTap("Collection"));

    game.Use("Shop");
    game.Use("ShopItemsTab");
    EXPECT_TRUE(game.FindTouchable("ShopBuy_Castle_Vase_05"));
    game.Use("ShopBuy_Castle_Vase_06");
    EXPECT_EQ(game.CountItems("Castle_Vase_06"), 2);
    EXPECT_FALSE(shop.mainMenuBadge->IsActiveSelf());
}

}  // namespace
}  // namespace brisk

/*
 * Plays quests and shop through the running game and checks that merges, purchases and won levels
 * reach the counters, badges, rewards and save. The Quests fixture enters the castle before the
 * test body, so its tests change the save under a live scene, while the others build their own
 * game to prepare a save first. Where saved items or quest progress are edited between runs, the
 * order is Restart, edit, EnterCastle, so that the new castle starts from the edited save.
 */
#include "drive/CastleTouches.h"
#include "drive/LevelBot.h"
#include "meta/EconomyGame.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestPanelManager.h"
#include "meta/rules/QuestList.h"
#include "meta/shop/ShopInstPanel.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/ShopPanelManager.h"
#include "state/CastleSnapshot.h"
#include "state/ContentTables.h"
#include "state/GameData.h"

namespace brisk {
namespace {

using namespace testing;

// Lets the daily test work out its expected rewards from the same rows the game uses.
const ContentTables& Tables(const EconomyGame& game) { return game.Get<GameData>().Tables(); }

struct Quests : Test {
    Quests() { game.EnterCastle(); }
    // Looked up on each call rather than kept, because tests leave the castle for a level or
    // launch the game again in between.
    QuestManager& quests() const { return game.Get<QuestManager>(); }

    EconomyGame game;
};

TEST(DailyQuests, ADayOfPlayFinishesThemAllAndTheNextDayTheyBeginAgain) {
    EconomyGame game;
    game.save().hardCurrency = 100;
    game.EnterCastle();
    // The first visit gives the save its quests for the day; after the restart their progress can
    // be edited before the castle is entered again.
    game.Restart();
    // The day so far: each quest is one step short, and the creatures have been put to sleep already.
    int coins = 0, gems = 0;
    QuestList daily = QuestList::Daily(game.save(), Tables(game).dailyQuests);
    for (int slot = 0; slot < daily.Size(); ++slot) {
        const DataQuest& quest = daily.Row(slot);
        coins += quest.rewardSC;
        gems += quest.rewardHC;
        const bool isDone = quest.tag == "SleepDaily", isLeft = quest.tag == "AllDoneDaily";
        // A quest that asks for 3 is set to 2, so one action finishes it. SleepDaily is already
        // full, and AllDoneDaily stays at 0, so that only the day's play can complete it.
        game.save().dailyQuestTimesDone[slot] = isDone ? quest.timesToDo : isLeft ? 0 : quest.timesToDo - 1;
    }
    game.EnterCastle();
    const QuestManager& quests = game.Get<QuestManager>();
    EXPECT_FALSE(quests.mainMenuBadge->IsActive());

    DragTile(game, {33, 23}, {34, 24});
    game.Wait(1);
    for (const char* button :
         {"Shop", "ShopCreaturesTab", "ShopBuy_Random_Egg", "ShopItemsTab", "ShopBuy_Castle_Chair_01", "Back"}) {
        game.Use(button);
        game.Wait(0.5);
    }
    game.TapBuilding(*game.board().treasury);
    game.Tap("DailyCoins");
    ASSERT_TRUE(game.WaitUntil([&] { return game.engine().SceneName() == "Gameplay"; }));
    LevelBot(game).PlayLevel();
    game.Wait(2.5);
    game.TakeRewards();
    game.Use("Back");
    EXPECT_TRUE(quests.mainMenuBadge->IsActive());

    // A copy, so that the totals can still be compared after the rewards have gone into the live
    // save.
    const SaveData before = game.save();
    game.Use("Quests");
    game.Use("QuestsDailyTab");
    for (int slot = 0; slot < daily.Size(); ++slot) {
        game.Tap("QuestCollect_" + std::string(*game.save().dailyQuestTypeTag[slot]));
        game.Wait(1.5);
    }
    // Both sums were taken from the table rows earlier, so each quest must have paid its reward
    // exactly once.
    EXPECT_EQ(game.save().coins, before.coins + coins);
    EXPECT_EQ(game.save().hardCurrency, before.hardCurrency + gems);
    EXPECT_TRUE(game.Shows("All done for today"));

    game.Use("QuestsPopupClose");
    game.Wait(1);
    EXPECT_EQ(game.save().notificationsConcent, SaveData::consentGiven);
    // More than a whole day passes, so the next visit falls on a new day whatever the hour was.
    game.Restart(25 * 3600);
    game.EnterCastle();
    game.Wait(4);
    EXPECT_THAT(game.save().dailyQuestTimesDone, Each(0));
    EXPECT_THAT(game.save().dailyQuestLevel, Each(1));
    EXPECT_TRUE(game.Get<QuestManager>().dailyBadge->IsActiveSelf());
    game.Use("Quests");
    game.Use("QuestGo_BuyEggDaily");
    EXPECT_TRUE(game.CanTap("ShopBuy_Random_Egg"));
}

TEST_F(Quests, TheAllDoneCheckEndsWhenTheOneOpenQuestIsAnother) {
    // Every quest stands far above its target except the last, which is the one left open.
    std::ranges::fill(game.save().dailyQuestTimesDone, 99);
    game.save().dailyQuestTimesDone.back() = 0;
    // The first thing checked is that this call returns at all; a search for the all-done quest
    // that never gave up would hang here.
    quests().IncrementDailyQuest(QuestType::MergeDaily);
    EXPECT_EQ(game.save().dailyQuestTimesDone.front(), 99);
}

TEST_F(Quests, ALevelWonInPlayClimbsTheCampaignQuestToItsNextTarget) {
    game.Use("Play");
    game.Tap("ConfirmPlay");
    ASSERT_TRUE(game.WaitUntil([&] { return game.engine().SceneName() == "Gameplay"; }));
    ASSERT_TRUE(LevelBot(game).PlayLevel().won);
    ASSERT_TRUE(game.WaitUntil([&] { return game.engine().SceneName() == "MainMenu"; }));
    game.Wait(4);
    EXPECT_TRUE(quests().campaignBadge->IsActiveSelf());

    const int gems = game.save().hardCurrency;
    game.Use("Quests");
    game.Use("QuestsCampaignTab");
    // While a reward waits, the card offers Collect in place of Go; once it is collected, Go is
    // back with the next target.
    EXPECT_FALSE(game.CanTap("QuestGo_Level"));
    game.Tap("QuestCollect_Level");
    game.Wait(1.5);
    EXPECT_EQ(game.save().hardCurrency, gems + 30);
    EXPECT_TRUE(game.CanTap("QuestGo_Level"));
    // The win that met the first target also counts towards the next, so the card starts at 1 of
    // 3.
    EXPECT_TRUE(game.Shows("1 / 3"));
}

TEST_F(Quests, ACampaignQuestClimbsAndPaysOnceWhateverInterruptsTheCollect) {
    const SaveData before = game.save();
    // Six wins at once pass the targets of 1 and 3 but not the one of 8. The two collects
    // therefore pay 30 gems, then 100 coins and 25 gems, and the quest ends at "6 / 8".
    quests().IncrementCampaignQuestTimes("Level", 6);
    game.Use("Quests");
    game.Use("QuestsCampaignTab");
    // Kept as a reference to see that the button the tutorial points at is gone after the collect,
    // and that a double tap on it pays once.
    const Ref<Button> pointedAt = quests().campaignPanel->TutorialQuestCollectButton();
    game.Frame();
    game.DoubleTap(pointedAt->object().Position());
    game.Wait(2);
    EXPECT_FALSE(pointedAt);
    EXPECT_EQ(game.save().hardCurrency, before.hardCurrency + 30);
    // The count is 6, but the card does not show more than its target.
    EXPECT_TRUE(game.Shows("3 / 3"));

    // Switching tabs right after the tap interrupts the collect. On return there must be exactly
    // one collect button, neither lost nor doubled.
    game.Tap("QuestCollect_Level");
    game.Tap("QuestsDailyTab");
    game.Use("QuestsCampaignTab");
    game.Wait(1);
    EXPECT_EQ(std::ranges::count(game.Buttons(), "QuestCollect_Level"), 1);

    // This time closing the popup interrupts the collect, and a kill follows. The totals below
    // show that the reward was still paid once and saved.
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
    // At step 10 neither closing the popup nor a quest's Go button may lead out of it.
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
    // At step 11 the shop opens, but both tab presses must be ignored, so the creatures page stays
    // in front.
    game.Use("ShopBankTab");
    game.Use("ShopItemsTab");
    const ShopManager& shop = game.Get<ShopManager>();
    ASSERT_TRUE(shop.creaturesPanel->IsActive());
    const auto& cards = shop.creatureShop->itemInstances;
    EXPECT_THAT((std::vector{cards[0]->itemInstanceTag, cards[1]->itemInstanceTag, cards[2]->itemInstanceTag}),
                ElementsAre("Random_Egg", "Basket_Eggs", "Mage01_Egg_01"));
}

// The price climbs by 50 with each egg: 200 coins pay 50 and then 100, which leaves 50, too little
// for the third at 150.
TEST(Shop, ACoinPriceRisesWithEachPurchaseUntilThePlayerIsSentToTheBank) {
    EconomyGame game;
    game.save().coins = 200;
    game.EnterCastle();
    const int eggs = game.CountItems("Mage01_Egg_01");
    game.Use("Shop");
    // The second tap must not buy another egg, so exactly 50 coins are gone.
    game.DoubleTap(game.FindTouchable("ShopBuy_Mage01_Egg_01")->Position());
    game.Wait(0.5);
    EXPECT_EQ(game.save().coins, 150);
    game.Use("ShopBuy_Mage01_Egg_01");
    EXPECT_EQ(game.save().coins, 50);

    game.Restart();
    game.EnterCastle();
    EXPECT_EQ(game.CountItems("Mage01_Egg_01"), eggs + 2);
    game.Use("Shop");
    // The raised price has to survive the restart along with the two eggs.
    EXPECT_TRUE(game.Shows("150"));
    game.Use("ShopBuy_Mage01_Egg_01");
    EXPECT_EQ(game.save().coins, 50);
    EXPECT_TRUE(game.CanTap("Bank_bundle_005"));
}

TEST(Shop, AMergeThatDiscoversALevelUnlocksItsGoodsCreditsItsQuestAndLeadsToItsCollection) {
    EconomyGame game;
    game.save().hardCurrency = 120;
    game.EnterCastle();
    // Three fine vases in the courtyard, where no one has seen such a thing yet.
    const std::vector<TileCastle> vases{{36, 28}, {37, 28}, {36, 30}};
    std::vector<SavedItem> items = game.board().SnapshotItems().value();
    for (TileCastle tile : vases) {
        // A vase saved onto a taken tile would spoil the merge later, so the space is checked
        // first.
        ASSERT_TRUE(game.board().HasSpaceFor({tile, {}}));
        items.push_back({"Castle_Vase_05", tile.column, tile.row});
    }
    game.Restart();
    // Stored between Restart and EnterCastle, so that the castle is built with the vases already
    // in place.
    StoreItems(game.save(), items);
    game.EnterCastle();
    // Finds the quest's slot anew on each call. The quest must be among the campaign quests,
    // because the slot is used without a check.
    const auto vasesDone = [&] {
        return game.save()
            .campaignQuestTimesDone[*QuestList::Campaign(game.save(), Tables(game).campaignQuests).SlotOf("Vases")];
    };
    const int questCount = vasesDone();

    const ShopManager& shop = game.Get<ShopManager>();
    EXPECT_FALSE(shop.mainMenuBadge->IsActive());
    EXPECT_FALSE(game.CanTap("Collection"));
    game.Use("Shop");
    game.Use("ShopItemsTab");
    EXPECT_FALSE(game.FindTouchable("ShopBuy_Castle_Vase_06"));
    game.Use("Back");

    // Moves the vase from {36, 30} to {36, 29}, next to the one at {36, 28}, which already has its
    // neighbour at {37, 28}. The three then merge into one Castle_Vase_06.
    DragTile(game, vases[2], {36, 29});
    game.Wait(1.5);
    ASSERT_EQ(game.CountItems("Castle_Vase_06"), 1);
    EXPECT_TRUE(shop.mainMenuBadge->IsActive());
    EXPECT_THAT(game.save().newQuestCampaignTags, testing::Contains("Vases"));
    EXPECT_GT(vasesDone(), questCount);
    game.Use("Collection");
    EXPECT_TRUE(game.Shows("Collection of Vases"));
    EXPECT_TRUE(game.Shows("SECRET"));
    game.Use("Back");
    // One visit is enough: the button leads to the new discovery and then goes away.
    EXPECT_FALSE(game.CanTap("Collection"));

    game.Use("Shop");
    game.Use("ShopItemsTab");
    EXPECT_TRUE(game.FindTouchable("ShopBuy_Castle_Vase_05"));
    game.Use("ShopBuy_Castle_Vase_06");
    // One vase from the merge and one from the shop, which did not sell it before the discovery.
    EXPECT_EQ(game.CountItems("Castle_Vase_06"), 2);
    EXPECT_FALSE(shop.mainMenuBadge->IsActiveSelf());
}

}  // namespace
}  // namespace brisk

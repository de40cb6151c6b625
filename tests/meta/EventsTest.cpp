/*
 * Drives a whole game with a simulated clock through its timed events: a merge phase, a win phase
 * and then a discount in the shop. The tests put event items on the board, move the clock past a
 * phase's end, and check that the items are gone and their coins paid exactly once. Coins are
 * noted before each jump, because the payment comes with the removal and not with the popup's
 * button.
 */
#include "meta/EconomyGame.h"
#include "meta/events/EventManager.h"
#include "meta/shop/ShopInstPanel.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/ShopPanelManager.h"

namespace brisk {
namespace {

using namespace testing;

constexpr double day = 24 * 3600;

/// Without a store there are no offers, whose popup would come between.
struct Events : Test {
    Events() { game.save().level = 121; }
    void Leave(int count, const std::string& tag) {
        for (int made = 0; made < count; ++made) game.board().CreateNewMoveableFromShop(tag, false);
        game.Wait(2);
    }

    EconomyGame game{{.now = DateTime::From({2026, 12, 2, 12}), .settings = R"({"storeUnreachable": true})"}};
};

TEST_F(Events, AnEventRunsThroughItsThreePhasesAndPaysForWhatIsLeft) {
    game.EnterCastle();
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Ends 14 December 2026, 23:00"));
    game.Use("EventWinTab");
    EXPECT_TRUE(game.Shows("Starts 11 December 2026, 5:00"));
    game.Use("EventPanelClose");
    EXPECT_TRUE(game.Get<EventManager>().CurrentEvent()->isMergePhase);
    Leave(4, "Castle_EventMerge_01");

    const int coins = game.save().coins;
    // From 2 December, 15 days lead to the 17th: past the merge phase's end on the 14th, and
    // before the win phase's on the 24th.
    game.Away(15 * day);
    game.Wait(1);
    EXPECT_EQ(game.CountItems("Castle_EventMerge_01"), 0);
    EXPECT_TRUE(game.Shows("20"));
    game.Use("EventOverOK");
    game.TakeRewards();
    EXPECT_EQ(game.save().coins, coins + 20);
    EXPECT_TRUE(game.Shows("Ends 24 December 2026, 23:00"));
    EXPECT_TRUE(game.Get<EventManager>().IsWinEventRunning());
    game.Use("EventPanelClose");
    Leave(3, "Castle_EventWin_01");

    game.Away(10 * day);
    game.Wait(1);
    EXPECT_EQ(game.CountItems("Castle_EventWin_01"), 0);
    EXPECT_EQ(game.save().coins, coins + 20 + 30) << "paid with the items' removal";
    game.Use("EventOverOK");
    game.TakeRewards();
    // The total is still 20 + 30, so closing the popup and taking rewards adds nothing to what the
    // removal paid.
    EXPECT_EQ(game.save().coins, coins + 50);
    EXPECT_TRUE(game.Shows("-25%"));
    game.Use("EventPanelClose");
    game.Use("Shop");
    const ShopInstPanel& egg = *game.Get<ShopManager>().creatureShop->itemInstances[2];
    EXPECT_EQ(egg.itemInstanceTag, "Dragon01_Egg_01");
    EXPECT_TRUE(egg.isItemUnlocked);
    EXPECT_EQ(egg.priceGems, 98);
    game.Use("Back");

    game.Restart(3 * 365 * day);
    game.EnterCastle();
    EXPECT_FALSE(game.CanTap("EventButton"));
    EXPECT_EQ(game.save().currentEventID, -1);
}

TEST_F(Events, AKillAtTheCompensationPopupLeavesThePlayerWithTheCoins) {
    game.EnterCastle();
    game.Wait(1);
    game.Use("EventPanelClose");
    Leave(2, "Castle_EventMerge_02");
    const int coins = game.save().coins;

    game.Restart(31 * day);
    // The kill must fall while the popup waits for its answer, so the test stops here if it never
    // comes.
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("EventOverOK"); }));
    game.Kill();
    game.Launch();
    game.EnterCastle();
    EXPECT_EQ(game.save().coins, coins + 36);
    EXPECT_EQ(game.CountItems("Castle_EventMerge_02"), 0);
}

TEST_F(Events, BeginOnlyAfterLevelTwenty) {
    // Saved levels run 100 ahead of those on show, so 120 is level 20, one short of the fixture's
    // 121.
    game.save().level = 120;
    game.EnterCastle();
    EXPECT_FALSE(game.FindTouchable("EventButton"));
}

}  // namespace
}  // namespace brisk

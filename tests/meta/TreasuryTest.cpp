/*
 * Plays through the castle's paid and daily rewards and compares the balances with the starting 10
 * coins and 35 gems. The Treasury fixture opens the building and plays a coin level, whose
 * winnings wait in the CoinsAfterLevel preference until they are paid out and it returns to 0. Up
 * to 200 coins are simply collected, while a larger sum brings a choice between coins alone and a
 * matching amount of gems. The other tests cover upgrades for crowns, the money tree's thirty
 * payments and a room bought with money.
 */
#include "EconomyGame.h"
#include "drive/LevelBot.h"
#include "meta/shop/ShopManager.h"
#include "platform/desktop/Clocks.h"
#include "platform/desktop/LocalServices.h"

namespace brisk {
namespace {

struct Treasury : testing::Test {
    // The save is changed before the castle is entered, so that the castle is built with this
    // treasury level and an open room.
    void Visit(int treasuryLevel) {
        game.save().treasuryLevel = treasuryLevel;
        game.save().roomStates[1] = 1;
        game.EnterCastle();
        game.TapBuilding(*game.board().treasury);
    }

    /// Gives the coins that are waiting to be paid.
    int PlayCoinLevel() {
        game.Tap("DailyCoins");
        game.WaitUntil([&] { return game.engine().SceneName() == "Gameplay"; });
        LevelBot(game).PlayLevel();
        // Read at once, because the payout sets it back to 0 and the tests need the sum
        // afterwards.
        const int won = game.services().preferences.GetInt("CoinsAfterLevel");
        game.Wait(2.5);
        return won;
    }

    /// A coin level with the treasury at its height, and the choice of payout.
    void TakeRichHaul(bool isMatched) {
        Visit(20);
        const int won = PlayCoinLevel();
        ASSERT_GT(won, 200);
        if (isMatched) {
            game.Use("PayoutGems");
            game.Use("CheckoutConfirm");
        } else {
            game.Use("PayoutCoins");
        }
        game.TakeRewards();
        game.Use("Back");
        // The coins are paid in both cases and the gems come on top: 250 won gives 260 coins, and
        // 285 gems if matched or 35 if not.
        EXPECT_EQ(std::pair(game.save().coins, game.save().hardCurrency),
                  std::pair(10 + won, 35 + (isMatched ? won : 0)));
        EXPECT_EQ(game.services().preferences.GetInt("CoinsAfterLevel"), 0);
        EXPECT_FALSE(game.controller().isUIOpen);
    }

    EconomyGame game;
};

TEST_F(Treasury, TheCoinLevelPaysOnceADayAndCostsNoLife) {
    Visit(1);
    const int won = PlayCoinLevel();
    ASSERT_THAT(won, testing::AllOf(testing::Gt(0), testing::Le(200)));
    game.Use("RewardCollect");
    // A second try on the same day must not leave the castle for a level.
    game.Use("DailyCoins");
    EXPECT_FALSE(game.controller().IsLeaving());

    // A new run before the day passes, so the coins and the level counter checked at the end must
    // have survived it.
    game.Launch();
    game.EnterCastle();
    game.Away(24 * 3600);
    game.TapBuilding(*game.board().treasury);
    game.Use("DailyCoins");
    EXPECT_TRUE(game.controller().IsLeaving());
    EXPECT_EQ(std::tuple(game.save().coins, game.save().lives, game.save().coinLevelToPlay),
              std::tuple(10 + won, 5, 2));
}

TEST_F(Treasury, AKillJustAfterAClaimStillCountsTheNextPeriodFromTheClaim) {
    game.save().dailyCoinstInit = false;
    Visit(1);
    game.Away(25 * 3600);
    game.Wait(3);  // so that the claim is written at once
    game.Tap("DailyCoins");
    ASSERT_TRUE(game.controller().IsLeaving());
    game.Kill();  // before the timer's next frame
    // The clock moves on while no game runs. Counted from the claim, 24 - 23 leaves just under an
    // hour; a day counted from the next launch would read 23 hours instead.
    game.clock().Advance(23 * 3600);
    game.Launch();
    game.EnterCastle();
    EXPECT_THAT(game.services().preferences.GetString("PlayerDailyCoinsTimer"), testing::StartsWith("00:"))
        << "an hour is left of the day that began with the claim";
}

TEST_F(Treasury, ARichHaulCanBeMatchedInGems) { TakeRichHaul(true); }

TEST_F(Treasury, ARichHaulCanBeTakenAsCoinsAlone) { TakeRichHaul(false); }

TEST(TreasuryPayout, AboveTwoHundredThePlayerChoosesAndWithoutAStoreGetsTheCoins) {
    // The two sides of the limit: 200 offers no choice, 201 does. With the store out of reach,
    // choosing gems must end like choosing coins, with the coins paid and no gems added.
    const std::pair<int, const char*> cases[] = {{200, nullptr}, {201, "PayoutCoins"}, {201, "PayoutGems"}};
    for (const auto& [won, choice] : cases) {
        EconomyGame game({.settings = R"({"storeUnreachable": true})"});
        // Stands for a level already played, so it has to be set before the castle looks for
        // winnings to pay.
        game.services().preferences.SetInt("CoinsAfterLevel", won);
        game.EnterCastle();
        game.Wait(0.6);
        if (choice) game.Use(choice);
        game.Use("RewardCollect");
        game.Wait(1);

        // The sums are checked in a new run, so they show what was saved and not only what was in
        // memory.
        game.Launch();
        EXPECT_EQ(std::pair(game.save().coins, game.save().hardCurrency), std::pair(10 + won, 35));
        EXPECT_EQ(game.services().preferences.GetInt("CoinsAfterLevel"), 0) << "a kill would have it paid twice";
    }
}

TEST_F(Treasury, ACoinLevelThatPaidNothingLeavesThePlayerInAFreeCastle) {
    Visit(1);
    game.Tap("DailyCoins");
    ASSERT_TRUE(game.WaitUntil([&] { return game.engine().SceneName() == "Gameplay"; }));
    game.Wait(2);
    // Leaves the level without finishing it, so the castle finds nothing to pay and must not stay
    // locked waiting for a payout.
    game.engine().LoadScene("MainMenu");
    game.Wait(2);
    EXPECT_TRUE(game.CanTap("Play") && game.CanTap("Settings"));
    EXPECT_FALSE(game.CanTap("Back") || game.controller().isUIOpen);
}

// 209 crowns are the exact price of going from level 1 to level 20, so the balance ends at 0 and
// the upgrade button disappears.
TEST_F(Treasury, NineteenUpgradesCostTwoHundredAndNineCrowns) {
    game.save().crowns = 209;
    Visit(1);
    for (int upgrade = 0; upgrade < 19; ++upgrade) {
        game.Use("TreasuryUpgrade");
        // The second tap must not buy again: after the first round the level has to be 2, not 3.
        game.DoubleTap(game.FindTouchable("TreasuryUpgradeBuy")->Position());
        game.Wait(0.3);
        if (game.CanTap("TreasuryUpgradePopupClose")) game.Use("TreasuryUpgradePopupClose");
        ASSERT_EQ(game.save().treasuryLevel, upgrade + 2);
    }
    EXPECT_EQ(game.save().crowns, 0);
    EXPECT_FALSE(game.CanTap("TreasuryUpgrade"));
    EXPECT_TRUE(game.controller().hud.panels->FindChild("treasury/piece_19")->IsActive());
}

TEST_F(Treasury, TooFewCrownsLeadToTheBankAndBackToTheCastle) {
    Visit(1);
    for (const char* button : {"TreasuryUpgrade", "TreasuryUpgradeBuy"}) game.Use(button);
    // The upgrade cannot be paid for, so the player lands in the bank; going back must leave the
    // level unchanged and the castle usable.
    EXPECT_TRUE(game.Get<ShopManager>().bankPanel->IsActive());
    game.Use("Back");
    EXPECT_EQ(game.save().treasuryLevel, 1);
    EXPECT_TRUE(game.CanTap("Play"));
}

TEST(MoneyTree, ItPaysAtOnceAndThenOnEachOfThirtyDays) {
    EconomyGame game;
    game.EnterCastle();
    game.TapBuilding(*game.board().treeMoney);
    for (const char* button : {"TreeMoneyBuy", "CheckoutConfirm", "RewardCollect"}) game.Use(button);
    game.TapBuilding(*game.board().treeMoney);
    // Already paid today, so another tap only tells the player to come later.
    game.TapBuilding(*game.board().treeMoney);
    EXPECT_TRUE(game.ShowsTerm("floating_later_gems"));
    // Twenty-nine visits, each a day after the last, make thirty payments with the one at
    // purchase. They add up to 7000 gems and use up the last day.
    for (int day = 1; day < 30; ++day) {
        game.Away(24 * 3600);
        game.TapBuilding(*game.board().treeMoney);
    }
    EXPECT_TRUE(game.ShowsTerm("floating_collected"));
    EXPECT_EQ(std::pair(game.save().hardCurrency, game.save().treeMoneyDaysLeft), std::pair(35 + 7000, 0));
}

TEST(PaidRoom, ItOpensWithoutTouchingKeysOrMana) {
    EconomyGame game;
    game.save().levelKeys = 2;
    game.EnterCastle();
    const ClickableInCastle& sign = *game.board().BuildingsOfKind(ClickableObjectType::unlockRoom).front();
    // Copied now, because the sign belongs to this run's board and the room is needed after the
    // restart.
    const int room = sign.roomID;
    game.TapBuilding(sign);
    for (const char* button : {"PayedRoomBuy", "CheckoutConfirm"}) game.Use(button);
    game.Wait(10);
    game.Restart();
    EXPECT_EQ(std::tuple(game.save().roomStates[room], game.save().levelKeys, game.save().scoreCastle),
              std::tuple(1, 2, 0));
}

}  // namespace
}  // namespace brisk

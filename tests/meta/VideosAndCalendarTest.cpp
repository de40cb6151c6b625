/*
 * Checks that a reward video pays only when watched to its end, and that the daily gift and
 * special offer keep to their days. Each entry of videoCases says how to reach a video's button
 * and how to tell that its reward was given, and the Videos tests run every entry through closing
 * early, watching fully and breaking off. The calendar tests move the clock to chosen minutes
 * around five in the morning, when the next gift becomes due.
 */
#include "level/EndGameControler.h"
#include "meta/EconomyGame.h"
#include "meta/bonus/BonusesManager.h"
#include "meta/videos/RewardedAds.h"
#include "platform/desktop/Clocks.h"

namespace brisk {
namespace {

using namespace testing;

// Four lives are one short of full, which leaves exactly one for the video to give back.
void OpenLivesPopup(EconomyGame& game) {
    game.save().lives = 4;
    game.Use("Lives");
}

// The functions are plain pointers, so the lambdas in the table cannot capture anything and get
// the game as their argument.
struct VideoCase {
    const char* name;
    void (*reach)(EconomyGame&);  ///< brings the video's button onto the screen
    const char* button;
    bool (*isRewarded)(EconomyGame&);
};

// A name serves twice: as the suffix of the test's name, where only letters, digits and
// underscores will do, and as the text expected in the log after the ad.
const VideoCase videoCases[] = {
    {"Hearts", OpenLivesPopup, "LivesPopupVideo", [](EconomyGame& game) { return game.save().lives == 5; }},
    {"DailyBonus", [](EconomyGame& game) { game.TapBuilding(*game.board().ballVideos); }, "BonusCollect_1",
     [](EconomyGame& game) { return game.save().powerUpRow == 6; }},
    {"WakeUp",
     [](EconomyGame& game) {
         game.board().CreateNewCreatureFromShop("Elf_01");
         game.board().GoToSleep(*game.board().creatures.at(0)->creatureInCastle);
         game.Wait(0.5);
         game.Use("Creatures");
         game.Use("CreatureWake_0");
     },
     "WakeUpPopupVideo",
     [](EconomyGame& game) {
         return game.board().CountSleepingCreatures() == 0 && !game.board().IsAllCreaturesAsleep();
     }},
    {"MoreTurns",
     [](EconomyGame& game) {
         // Runs the turn counter down to 0 by hand instead of playing the level, then waits for
         // the offer to appear. The reward sets the counter to 3.
         game.EnterLevel(105);
         auto& end = game.Get<EndGameControler>();
         while (end.CurrentCounterValue() > 0) end.ChangeCounterValue();
         game.Wait(5);
     },
     "LoseVideo", [](EconomyGame& game) { return game.Get<EndGameControler>().CurrentCounterValue() == 3; }},
};

struct Videos : TestWithParam<VideoCase> {};

TEST_P(Videos, RewardOnlyWhenWatchedToTheEnd) {
    EconomyGame game;
    game.EnterCastle();
    GetParam().reach(game);
    game.Use(GetParam().button);
    // Closing early gives nothing, but the button must remain, since the same one is used again
    // right after.
    game.Use("VideoClose");
    game.Wait(6);
    EXPECT_FALSE(GetParam().isRewarded(game));

    game.Use(GetParam().button);
    game.Wait(6);
    EXPECT_TRUE(GetParam().isRewarded(game));
    // The log has two spaces after the colon, and the comparison needs both.
    EXPECT_TRUE(game.Logged(std::string("Ad shown:  ") + GetParam().name));
}

TEST_P(Videos, ChangeNothingWhenTheyBreakOff) {
    EconomyGame game({.settings = R"({"videosFailToPlay": true})"});
    game.EnterCastle();
    GetParam().reach(game);
    game.Use(GetParam().button);
    game.Wait(6);
    EXPECT_FALSE(GetParam().isRewarded(game));
    EXPECT_TRUE(game.CanTap(GetParam().button));
}

INSTANTIATE_TEST_SUITE_P(Each, Videos, ValuesIn(videoCases), [](const auto& info) { return info.param.name; });

TEST(VideosThatNeverLoad, HideTheirButtonsAndLeaveTheDailyGiftFree) {
    EconomyGame game({.settings = R"({"videosFailToLoad": true})"});
    game.EnterCastle();
    OpenLivesPopup(game);
    EXPECT_FALSE(game.CanTap("LivesPopupVideo"));
    // Asks for the ad directly, because the button is hidden; the player gets a message and still
    // has four lives.
    game.Get<RewardedAds>().ShowAd(RewardedAdsType::Hearts);
    game.Wait(0.5);
    EXPECT_TRUE(game.ShowsTerm("floating_failed_ads"));
    EXPECT_EQ(game.save().lives, 4);

    game.TapBuilding(*game.board().ballVideos);
    // With no video to be had, the same button gives the gift at once.
    game.Use("BonusCollect_1");
    EXPECT_EQ(game.save().powerUpRow, 6);
}

TEST(DailyBonus, ComesAtFiveOnTheNextDayAndStartsOverAfterTheTwentyEighth) {
    // Half an hour before five, so the tests can tell a new calendar day from the hour at which
    // gifts come.
    EconomyGame game({.now = DateTime::From({2027, 3, 9, 4, 30})});
    game.EnterCastle();
    game.Kill();
    game.Launch();
    game.save().spenderLevel = 1;
    game.save().dailyBonusDay = 26;
    game.EnterCastle();
    const auto skipTo = [&](int day, int hour, int minute) {
        // Away takes a length of time, so the distance from the present moment is worked out here;
        // call it with rising times only. The 1.5 seconds that follow still leave 4:59 before
        // five.
        game.Away(TotalSeconds(DateTime::From({2027, 3, day, hour, minute}) - game.clock().Now()));
        game.Wait(1.5);
    };

    game.TapBuilding(*game.board().ballVideos);
    // Day 26 is done, so 27 is on offer. The double tap must give the gift only once.
    game.DoubleTap(game.FindTouchable("BonusCollect_27")->Position());
    game.Wait(0.5);
    game.TakeRewards();
    EXPECT_EQ(game.save().powerUpColumn, 6);
    EXPECT_TRUE(game.Shows("Next gift: 10 March, 5:00"));
    // Five o'clock on the 9th has passed, but the gift taken at 4:30 counts for that day, so the
    // next one comes on the 10th.
    skipTo(9, 5, 1);
    EXPECT_FALSE(game.CanTap("BonusCollect_28"));
    skipTo(10, 4, 59);
    EXPECT_FALSE(game.CanTap("BonusCollect_28"));
    skipTo(10, 23, 50);
    game.Use("BonusCollect_28");
    game.TakeRewards();
    EXPECT_EQ(game.save().spell04, 6);
    // Only about five hours after the last gift, yet five o'clock has passed again, and after day
    // 28 the count returns to 1.
    skipTo(11, 5, 1);
    EXPECT_TRUE(game.CanTap("BonusCollect_1"));
}

TEST(ClockSetBackByYears, TheNextGiftAndTheNextOfferAreStillADayAway) {
    EconomyGame game;
    game.save().level = 120;
    // Both dates lie years ahead of the game's clock. Taken literally they would block the gift
    // and the offer for all that time; 25 hours must be enough for both to move on.
    game.save().dailyBonusDate = game.save().specialOfferDate = "1 May 2031, 5:00";
    game.save().specialOfferTag = "fireball";
    game.EnterCastle();
    game.Wait(2);
    EXPECT_FALSE(game.Get<BonusesManager>().dailyBonusActive);
    EXPECT_EQ(game.save().specialOfferTag, "fireball");

    game.Away(25 * 3600);
    game.Wait(2);
    EXPECT_TRUE(game.Get<BonusesManager>().dailyBonusActive);
    EXPECT_EQ(game.save().specialOfferTag, "lightning");
}

}  // namespace
}  // namespace brisk

/*
 * Checks small pure rules with tables of inputs and expected results: number and time formatting,
 * counter steps, lives earned, rewards and bonus codes. No game is started, and the last two work
 * on a plain SaveData. The cases sit at the edges where a rule changes, so they document its
 * limits.
 */
#include <gtest/gtest.h>

#include "meta/rules/BonusCodes.h"
#include "meta/rules/Countdown.h"
#include "meta/rules/Counting.h"
#include "meta/rules/Rewards.h"
#include "state/SaveData.h"

namespace brisk {
namespace {

using namespace std::chrono_literals;

TEST(Counting, LargeNumbersAreShortenedAndHalvesGoToTheEvenDigit) {
    // Three digits are kept, and an exact half goes to the even one: 150.5k becomes 150k but
    // 151.5k becomes 152k. The suffix ends before a million, which is written out.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},         {999, "999"},     {1000, "1k"},     {1234, "1.23k"},  {1125, "1.12k"},      {9999, "10k"},
        {12345, "12.3k"}, {123456, "123k"}, {150500, "150k"}, {151500, "152k"}, {1000000, "1000000"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(UIFriendlyNumber(number), text);
}

TEST(Counting, ACounterTakesSixtyStepsAtMost) {
    // Up to 60 apart, the step is 1. Beyond that the distance is divided by 60 and rounded: 1000 /
    // 60 = 16.7 gives 17, and -100 / 60 gives -2.
    const std::array<int, 4> cases[] = {{7, 7, 0, 0}, {10, 40, 30, 1}, {0, 1000, 60, 17}, {100, 0, 60, -2}};
    for (const auto& [from, to, count, step] : cases) {
        const CountSteps steps = StepsBetween(from, to);
        EXPECT_EQ(std::pair(steps.count, steps.step), std::pair(count, step)) << from << " to " << to;
    }
}

TEST(Countdown, DaysAreShownOnlyFromOneUp) {
    EXPECT_EQ(GetFormattedTime(59min + 59s + 999ms), "00:59:59");
    EXPECT_EQ(GetFormattedTime(26h + 3min + 4s), "01 days 02:03:04");
}

TEST(Countdown, EachPeriodBegunSinceTheTimerRanOutEarnsALife) {
    // At exactly -30 minutes the second period has not begun, one millisecond later it has. Five
    // lives is the cap, even after a century.
    const std::pair<std::chrono::milliseconds, int> cases[] = {{0ms, 1},    {-30min, 1},  {-30min - 1ms, 2},
                                                               {-55min, 2}, {-150min, 5}, {-24h * 365 * 100, 5}};
    for (const auto& [remaining, lives] : cases) EXPECT_EQ(LivesEarned(remaining, 30min), lives) << remaining.count();
}

TEST(Rewards, EachKindGoesToItsOwnStockAndHeartsToNone) {
    SaveData save;
    // Twelve different amounts, so a reward booked to the wrong stock shows up.
    AddRewards(save, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}});
    const std::array stocks{save.coins,         save.spell01,      save.spell02,     save.spell03,
                            save.spell04,       save.spell05,      save.powerUpArea, save.powerUpRow,
                            save.powerUpColumn, save.hardCurrency, save.crowns,      save.lives};
    EXPECT_EQ(stocks, (std::array{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}));
    for (int noKind : {-1, 18}) EXPECT_EQ(GetRewardSprite(static_cast<RewardKind>(noKind)), "icons/coin");
}

TEST(BonusCodes, ACodeMustBeExactUnusedAndWithinThePlayersLevel) {
    // The save is at level 120, so GIFT just qualifies and LATER misses by one. The empty code is
    // listed and still must not match empty input.
    const std::vector<BonusCode> codes{{"GIFT", 120}, {"USED", 101}, {"", 0}, {"LATER", 121}};
    SaveData save;
    save.level = 120;
    save.bonusCodesUsed = {"USED"};
    EXPECT_EQ(FindRedeemable(codes, "GIFT", save), &codes[0]);
    for (const char* typed : {"gift", "GIFT ", "USED", "", "LATER"}) EXPECT_FALSE(FindRedeemable(codes, typed, save));
}

}  // namespace
}  // namespace brisk

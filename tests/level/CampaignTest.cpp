#include <gmock/gmock.h>

#include "BoardAtRest.h"
#include "drive/LevelBot.h"

namespace brisk {
namespace {

LevelResult Play(int index, std::uint64_t seed) {
    Harness game({.seed = seed, .start = LevelAlone(index)});
    LevelBot bot(game);
    bot.beforeEachMove = ExpectBoardAtRest;
    const LevelResult result = bot.PlayLevel();
    EXPECT_THAT(game.Errors(), testing::IsEmpty()) << "level " << index;
    return result;
}

TEST(Campaign, TheFirstLevelsAreWonAtOnce) {
    for (int index = 101; index <= 105; ++index) EXPECT_TRUE(Play(index, 1).won) << index;
}

TEST(Campaign, CoinLevelsYieldCoins) {
    for (int index = 0; index <= 1; ++index) EXPECT_GT(Play(index, 1).collected, 20) << index;
}

}  // namespace
}  // namespace brisk

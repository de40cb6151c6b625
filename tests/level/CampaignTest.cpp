/*
 * Lets a bot play the real levels from start to end and checks that they can be won, that coin
 * levels pay and that spell lessons spend a charge. Play starts a new game for each index and
 * seed, so no try inherits anything from the one before, and it checks the board before each move
 * and the errors at the end.
 */
#include <gmock/gmock.h>

#include "BoardAtRest.h"
#include "drive/LevelBot.h"
#include "state/SaveData.h"

namespace brisk {
namespace {

constexpr int levelsInAShard = 20;
constexpr std::uint64_t mostTries = 30;

LevelResult Play(int index, std::uint64_t seed) {
    SCOPED_TRACE("level " + std::to_string(index) + ", seed " + std::to_string(seed));
    Harness game({.seed = seed, .start = LevelAlone(index)});
    LevelBot bot(game);
    bot.beforeEachMove = ExpectBoardAtRest;
    const LevelResult result = bot.PlayLevel();
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
    return result;
}

class CampaignFrom : public testing::TestWithParam<int> {};

TEST_P(CampaignFrom, EveryLevelIsWonAndTheBoardIsSoundAfterEachTurn) {
    for (int index = GetParam(); index < GetParam() + levelsInAShard; ++index) {
        bool won = false;
        // The first win ends the search, so only a level lost with all thirty seeds fails. Lost
        // tries still have their boards and errors checked.
        for (std::uint64_t seed = 1; !won && seed <= mostTries; ++seed) won = Play(index, seed).won;
        EXPECT_TRUE(won) << "level " << index;
    }
}

// Each shard plays twenty levels from its parameter on. The campaign's length must be a multiple
// of that, or the last shard would run past its end.
INSTANTIATE_TEST_SUITE_P(Shards, CampaignFrom,
                         testing::Range(SaveData::firstCampaignLevel,
                                        SaveData::firstCampaignLevel + Board::campaignLength, levelsInAShard),
                         testing::PrintToStringParamName());

TEST(Campaign, TheFirstTenLevelsAreWonAtOnce) {
    for (int index = 101; index <= 110; ++index) EXPECT_TRUE(Play(index, 99).won) << index;
}

TEST(Campaign, EveryCoinLevelIsPlayedToItsEndAndYieldsCoins) {
    for (int index = 0; index <= 9; ++index) EXPECT_GT(Play(index, 1).collected, 20) << index;
}

TEST(Campaign, EachSpellIsTaughtInTheLevelThatUnlocksIt) {
    const std::pair<int, int SaveData::*> lessons[]{{109, &SaveData::spell02},
                                                    {110, &SaveData::spell03},
                                                    {112, &SaveData::spell04},
                                                    {114, &SaveData::spell01},
                                                    {117, &SaveData::spell05}};
    for (const auto& [index, charges] : lessons) {
        Harness game({.start = LevelAlone(index)});
        game.save().level = index;
        // Read before play starts, since the lesson must cost exactly one charge.
        const int chargesBefore = game.save().*charges;
        EXPECT_TRUE(LevelBot(game).PlayUntilDecided().won) << index;
        EXPECT_EQ(game.save().*charges, chargesBefore - 1) << index;
    }
}

}  // namespace
}  // namespace brisk

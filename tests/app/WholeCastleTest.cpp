/*
 * Plays a whole campaign through the bot, then judges the result from the final save, the board
 * and the bot's diary of room openings. A second bot is given nothing to do and has to give up
 * with a DriveError.
 */
#include <gmock/gmock.h>

#include "castle/BoardCastle.h"
#include "drive/CampaignBot.h"
#include "state/SaveData.h"

namespace brisk {
namespace {

using namespace testing;

TEST(WholeCastle, APlayerWhoNeverPaysOpensTheLastRoomNearTheEndOfTheCampaign) {
    Harness game;
    CampaignBot bot(game);
    bot.PlayToTheEnd();

    EXPECT_THAT(game.Errors(), IsEmpty());
    EXPECT_EQ(game.save().spenderLevel, 0);
    const BoardCastle& board = game.Get<BoardCastle>();
    for (int room = 0; room <= 32; ++room) EXPECT_EQ(board.StateOfRoom(room), RoomState::open) << "room " << room;
    for (const std::string& tag : board.GetMoveabaleTagsInUnlockedRooms()) {
        EXPECT_FALSE(Contains(board.families.prisonTags, tag)) << tag << " was never opened";
    }

    game.Tap("Play");
    EXPECT_TRUE(game.Shows("Your keys")) << "there is no next door to promise";

    EXPECT_THAT(bot.Diary().back().crystal.level, AllOf(Ge(155), Le(205))) << "docs/pace.md tells how to mend the pace";
    // The first room is measured from the day a default Moment holds, each later one from the room
    // before it. A gap of 5 days passes, 6 fails.
    RoomOpening::Moment before;
    for (const RoomOpening& room : bot.Diary()) {
        EXPECT_LT(room.crystal.day - before.day, 6) << "room " << room.roomID << " keeps the player waiting";
        before = room.crystal;
    }
}

TEST(WholeCastle, ABotThatCannotGoOnSaysWhereItStands) {
    Harness game;
    game.save().tutorialStep = 100;
    game.EnterCastle();
    // With no levels, minutes or errands in a visit the bot earns nothing, hence the "0 keys"
    // expected below.
    CampaignBot bot(game, {.visitingHours = {12}, .levelsAVisit = 0, .minutesAVisit = 0, .runsErrands = false});
    EXPECT_THAT([&] { bot.PlayToTheEnd(); },
                ThrowsMessage<DriveError>(AllOf(HasSubstr("no room has opened"), HasSubstr("0 keys"))));
}

}  // namespace
}  // namespace brisk

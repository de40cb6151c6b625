/*
 * Feeds small tables, a castle layout and story dialogs to the content loaders, and checks both
 * the values read and the messages logged. The tables are passed in as text, while the castle and
 * the stories are found by path in the fixture's in-memory assets. Bad input is expected to give a
 * neutral or empty result and a logged error, not an exception.
 */
#include <gmock/gmock.h>

#include "state/CastleData.h"
#include "state/ContentTables.h"
#include "state/StoryData.h"
#include "support/Fixtures.h"

namespace brisk {
namespace {

using namespace testing;

struct Content : Test {
    fixtures::RecordingLog log;
    fixtures::MemoryAssets assets;
};

TEST_F(Content, TableFieldsAreReadLenientlyUntilALineIsTooShort) {
    const LoadMoveables items(
        "header\n"
        "Chair,chair,Chairs, +2 ,5x,-3,99999999999,TRUE,1,2,about, true\r\n"
        ",a line without a tag\n"
        "Chair,second,Chairs,3,0,0,0,yes,1,1,-,False\n"
        "Short,a,b\n"
        "Late,late,Late,1,0,0,0,False,1,1,-,False\n",
        log);
    // The line without a tag is skipped, but the short one ends the reading, so the well-formed
    // "Late" is not loaded either.
    ASSERT_EQ(items.dataMoveables.size(), 2u);
    // Of two rows with the same tag the first is found. " +2 " reads as 2, while "5x" and
    // 99999999999, which is too large for an int, both read as 0.
    EXPECT_THAT(items.Get("Chair"), FieldsAre("Chair", "chair", "Chairs", 2, 0, -3, 0, true, 1, 2, "about", true));
    EXPECT_FALSE(items.dataMoveables[1].isInRandomPull);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("dataMoveables, line 5")));
}

TEST_F(Content, AMissIsLoggedAndGivesANeutralValue) {
    const LoadMoveables items("header\nChair,chair,Chairs,1,2,3,4,True,1,1,-,True\n", log);
    // Tags are compared with their case, and asking whether one exists logs nothing.
    EXPECT_FALSE(items.TagExists("chair"));
    EXPECT_EQ(items.GetTagByTypeAndLevel("Chairs", 1), "Chair");
    EXPECT_EQ(items.GetScore("Table"), 0);
    EXPECT_EQ(items.GetTagByTypeAndLevel("Chairs", 99), "Castle_Treasure_01");
    EXPECT_THAT(log.errors, ElementsAre("Trying to read for empty tag: Table", "Trying to read for empty tag: Chairs"));
}

TEST_F(Content, RoomsQuestsAndTheShopHaveTheirOwnRules) {
    // The last two fields are a size in the file but the last column and row in memory, both
    // inclusive: 10 + 5 - 1 = 14 and 20 + 4 - 1 = 23.
    EXPECT_THAT(LoadLayoutRooms("header\n3,10,20,5,4\n", log).dataLayoutRooms,
                ElementsAre(FieldsAre(3, 10, 20, 14, 23)));

    const LoadQuestsCampaign quests(
        "header\nDoor,2,1,d,0,0,False,True\nDoor,6,9,d,0,0,True,False\nDoor,5,4,d,0,0,False,True", log);
    // The rows are not in order of level. Levels 2 and 5 both end in True, and 5 is the one
    // returned; the highest level, 6, is in the middle row.
    EXPECT_EQ(quests.GetStartingLevel("Door"), 5);
    EXPECT_EQ(quests.GetStartingLevel("Level"), 1);
    EXPECT_EQ(quests.GetMaxLevel("Door"), 6);
    EXPECT_EQ(quests.GetTimesToDo("Door", 5), 4);
    EXPECT_EQ(LoadQuestsDaily("header\nMergeDaily,1,10,d,20,3\n", log).GetRewardHC("MergeDaily", 1), 3);

    const LoadShopItems shop("header\nEgg,True,0,50,True\n", "header\nChair,False,10,0,True\nBed,False,30,0,False\n",
                             log);
    // Creatures and moveables share one list with the creatures first, so the count of creatures
    // is the index of the first moveable.
    EXPECT_EQ(shop.dataShopItems.at(shop.CountCreatures()).tag, "Chair");
    EXPECT_EQ(shop.CountMoveables(), 2);
    EXPECT_EQ(shop.GetPriceSC("Bed"), 30);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Content, TheCastleIsReadOrItsFaultIsNamed) {
    const auto castleWith = [&](const std::string& building) {
        assets.files["castle/castle.json"] = R"({"width": 9, "height": 8, "castleRoomLayout": [{"roomState": -1,
            "decorationWallsLayout": [{"wallDecoration": "shield_purple_R", "column": 0, "row": 0}],
            "clickableInCastleLayout": [{"column": 1, "row": 2, "clickableObjectType": ")" +
                                             building + R"("}]}]})";
        return LoadCastle(assets, log);
    };
    const RoomCastleTypeClass room = castleWith("goldGenerator").castleRoomLayout.at(0);
    EXPECT_THAT(room.clickableInCastleLayout, ElementsAre(FieldsAre(ClickableObjectType::goldGenerator, 1, 2)));
    EXPECT_EQ(room.decorationWallsLayout.at(0).wallDecoration, WallDecoration::shield_purple_R);

    // One unknown name empties the whole castle, not just the object that carries it.
    EXPECT_THAT(castleWith("moat").castleRoomLayout, IsEmpty());
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("castle.json"), HasSubstr("moat"))));
}

TEST_F(Content, DialogsStandAtTheirNumbers) {
    assets.files["story/levels.json"] =
        R"({"dialogs": {"101": [{"characterName": "Ann", "dialogText": "hello"}], "2": []}})";
    const Story story = LoadStory(assets, log, "levels");
    // The keys are used as indexes, in whatever order they come: the highest is 101, so there are
    // 102 entries, and the gaps stay empty.
    ASSERT_EQ(story.dialogs.size(), 102u);
    EXPECT_THAT(story.dialogs[101], FieldsAre(ElementsAre("Ann"), ElementsAre("hello")));

    assets.files["story/castle.json"] = R"({"dialogs": {"-1": []}})";
    EXPECT_THAT(LoadStory(assets, log, "castle").dialogs, IsEmpty());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("story/castle.json")));
}

}  // namespace
}  // namespace brisk

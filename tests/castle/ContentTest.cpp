/*
 * Checks the shipped tables, item families and room layout against one another, and against the
 * pictures, texts and save limits they depend on. The fixture enters a fresh castle for each test,
 * and the tests reach the tables and families through its board. Tags are what ties the tables
 * together, so a tag misspelt in one of them shows up as a failed lookup in another. The tests
 * that write an export or open rooms change only their own game.
 */
#include <set>

#include "castle/CastleGame.h"
#include "castle/ClickableInCastle.h"
#include "meta/rules/Rewards.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Pictures.h"
#include "platform/services/Services.h"
#include "state/ContentTables.h"
#include "state/GameData.h"
#include "state/save/SaveFields.h"
#include "support/Fixtures.h"

namespace brisk {
namespace {

/// A new game as it ships. Building it logs an error for whatever overlaps in the layout.
struct CastleContent : CastleGame {
    // The base fixture ends with a restart, so the castle must be entered again before the board
    // is used. Begin is not called, so no items of a test's own replace the shipped layout.
    CastleContent() { game.EnterCastle(); }

    const ContentTables& tables() const { return board().Tables(); }
    const Families& families() const { return board().families; }
    bool HasPicture(const std::string& name) const { return game.engine().pictures().Has(name); }
};

TEST_F(CastleContent, EveryItemHasItsRowTemplatePicturesAndTerms) {
    // The match is checked both ways: here each template needs a row, and in the next loop each
    // row needs a template.
    for (const auto& [tag, item] : families().templates) EXPECT_TRUE(tables().moveables.TagExists(tag)) << tag;

    for (const DataMoveable& row : tables().moveables.dataMoveables) {
        const ItemTemplate* item = families().TemplateOf(row.tag);
        // An assertion, since the checks below read through the pointer.
        ASSERT_TRUE(item) << row.tag;
        EXPECT_TRUE(HasPicture(ItemPicture(row.tag))) << row.tag;
        // Equality makes a stray right-facing picture fail just as a missing one does.
        EXPECT_EQ(HasPicture(ItemPictureFacingRight(row.tag)), item->twoPictures) << row.tag;
        // A 2x2 item may do with one picture, but a 1x2 item covers different tiles when turned
        // and needs both.
        EXPECT_TRUE(row.sizeX == row.sizeY || item->twoPictures) << row.tag;
        EXPECT_TRUE(std::min(row.sizeX, row.sizeY) >= 1 && std::max(row.sizeX, row.sizeY) <= 3) << row.tag;
        // Hit points and membership in ruinTags must agree: a ruin with 0 points fails, and so
        // does any other item with 1.
        EXPECT_EQ(row.hitPoints > 0, Contains(families().ruinTags, row.tag)) << row.tag;
    }

    for (const char* language : {"English", "Persian"}) {
        // Texts are loaded separately for each language, so both are checked whatever language the
        // game itself runs in.
        const Localization texts(game.engine().services().assets, game.engine().log(), language);
        const auto expectTerms = [&](const auto& row) {
            EXPECT_TRUE(texts.HasTerm(row.name)) << row.name << " in " << language;
            // A "-" stands for no description and needs no term; a name has no such exception.
            EXPECT_TRUE(row.description == "-" || texts.HasTerm(row.description))
                << row.description << " in " << language;
        };
        std::ranges::for_each(tables().moveables.dataMoveables, expectTerms);
        std::ranges::for_each(tables().creatures.dataCreatures, expectTerms);
    }
}

TEST_F(CastleContent, EveryCreatureHasItsFamilyTemplateAndPicture) {
    for (const DataCreature& row : tables().creatures.dataCreatures) {
        EXPECT_TRUE(board().ChoseCreatureTypeByTag(row.tag)) << row.tag;
        EXPECT_TRUE(HasPicture(board().ChoseCreatureImageByTag(row.tag))) << row.tag;
    }
}

TEST_F(CastleContent, EverythingThatCanDropOrHatchExists) {
    const Families& all = families();
    for (const Tags& drops :
         {all.essenceSmallTags, all.garbPlankDropTags, all.garbPotDropTags, all.garbageTags, all.eggShellMergeTags,
          all.basket01DropTags, all.basket02DropTags, all.defaultCollectionTags}) {
        for (const std::string& tag : drops) EXPECT_TRUE(all.TemplateOf(tag)) << tag;
    }
    // What the store's packs hold, and the picture of every kind of reward.
    for (int crowns : {1, 5, 10}) {
        for (const PackPart& part : CreaturePackParts(crowns)) {
            const std::string tag(part.tag);
            // The flag decides which table must know the tag, as a pack mixes creatures with
            // items.
            EXPECT_TRUE(part.isCreature ? tables().creatures.TagExists(tag) : all.TemplateOf(tag) != nullptr) << tag;
        }
    }
    // The cast relies on the reward kinds being numbered from 0 without gaps.
    for (int kind = 0; kind < rewardKindCount; ++kind) {
        EXPECT_TRUE(HasPicture(std::string(GetRewardSprite(static_cast<RewardKind>(kind))))) << kind;
    }

    // A copy, so that the tags gathered below are not added to the family itself.
    Tags creatures = all.luckyEggDropTags;
    // A cage without an entry in prisoners makes at() throw, which fails the test too.
    for (const std::string& cage : all.prisonTags) creatures.push_back(all.prisoners.at(cage).creatureTag);
    for (const Tags& family : all.creatureFamilies) {
        EXPECT_TRUE(all.IsEgg(family.front())) << family.front();
        // The first tag of a family is its egg, which is an item, so only the tags after it are
        // looked up as creatures.
        creatures.insert(creatures.end(), family.begin() + 1, family.end());
    }
    for (const std::string& tag : creatures) EXPECT_TRUE(tables().creatures.TagExists(tag)) << tag;
    for (const std::string& egg : all.cagesTags) EXPECT_TRUE(board().HasNextTag(egg)) << egg;

    for (const DataMoveable& chest : tables().moveables.dataMoveables) {
        if (chest.type != "Chests" && chest.type != "Royale") continue;
        EXPECT_EQ(tables().moveables.GetLevel(board().RandomMoveableTagOfLevel(chest.level)), chest.level);
        tables().moveables.GetTagByTypeAndLevel("Treasures", chest.level);
    }
}

TEST_F(CastleContent, CreaturesAreAsTheStoryAndTheShopExpectThem) {
    const LoadCreatures& creatures = tables().creatures;
    // The scene's walking pace, which the flights and the walk home are multiples of.
    EXPECT_NEAR(board().creatuesMovementSpeed, 50, 10);
    // The furniture scene tires the first mage with three boxes.
    EXPECT_EQ(creatures.GetActionPoints("Mage01_01"), 3);
    for (const char* tag : {"Dragon01_01", "Dragon01_02", "Dragon01_03", "Dragon01_04"}) {
        EXPECT_EQ(creatures.GetType(tag), "Dragons01") << tag;
    }
    for (const char* tag : {"Mage01_01", "Mage02_01", "Centaur02_03", "Griffin_01", "Centaur01_01", "Centaur02_01"}) {
        EXPECT_TRUE(creatures.TagExists(tag)) << tag;
    }
    for (const char* egg : {"Mage01_Egg_01", "Centaur02_Egg_01", "Random_Egg", "Super_Egg", "Super_Egg_Shell"}) {
        EXPECT_TRUE(tables().moveables.TagExists(egg)) << egg;
    }

    // Each egg stands right before what it hatches, and the levels climb one by one.
    for (const Tags& family : families().creatureFamilies) {
        // The size must hold before family[1] is read: one egg and four creatures, so that a
        // creature's index is also its level, 1 to 4.
        ASSERT_EQ(family.size(), 5u) << family.front();
        EXPECT_EQ(board().GetNextCreatureTag(family.front()), family[1]) << family.front();
        const std::string type = creatures.GetType(family[1]);
        EXPECT_EQ(tables().moveables.GetType(family.front()), type) << family.front();
        for (std::size_t level = 1; level < family.size(); ++level) {
            EXPECT_EQ(creatures.GetLevel(family[level]), static_cast<int>(level)) << family[level];
            EXPECT_EQ(creatures.GetType(family[level]), type) << family[level];
        }
        // The last creature has nothing to grow into and gets its own tag back.
        EXPECT_EQ(board().GetNextCreatureTag(family.back()), family.back());
    }
}

TEST_F(CastleContent, RoomsDoNotOverlapAndHoldTheWholeLayout) {
    for (int room = 0; room < std::ssize(board().castleRoomLayout); ++room) {
        // A tile has one room number, so if two blocks shared a tile, the check would fail for at
        // least one of the two rooms.
        for (TileCastle tile : board().RoomBlock(room)) ASSERT_EQ(board().GetRoomNumber(tile), room);
    }
    const auto& layout = tables().layoutMoveables.dataLayoutMoveables;
    for (const DataLayoutMoveable& row : layout) {
        // Layout positions count from the room's anchor: column 2, row 3 in a room anchored at
        // (10, 20) is tile (12, 23).
        const TileCastle tile = board().RoomBlock(row.roomID).anchor + TileCastle{row.column, row.row};
        EXPECT_EQ(board().GetRoomNumber(tile), row.roomID) << row.tag;
        // A "Blank" row demands that its tile holds no item, for which TagAt gives an empty
        // string.
        EXPECT_EQ(TagAt(tile), row.tag == "Blank" ? "" : row.tag) << "in room " << row.roomID;
    }
    // The loop looked at one tile for each row; this covers whole footprints and the list of items
    // with work.
    ExpectSoundFloor();
}

TEST_F(CastleContent, TheGameNeedsNoLongerArraysThanASaveKeeps) {
    // The quests, the collection and the shop take as many slots as the tables have rows or kinds, and a save that is
    // read keeps no more.
    for (const SaveField& field : saveFields) {
        field.Visit(save(), [&](const auto& value) {
            // Fields without a size, such as plain numbers, are skipped at compile time. A field
            // exactly as long as its limit passes.
            if constexpr (requires { value.size(); }) {
                EXPECT_LE(value.size(), field.longest) << field.name;
            }
        });
    }
    EXPECT_LE(board().castleRoomLayout.size(), save().roomStates.size());
    // Nor can the board ever hold more items than there are item slots, one tile each at the least.
    EXPECT_LE(board().width * board().height, std::ssize(save().moveableTag));
}

TEST_F(CastleContent, TheExportOfANewCastleIsTheLayoutItWasBuiltFrom) {
    // The export must succeed before the next line reads the file it writes.
    ASSERT_TRUE(board().gameData->SaveCSVMoveables());
    const LoadLayoutMoveables exported(fixtures::BytesOf(game.DataDirectory() + "/Resources/dataLayoutMoveables.csv"),
                                       game.engine().log());
    const auto rowsOf = [](const LoadLayoutMoveables& table) {
        // Sets leave the order of rows out of the comparison, but they also count identical rows
        // once.
        std::set<std::tuple<std::string, int, int, int, int, bool>> rows;
        // The binding has to name every member of a row, so a new column stops the build here
        // until it is dealt with.
        for (const auto& [tag, room, column, row, greyPoints, isLeft] : table.dataLayoutMoveables) {
            rows.emplace(tag, room, column, row, greyPoints, isLeft);
        }
        return rows;
    };
    EXPECT_EQ(rowsOf(exported), rowsOf(tables().layoutMoveables));
}

TEST_F(CastleContent, KeysAndScoreOpenEveryRoomThatIsNotForSale) {
    save().levelKeys = save().scoreCastle = 1'000'000;
    // No fog leads to this door: the dragon from the green cage opens it.
    save().roomStates[milestoneRoom::goldMine] = RoomState::locked;
    board().UpdateDoors();
    board().UpdateCrystals();
    // Each pass clears one crystal, or one door if no crystal is active, then searches again,
    // because an opening can make others active. Both calls must take their target out of the
    // search, or the loop would not end.
    while (true) {
        if (const ClickableInCastle* crystal = board().FindActiveCrystal()) {
            board().StopRoomFog(crystal->roomID);
        } else if (const ClickableInCastle* door = board().FindActiveDoor()) {
            board().UnlockRoom(door->roomID);
        } else {
            break;
        }
    }

    // The set sorts the rooms for ElementsAre and counts a room with several signs once.
    std::set<int> forSale;
    for (const auto* sign : board().BuildingsOfKind(ClickableObjectType::unlockRoom)) forSale.insert(sign->roomID);
    EXPECT_THAT(forSale, testing::ElementsAre(33, 34, 35));
    for (int room = 0; room < std::ssize(board().castleRoomLayout); ++room) {
        const RoomCastleTypeClass& layout = board().castleRoomLayout[room];
        if (!layout.notplayablearea) {
            // This works both ways: a room for sale that came open fails, as does an ordinary one
            // that stayed shut.
            EXPECT_EQ(board().StateOfRoom(room) == RoomState::open, !forSale.contains(room)) << room;
        }
    }
}

}  // namespace
}  // namespace brisk

/*
 * Feeds the game spoilt saves and preferences, and checks that it starts, names each damage in its
 * log and keeps all that can be kept. The fixture plays a short game and decodes its record as the
 * sound one; each test spoils a copy, writes it over the file and launches. The repaired save is
 * then compared as a whole with an expected record, so an unrelated field that changed would fail
 * the test too. The original must also survive as a separate file.
 */
#include <climits>

#include "meta/EconomyGame.h"
#include "platform/desktop/LocalServices.h"
#include "state/save/SaveFields.h"
#include "state/save/SaveStream.h"
#include "support/Fixtures.h"

namespace brisk {
namespace {

using namespace testing;

/// A game that has been played and quit, whose files a test spoils before the next start.
struct NonsenseSave : Test {
    NonsenseSave() {
        game.EnterCastle();
        game.board().CreateNewCreatureFromShop("Mage01_01");
        game.Wait(2);
        // The second start makes the game load and write its own record once more, so the sound
        // save is one that has already been through a load.
        game.Restart();
        game.EnterCastle();
        game.Quit();
        // Decoded after the quit, when the file is written. A record that cannot be decoded throws
        // here and fails the test at once.
        sound = DecodeSave(fixtures::BytesOf(savePath)).save.value();
    }

    void LaunchWith(const SaveData& save) {
        // A running game is ended before its file is replaced, so that it cannot write its own
        // record over the spoilt one.
        if (game.IsRunning()) game.Kill();
        std::string stream;
        EncodeSave(save, stream);
        fixtures::PutBytes(savePath, stream);
        game.Launch();
        game.Frame();
    }

    EconomyGame game;
    // Declared after the game, because members are initialised in order and this one asks the game
    // for its folder.
    const std::string savePath = game.DataDirectory() + "/playerData.dat";
    SaveData sound;
};

// One way to spoil a sound record. Both functions work on separate copies of it: `spoil` makes the
// file that is launched, `loss` the record expected after the repair.
struct Damage {
    // A piece of the log line that must name the damage; it also labels a failure.
    const char* said;
    void (*spoil)(SaveData&);
    void (*loss)(SaveData&);  ///< all that the repaired record may differ in from the sound one
};

// For damage that the repair undoes completely, so that the result equals the sound record.
void Nothing(SaveData&) {}

// Some repairs cost more than the spoilt value, and some less. A creature's bad column resets its
// row too, and a price of -75 stays as it is while the item's tag is cleared. An unknown tag
// empties its slot on the board, but in the reserve the entry itself is dropped and those after it
// move up.
const Damage damages[] = {
    {"dailyBonusDay, 99", [](SaveData& s) { s.dailyBonusDay = 99; }, Nothing},
    {"coinLevelToPlay, -4", [](SaveData& s) { s.coinLevelToPlay = -4; }, Nothing},
    {"levelStatus, 7", [](SaveData& s) { s.levelStatus = 7; }, Nothing},
    {"currentEventID, -9", [](SaveData& s) { s.currentEventID = -9; }, Nothing},
    {"level, 3", [](SaveData& s) { s.level = 3; }, Nothing},
    {"coins, -5", [](SaveData& s) { s.coins = -5; }, [](SaveData& s) { s.coins = 0; }},
    {"treasuryLevel, 500", [](SaveData& s) { s.treasuryLevel = 500; }, [](SaveData& s) { s.treasuryLevel = 20; }},
    {"roomStates, 8", [](SaveData& s) { s.roomStates[6] = 8; }, Nothing},
    {"saveTime", [](SaveData& s) { s.saveTime.ticks = DateTime::maxTicks + 1; }, [](SaveData& s) { s.saveTime = {}; }},
    {"\"Teapot\"", [](SaveData& s) { s.moveableTag[3] = "Teapot"; }, [](SaveData& s) { s.moveableTag[3].reset(); }},
    {"\"Kettle\"",
     [](SaveData& s) {
         s.itemsInReserve = {"Kettle", "Super_Egg"};
     },
     [](SaveData& s) { s.itemsInReserve = {"Super_Egg"}; }},
    {"\"Yeti\"", [](SaveData& s) { s.creatureTag[5] = "Yeti"; }, [](SaveData& s) { s.creatureTag[5].reset(); }},
    {"off the board", [](SaveData& s) { s.creatureColumn[0] = 4000; },
     [](SaveData& s) { s.creatureColumn[0] = s.creatureRow[0] = 0; }},
    {"\"Spoon\"", [](SaveData& s) { s.collectionTypeTag[0] = "Spoon"; },
     [](SaveData& s) { s.collectionTypeTag[0].reset(); }},
    {"-75 is no price", [](SaveData& s) { s.shopItemPrice[0] = -75; },
     [](SaveData& s) { s.shopItemPrice[0] = -75, s.shopItemTag[0].reset(); }},
    {"dailyQuestLevel, 0", [](SaveData& s) { s.dailyQuestLevel[1] = 0; }, Nothing},
    {"Instagram is missing", [](SaveData& s) { s.campaignQuestTypeTag.pop_back(); }, Nothing},
};

TEST_F(NonsenseSave, EachDamageIsNamedAndCostsNothingElse) {
    LaunchWith(sound);
    // The sound record must pass without a repair, or the log lines looked for below would prove
    // nothing.
    EXPECT_FALSE(game.Logged("Repairing"));
    for (const Damage& damage : damages) {
        // Fresh copies each time keep one damage from adding to the next.
        SaveData spoilt = sound, expected = sound;
        damage.spoil(spoilt);
        damage.loss(expected);
        LaunchWith(spoilt);
        EXPECT_TRUE(game.Logged(damage.said)) << damage.said;
        EXPECT_TRUE(game.Logged("playerData.dat.before-repair"));
        EXPECT_TRUE(game.save() == expected) << damage.said;
    }
}

/// Brings every array of a group to that length, and gives `fill` each slot past what the shortest of them had.
template <class... Arrays>
void Lengthen(std::size_t length, auto fill, Arrays&... arrays) {
    // Arrays of one group may differ in length. Counting from the shortest means that `fill` also
    // visits slots which a longer array had already filled.
    const std::size_t first = std::min({arrays.size()...});
    (arrays.resize(length), ...);
    for (std::size_t slot = first; slot < length; ++slot) fill(slot);
}

TEST_F(NonsenseSave, AnOverlongRecordKeepsWhatFitsAndIsKeptWholeBeside) {
    SaveData spoilt = sound;
    std::ranges::fill(spoilt.roomStates, 1);
    // A crowd in the roster after the game's one creature, standing where it does.
    auto& tags = spoilt.creatureTag;
    Lengthen(
        50'000, [](std::size_t) {}, tags, spoilt.creatureSleeping, spoilt.creatureColumn, spoilt.creatureRow,
        spoilt.creatureActionPoints);
    // Slot 0 holds the one real creature, and every later slot becomes a copy of it on the same
    // tile.
    for (std::size_t slot = 1; slot < tags.size(); ++slot) {
        tags[slot] = tags[0];
        spoilt.creatureColumn[slot] = spoilt.creatureColumn[0];
        spoilt.creatureRow[slot] = spoilt.creatureRow[0];
        spoilt.creatureActionPoints[slot] = 5;
    }
    // And a pile of items on the first one's tile, in every slot that the game left free.
    Lengthen(
        200'000, [](std::size_t) {}, spoilt.moveableTag, spoilt.moveableColumn, spoilt.moveableRow,
        spoilt.moveableHitPoints, spoilt.moveableGreyPoints, spoilt.moveableGreyPointsOrig, spoilt.moveableIsLeft);
    for (std::size_t slot = 1; slot < spoilt.moveableTag.size(); ++slot) {
        // Slots with an item of the game's own keep it; only the empty ones join the pile.
        if (HasText(spoilt.moveableTag[slot])) continue;
        spoilt.moveableTag[slot] = spoilt.moveableTag[0];
        spoilt.moveableColumn[slot] = spoilt.moveableColumn[0];
        spoilt.moveableRow[slot] = spoilt.moveableRow[0];
    }
    // Only the tags need filling, as the new prices are zero from the resize.
    Lengthen(
        1'000'000, [&](std::size_t slot) { spoilt.shopItemTag[slot] = sound.shopItemTag[0]; }, spoilt.shopItemTag,
        spoilt.shopItemPrice, spoilt.shopItemSC);
    spoilt.itemsInReserve.resize(1'000'000, "Super_Egg");
    // The cut falls inside a letter of two bytes, which goes whole.
    spoilt.lastLoginDate = "x";
    for (int letter = 0; letter < 1'000'000; ++letter) *spoilt.lastLoginDate += "گ";

    // Copied from the spoilt record, not the sound one: the repair may shorten the lists and the
    // text, and must leave all else alone.
    SaveData expected = spoilt;
    const auto cut = [](std::size_t length, auto&... arrays) { (arrays.resize(length), ...); };
    cut(1000, expected.creatureTag, expected.creatureSleeping, expected.creatureColumn, expected.creatureRow,
        expected.creatureActionPoints);
    cut(10'000, expected.moveableTag, expected.moveableColumn, expected.moveableRow, expected.moveableHitPoints,
        expected.moveableGreyPoints, expected.moveableGreyPointsOrig, expected.moveableIsLeft, expected.itemsInReserve);
    cut(200, expected.shopItemTag, expected.shopItemPrice, expected.shopItemSC);
    // The text is one byte and then letters of two, so 2047 whole letters end at 1 + 4094 = 4095.
    // Byte 4096 would be the first half of the next letter.
    expected.lastLoginDate->resize(4095);

    LaunchWith(spoilt);
    for (const char* said : {"in creatureTag, 50000 entries are found, and the first 1000 are kept",
                             "in moveableIsLeft, 200000 entries are found, and the first 10000 are kept",
                             "in shopItemPrice, 1000000 entries are found, and the first 200 are kept",
                             "in itemsInReserve, 1000000 entries are found, and the first 10000 are kept",
                             "in lastLoginDate, a text of 2000001 bytes is cut to no more than 4096"}) {
        EXPECT_TRUE(game.Logged(said)) << said;
    }
    EXPECT_TRUE(game.save() == expected);
    const std::string keptAs = "The save as it was is kept as ";
    const auto kept = std::ranges::find_if(
        game.Lines(), [&](const std::string& line) { return line.find(keptAs) != std::string::npos; });
    ASSERT_NE(kept, game.Lines().end());
    // The log line ends with the copy's path, so everything after the phrase is the file to read.
    const auto copy = DecodeSave(fixtures::BytesOf(kept->substr(kept->find(keptAs) + keptAs.size())));
    EXPECT_TRUE(copy.save == spoilt);

    // Everything that was kept stands on the board, once each.
    game.EnterCastle();
    const BoardCastle& board = game.board();
    // All 1000 were saved on one tile, and each must still be loaded and in the castle.
    EXPECT_EQ(board.creatures.size(), 1000u);
    EXPECT_TRUE(std::ranges::all_of(
        board.creatures, [](const auto& creature) { return creature->creatureLoaded && creature->creatureInCastle; }));
    // Items for which the board has no room go to the reserve, so its growth over the 10,000 kept
    // entries is counted with those on the board. The sum must match the tags kept, with none lost
    // and none doubled.
    const auto reserved = std::ssize(game.save().itemsInReserve) - std::ssize(expected.itemsInReserve);
    EXPECT_EQ(std::ssize(board.AllItems()) + reserved, std::ranges::count_if(expected.moveableTag, HasText));
    // Without some overflow the sum above would not have tried the way into the reserve.
    EXPECT_GT(reserved, 0);
}

// There is little to compare here: the test passes if the game opens its castle and panels without
// failing on the extreme numbers.
TEST_F(NonsenseSave, TheCastleOpensWithEveryNumberAtItsLimit) {
    for (const int limit : {INT_MIN, INT_MAX}) {
        SaveData spoilt = sound;
        for (const SaveField& field : saveFields) {
            // The table of save fields holds member pointers of several types. Those to an int or
            // a list of ints are picked out, so a field of these types that joins the table is
            // covered too.
            if (const auto* number = std::get_if<int SaveData::*>(&field.member)) spoilt.** number = limit;
            // Only the first entry is spoilt, which needs every such list in the sound record to
            // have one.
            if (const auto* numbers = std::get_if<std::vector<int> SaveData::*>(&field.member)) {
                (spoilt.**numbers).front() = limit;
            }
        }
        // The tutorial keeps its sound step, the one number spared from the limits.
        spoilt.tutorialStep = sound.tutorialStep;
        LaunchWith(spoilt);
        game.EnterCastle();
        game.Wait(3);
        // Which popups come depends on the limit, so each is closed only if it is there. The offer
        // is tried on both sides of the event, as it may come before or after it.
        for (const char* button : {"OfferPopupClose", "EventPanelClose", "OfferPopupClose"}) {
            if (game.CanTap(button)) game.Use(button);
        }
        for (const char* button : {"Quests", "QuestsCampaignTab", "QuestsPopupClose", "Shop", "Back", "Play"}) {
            game.Use(button);
        }
    }
}

TEST_F(NonsenseSave, DamagedPreferencesAreSkippedOneByOne) {
    // The fixture has quit the game, so this file replaces the stored preferences before the next
    // start reads them. Bad values stand beside a good one, Music, to show that a damaged entry
    // does not take its neighbours with it.
    fixtures::PutBytes(game.DataDirectory() + "/preferences.json",
                       R"({"CoinsAfterLevel": 2147483647, "CurrentLevel": [], "Music": 0, "Sound": "loud",
                           "TimedRewardsTime_1": "yesterday"})");
    game.Launch();
    game.EnterCastle();
    game.Wait(3);
    for (const char* key : {"CoinsAfterLevel", "CurrentLevel", "Sound"}) EXPECT_TRUE(game.Logged(key)) << key;
    // The unreadable "loud" gives way to 1, while the valid 0 for Music is kept.
    EXPECT_EQ(game.services().preferences.GetInt("Sound"), 1);
    EXPECT_EQ(game.services().preferences.GetInt("Music"), 0);
    EXPECT_TRUE(game.CanTap("Play"));
}

}  // namespace
}  // namespace brisk

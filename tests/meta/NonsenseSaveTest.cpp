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
        game.Restart();
        game.EnterCastle();
        game.Quit();
        sound = DecodeSave(fixtures::BytesOf(savePath)).save.value();
    }

    void LaunchWith(const SaveData& save) {
        if (game.IsRunning()) game.Kill();
        std::string stream;
        EncodeSave(save, stream);
        fixtures::PutBytes(savePath, stream);
        game.Launch();
        game.Frame();
    }

    EconomyGame game;
    const std::string savePath = game.DataDirectory() + "/playerData.dat";
    SaveData sound;
};

struct Damage {
    const char* said;
    void (*spoil)(SaveData&);
    void (*loss)(SaveData&);  ///< all that the repaired record may differ in from the sound one
};

void Nothing(SaveData&) {}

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
    EXPECT_FALSE(game.Logged("Repairing"));
    for (const Damage& damage : damages) {
        SaveData spoilt = sound, expected = sound;
        damage.spoil(spoilt);
        damage.loss(expected);
        LaunchWith(spoilt);
        EXPECT_TRUE(game.Logged(damage.said)) << damage.said;
        EXPECT_TRUE(game.Logged("playerData.dat.before-repair"));
        EXPECT_TRUE(game.save() == expected) << damage.said;
    }
}

TEST_F(NonsenseSave, TheCastleOpensWithEveryNumberAtItsLimit) {
    for (const int limit : {INT_MIN, INT_MAX}) {
        SaveData spoilt = sound;
        for (const SaveField& field : saveFields) {
            if (const auto* number = std::get_if<int SaveData::*>(&field.member)) spoilt.** number = limit;
            if (const auto* numbers = std::get_if<std::vector<int> SaveData::*>(&field.member)) {
                (spoilt.**numbers).front() = limit;
            }
        }
        spoilt.tutorialStep = sound.tutorialStep;
        LaunchWith(spoilt);
        game.EnterCastle();
        game.Wait(3);
        for (const char* button : {"OfferPopupClose", "EventPanelClose", "OfferPopupClose"}) {
            if (game.CanTap(button)) game.Use(button);
        }
        for (const char* button : {"Quests", "QuestsCampaignTab", "QuestsPopupClose", "Shop", "Back", "Play"}) {
            game.Use(button);
        }
    }
}

TEST_F(NonsenseSave, DamagedPreferencesAreSkippedOneByOne) {
    fixtures::PutBytes(game.DataDirectory() + "/preferences.json",
                       R"({"CoinsAfterLevel": 2147483647, "CurrentLevel": [], "Music": 0, "Sound": "loud",
                           "TimedRewardsTime_1": "yesterday"})");
    game.Launch();
    game.EnterCastle();
    game.Wait(3);
    for (const char* key : {"CoinsAfterLevel", "CurrentLevel", "Sound"}) EXPECT_TRUE(game.Logged(key)) << key;
    EXPECT_EQ(game.services().preferences.GetInt("Sound"), 1);
    EXPECT_EQ(game.services().preferences.GetInt("Music"), 0);
    EXPECT_TRUE(game.CanTap("Play"));
}

}  // namespace
}  // namespace brisk

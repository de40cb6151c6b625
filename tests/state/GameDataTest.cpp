/*
 * Runs the save service in an engine without the game's scenes, on a temporary folder, and checks
 * what reaches the disk, when, and what survives a failure. Most tests call `Start`, change the
 * save in memory, ask for a write and compare with `OnDisk`, which decodes the file afresh.
 * Calling `Start` again kills the running engine and loads from the same folder. Other tests drive
 * `SaveFile` directly on a `DiskFiles` whose overrides fail, count or redirect on purpose.
 */
#include "state/GameData.h"

#include "platform/services/Json.h"
#include "state/CastleSnapshot.h"
#include "state/EngineRun.h"
#include "state/save/SaveFile.h"
#include "state/save/SaveStream.h"

namespace brisk {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using namespace fixtures;

// Stands in for the castle scene, with contents that a test sets by hand.
struct TinyCastle final : Component, CastleSnapshotSource {
    std::optional<std::vector<SavedItem>> SnapshotItems() const override { return items; }
    std::optional<std::vector<SavedCreature>> SnapshotCreatures() const override { return creatures; }
    bool HasCreatureHouse() const override { return true; }
    std::vector<Cell> BlankCells() const override { return {{11, 20}, {0, 0}}; }
    // Columns from 10 on belong to room 0 and the others to no room, so of the two blank cells
    // only {11, 20} lies in a room.
    int RoomOfCell(int column, int) const override { return column >= 10 ? 0 : -1; }

    // Absent means that the castle cannot answer yet, while an empty list says that it holds
    // nothing. The service must treat the two differently.
    std::optional<std::vector<SavedItem>> items;
    std::optional<std::vector<SavedCreature>> creatures;
};

struct GameDataTest : EngineRun {
    /// Leaves the service idle, with the hold of its first write over.
    void Start() {
        Launch();
        gameData = &engine->Create("GameData").Add<GameData>();
        castle = &engine->Create("Castle").Add<TinyCastle>();
        // The hold after a write lasts about a second, so 1.2 seconds is enough for the next
        // request to be written at once.
        Wait(1.2);
    }

    void SaveCoins(int coins) {
        gameData->saveData.coins = coins;
        gameData->SaveData();
    }

    // A file that does not decode makes `value` throw, which fails the test.
    SaveData OnDisk() const { return DecodeSave(BytesOf(savePath)).save.value(); }

    const std::string savePath = folder / "playerData.dat";
    // The engine owns both objects. `Launch` destroys them, so pointers from before a `Start` must
    // not be used after it.
    GameData* gameData = nullptr;
    TinyCastle* castle = nullptr;
};

TEST_F(GameDataTest, ANewGameIsWrittenAtOnceAndUpgradedByTheNextStart) {
    Start();
    EXPECT_TRUE(OnDisk() == NewGameSave());
    SaveCoins(77);
    // The first run is killed without quitting, so the 77 coins can only come from the write that
    // `SaveCoins` made at once. The version shows that the upgraded save was written back as well.
    Start();
    EXPECT_EQ(gameData->saveData.coins, 77);
    EXPECT_EQ(OnDisk().gameVersion, 1600);
}

TEST_F(GameDataTest, RequestsDuringTheHoldShareOneTrailingWrite) {
    Start();
    // The first request is written at once and starts the hold. The 2 and, at 0.9 seconds, the 3
    // only wait; at 1.1 seconds one write takes the value of that moment, so 2 never reaches the
    // disk.
    SaveCoins(1);
    SaveCoins(2);
    Wait(0.9);
    SaveCoins(3);
    EXPECT_EQ(OnDisk().coins, 1);
    Wait(0.2);
    EXPECT_EQ(OnDisk().coins, 3);

    gameData->saveData.coins = 4;  // without a request
    Wait(3);
    EXPECT_EQ(OnDisk().coins, 3);
}

TEST_F(GameDataTest, ASnapshotThatTheGuardHoldsBackIsMadeUp) {
    Start();
    castle->items = {{"Chair", 1, 2, 3, 4, 5, true}, {"Bed"}};
    // The first snapshot is taken at once; the second comes too soon after it, so memory still
    // shows "Chair" until the wait below has passed.
    gameData->SaveMoveables();
    castle->items = {{"Throne", 6, 7, 3, 4, 5, true}};
    gameData->SaveMoveables();
    EXPECT_EQ(gameData->saveData.moveableTag[0], "Chair");

    Wait(1.2);
    const SaveData save = OnDisk();
    EXPECT_EQ(save.moveableTag[0], "Throne");
    // "Throne" takes the first entry, and the other 9999 are empty text, including the one that
    // "Bed" held. `SavedText("")` matters here, because an absent text is a different value.
    EXPECT_EQ(std::ranges::count(save.moveableTag, SavedText("")), 9999);
    EXPECT_THAT((std::array{save.moveableColumn[0], save.moveableRow[0], save.moveableHitPoints[0],
                            save.moveableGreyPoints[0], save.moveableGreyPointsOrig[0]}),
                ElementsAre(6, 7, 3, 4, 5));
}

TEST_F(GameDataTest, QuittingWritesEverythingWhateverTheGuardsSay) {
    Start();
    // An empty list is a real answer, so this snapshot is taken and the guard begins. "Mage" then
    // arrives without a request, and only quitting can pick it up.
    castle->creatures.emplace();
    gameData->SaveCreatures();
    castle->creatures = {{"Mage", true, 1, 2, 3}};
    local->preferences.SetInt("CurrentLevel", 105);
    engine->Quit();

    Start();
    EXPECT_EQ(gameData->saveData.creatureTag[0], "Mage");
    EXPECT_EQ(gameData->saveData.saveTime, clock.Now());
    EXPECT_EQ(local->preferences.GetInt("CurrentLevel"), 105);
}

TEST_F(GameDataTest, NoWriteCatchesAChangeHalfMade) {
    Start();
    gameData->SaveTogether([this] {
        SaveCoins(1);
        // The disk still has the 10 coins of a new game, although the first request alone would
        // have been written at once.
        EXPECT_EQ(OnDisk().coins, 10);
        SaveCoins(2);
    });
    EXPECT_EQ(OnDisk().coins, 2);

    // The exception passes through to the caller, and the holding back must end with it, or later
    // writes would stay blocked.
    EXPECT_ANY_THROW(gameData->SaveTogether([] { throw std::runtime_error("an empty reference"); }));
    EXPECT_TRUE(gameData->SaveNow());
}

TEST_F(GameDataTest, TheFallbackPlaceIsReadOnlyWhileThePrimaryIsEmpty) {
    struct TwoPlaces : DiskFiles {
        using DiskFiles::DiskFiles;
        // Puts the persistent directory in a subfolder, so that the fallback and the primary place
        // are two different files.
        std::string PersistentDirectory() const override { return FilesDirectory() + "/old"; }
    } files(folder.path, Durability::kill);
    SaveFile file(files, log);
    FilePreferences preferences(files, log);
    SaveData save = NewGameSave();
    std::string stream;
    EncodeSave(save, stream);
    ASSERT_TRUE(files.Write(file.SaveFilePathUniversal(), stream));
    EXPECT_EQ(file.Load().value().coins, 10);

    save.coins = 20;
    ASSERT_TRUE(file.Write(save, preferences));
    EXPECT_EQ(file.Load().value().coins, 20);
    // Deleting must clear both places; otherwise the old 10 coins would come back from the
    // fallback.
    file.Delete();
    EXPECT_FALSE(file.Load());
}

TEST_F(GameDataTest, ACastleThatIsNotBuiltYetErasesNothing) {
    Start();
    gameData->saveData.moveableTag[0] = "Chair";
    gameData->saveData.creatureTag[0] = "Mage";
    const SaveData before = gameData->saveData;
    // Neither snapshot has an answer here, so the arrays in memory are written as they stand.
    // Taking "absent" for "empty" would blank both tags.
    EXPECT_TRUE(gameData->SaveNow());
    EXPECT_TRUE(OnDisk() == before);
}

TEST_F(GameDataTest, AWaitingWriteIsMadeBeforeTheGameGoesToTheBackground) {
    Start();
    SaveCoins(1);
    SaveCoins(2);
    engine->SetFocused(false);
    EXPECT_EQ(OnDisk().coins, 2);
}

TEST_F(GameDataTest, AFailedWriteLeavesTheOldSaveAndTheNextRequestTriesAgain) {
    Start();
    // A directory in the place of the temporary file makes the write fail while the save itself is
    // still untouched.
    std::filesystem::create_directory(savePath + ".new");
    gameData->saveData.coins = 99;
    EXPECT_FALSE(gameData->SaveNow());
    EXPECT_EQ(OnDisk().coins, 10);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("could not be saved")));

    std::filesystem::remove(savePath + ".new");
    // There is no wait before this request, so the failed write must not have started a hold.
    gameData->SaveData();
    EXPECT_EQ(OnDisk().coins, 99);
}

TEST_F(GameDataTest, EveryDamagedSaveIsKeptAndANewGameBegins) {
    for (const char* junk : {"first", "second"}) {
        // In the second round this replaces the new game's save, and the second damaged file must
        // get a name of its own instead of replacing the first.
        PutBytes(savePath, junk);
        Start();
        EXPECT_TRUE(gameData->SaveWasDamaged());
        EXPECT_TRUE(OnDisk() == NewGameSave());
    }
    EXPECT_EQ(BytesOf(savePath + ".damaged"), "first");
    EXPECT_EQ(BytesOf(savePath + ".damaged2"), "second");
}

TEST_F(GameDataTest, WhateverStopsALoadKeepsTheFileAsItIsAndStartsANewGame) {
    struct Reading : DiskFiles {
        using DiskFiles::DiskFiles;
        std::optional<std::string> Read(const std::string& path) const override {
            ++reads;
            if (runsOutOfMemory) throw std::bad_alloc();
            return DiskFiles::Read(path);
        }
        // Mutable because `Read` is const.
        mutable int reads = 0;
        bool runsOutOfMemory = false;
    };
    std::string stream;
    EncodeSave(NewGameSave(), stream);
    const struct {
        const char* what;
        // Zero leaves the file at the length of the valid stream. The last case stretches it to 4
        // GiB.
        std::uintmax_t size;
        bool runsOutOfMemory, throwsWhenCompleted;
    } cases[] = {
        {"memory runs out while it is read", 0, true, false},
        {"memory runs out while it is made ready", 0, false, true},
        {"a file far larger than any save", std::uintmax_t{1} << 32, false, false},
    };
    for (const auto& attempt : cases) {
        SCOPED_TRACE(attempt.what);
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directory(folder.path);
        PutBytes(savePath, stream);
        if (attempt.size) std::filesystem::resize_file(savePath, attempt.size);
        Reading files(folder.path, Durability::kill);
        files.runsOutOfMemory = attempt.runsOutOfMemory;
        SaveFile file(files, log);
        // The callback gets the decoded save before `Load` returns it, so an exception there must
        // count as a failed load too.
        const auto loaded = file.Load([&](SaveData&) {
            if (attempt.throwsWhenCompleted) throw std::bad_alloc();
        });
        // The `bad_alloc` must not escape. It ends as an absent result, with the file moved aside
        // under another name.
        EXPECT_FALSE(loaded);
        EXPECT_TRUE(file.WasDamaged());
        EXPECT_FALSE(std::filesystem::exists(savePath)) << "out of the way of the next write";
        const std::string kept = savePath + ".damaged";
        if (attempt.size) {
            EXPECT_EQ(files.reads, 0) << "refused before it is read";
            EXPECT_EQ(std::filesystem::file_size(kept), attempt.size);
        } else {
            EXPECT_EQ(BytesOf(kept), stream);
        }
    }
}

TEST_F(GameDataTest, ADamagedSaveThatCannotBeMovedIsNotWrittenOver) {
    struct StuckFiles : DiskFiles {
        using DiskFiles::DiskFiles;
        FileResult Rename(const std::string& from, const std::string& to) override {
            // Only the move to the ".damaged" name fails. Other renames work, so it is `SaveFile`
            // itself that must refuse the write below.
            return to.ends_with(".damaged") ? FileResult{"stuck"} : DiskFiles::Rename(from, to);
        }
    } files(folder.path, Durability::kill);
    PutBytes(savePath, "junk");
    SaveFile file(files, log);
    FilePreferences preferences(files, log);
    EXPECT_FALSE(file.Load());
    EXPECT_FALSE(file.Write(NewGameSave(), preferences));
    EXPECT_EQ(BytesOf(savePath), "junk");
}

TEST_F(GameDataTest, ARecordAlreadyOnTheDiskIsNotWrittenAgain) {
    struct CountedFiles : DiskFiles {
        using DiskFiles::DiskFiles;
        FileResult Write(const std::string& path, std::string_view bytes) override {
            ++writes;
            return DiskFiles::Write(path, bytes);
        }
        int writes = 0;
    } files(folder.path, Durability::kill);
    FilePreferences preferences(files, log);
    SaveData save = NewGameSave();
    // A separate `SaveFile` makes this write, so that `file` knows the record only from loading
    // it.
    ASSERT_TRUE(SaveFile(files, log).Write(save, preferences));
    SaveFile file(files, log);
    ASSERT_TRUE(file.Load());
    // Returns how many file writes one call caused. The call must report success even when it had
    // nothing to write.
    const auto writesOf = [&](int coins) {
        save.coins = coins;
        const int before = files.writes;
        EXPECT_TRUE(file.Write(save, preferences));
        return files.writes - before;
    };
    EXPECT_EQ(writesOf(save.coins), 0) << "as it was read";
    EXPECT_EQ(writesOf(7), 1);
    EXPECT_EQ(writesOf(7), 0) << "as it was written";
    // Deleting must also forget the remembered record, or the same coins would be taken as already
    // on the disk and never written.
    file.Delete();
    EXPECT_EQ(writesOf(7), 1) << "once deleted";
    EXPECT_EQ(OnDisk().coins, 7);
}

/// What the record's owner leaves unwritten as it goes, the preferences must not take to the disk without it.
TEST_F(GameDataTest, ARestartOnADiskThatRefusesTheRecordLeavesThePreferencesWithIt) {
    Start();
    // The 150 coins are still owed in the preferences, and the record holds 10: together 160, the
    // sum that must hold at the end.
    local->preferences.SetInt("CoinsAfterLevel", 150);
    SaveCoins(10);
    Wait(1.2);
    engine->DefineScene("Start", [](Engine& engine) { engine.Create("GameData").Add<GameData>(); });

    // The castle pays a coin level's coins, and the record cannot reach the disk.
    std::filesystem::create_directory(savePath + ".new");
    // The payment changes both places: the debt goes to 0 and the coins to 160. Saving only the
    // preferences would leave 10 + 0.
    local->preferences.SetInt("CoinsAfterLevel", 0);
    SaveCoins(160);
    gameData->RestartGame();
    Wait(0.1);

    std::filesystem::remove(savePath + ".new");
    const Json preferences = Json::Parse(BytesOf(folder / "preferences.json"), "preferences");
    // Both 10 + 150 and 160 + 0 are right, so the check holds whether the pair was kept back or
    // written together.
    EXPECT_EQ(OnDisk().coins + preferences["CoinsAfterLevel"].Int(), 160) << "the coins are paid once, not lost";

    // A deleted save is meant to go, and the restart then begins a new game.
    gameData->DeleteDataFile();
    gameData->RestartGame();
    Wait(0.1);
    EXPECT_EQ(engine->FindAny<GameData>()->saveData.coins, NewGameSave().coins);
}

TEST_F(GameDataTest, ADeletedSaveStaysDeleted) {
    Start();
    gameData->DeleteDataFile();
    // Neither a request nor the write on quitting may bring the file back after a deletion.
    SaveCoins(5);
    engine->Quit();
    EXPECT_FALSE(std::filesystem::exists(savePath));
}

TEST_F(GameDataTest, ResizingKeepsTheEntriesThatFit) {
    Start();
    SaveData& save = gameData->saveData;
    save.collectionTypeTag = {"Chair", std::nullopt};
    gameData->SaveCollections(3);
    // The absent second entry stays absent, while the entry that is added is empty text.
    EXPECT_THAT(save.collectionTypeTag, ElementsAre("Chair", std::nullopt, ""));

    save.dailyQuestLevel[9] = 4;
    gameData->SaveDailyQuests(12);
    EXPECT_EQ(save.dailyQuestLevel[9], 4);
    // Unlike the collections, the daily quests are filled up with absent tags.
    EXPECT_EQ(save.dailyQuestTypeTag.at(11), std::nullopt);
    EXPECT_EQ(save.dailyQuestTimesDone.size(), 12u);
}

TEST_F(GameDataTest, ComingBackPushesTheRemindersForwardOnceTheyAreGranted) {
    Start();
    gameData->StartMainRutines();
    EXPECT_THAT(local->notifications.Scheduled(), IsEmpty());

    gameData->saveData.notificationsConcent = SaveData::consentGiven;
    // The second visit must replace the reminders of the first, not add to them. Both times are
    // counted from the latest return.
    for (int visit = 0; visit < 2; ++visit) {
        engine->SetFocused(false);
        clock.Advance(3600);
        engine->SetFocused(true);
    }
    const auto firesIn = [&](TimeSpan span) { return Field(&Notification::fireTime, clock.Now() + span); };
    EXPECT_THAT(local->notifications.Scheduled(), ElementsAre(Pair(5, firesIn(120h)), Pair(6, firesIn(48h))));

    for (int id = 1; id <= 7; ++id) gameData->SetNotification(static_cast<Reminder>(id), 60);
    EXPECT_THAT(log.errors, IsEmpty()) << "every reminder needs its two terms";
}

TEST_F(GameDataTest, TheLayoutIsExportedRelativeToItsRooms) {
    assets.files["tables/dataLayoutRooms.csv"] = "header\n0,10,20,5,4\n";
    Start();
    // With the room's corner at 10, 20, "Bed" at 12, 23 becomes 2, 3. "Outside" is in no room and
    // is left out.
    castle->items = {{"Chair", 10, 20, 0, 1, 6, true}, {"Bed", 12, 23}, {"Outside", 3, 3}};
    EXPECT_TRUE(gameData->SaveCSVMoveables());
    // The second export must replace the file, not append to it.
    EXPECT_TRUE(gameData->SaveCSVMoveables());
    // The exported grey points are the original ones, 6, and not the current 1. Blank cells get
    // rows too, with FALSE in capitals.
    EXPECT_EQ(BytesOf(folder / "Resources/dataLayoutMoveables.csv"),
              "tag,roomID,column,row,greyPoints,isLeft\nChair,0,0,0,6,True\nBlank,0,1,0,0,FALSE\nBed,0,2,3,0,False\n");
}

}  // namespace
}  // namespace brisk

/*
 * Keeps the player's record in memory and turns requests to save into writes that are spread over
 * time. Loading fills `saveData` from the file or starts a new game; afterwards `SaveData` starts
 * a routine that holds back further writes, while `SaveNow` copies the castle and writes without
 * waiting. Each of these paths ends in `Write`, which refuses during a change of many steps and
 * after a deletion. Castle copies go through a guard of their own and then ask for a write. Tables
 * and levels are read on first use.
 */
#include "state/GameData.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "state/CastleSnapshot.h"
#include "state/ContentTables.h"
#include "state/LayoutExport.h"
#include "state/LevelFile.h"
#include "state/save/SaveFile.h"
#include "state/save/SaveRepair.h"
#include "state/save/SaveUpgrade.h"

namespace brisk {
namespace {

constexpr double writeHoldSeconds = 1;
constexpr double snapshotGuardSeconds = 0.1;

// Brings several arrays to one length, so that an index valid in one is valid in the others. New
// entries are zero or empty, and a negative size counts as 0.
template <class... Arrays>
void Resize(int size, Arrays&... arrays) {
    (arrays.resize(std::max(size, 0)), ...);
}

}  // namespace

GameData::GameData() = default;
GameData::~GameData() = default;

void GameData::OnCreate() {
    log().Info("this is android");
    // A second instance, as when its scene is loaded again, goes away before it has loaded
    // anything.
    if (FindAny<GameData>() != this) return object().Destroy();
    object().SetTag(objectTag);
    object().Survive();
    Load();
    // The preferences hold what the record's changes leave for later, such as a coin level's coins: they are
    // written with the record or not at all.
    engine().persist = [this] { Write(); };
}

void GameData::OnDestroy() {
    // A duplicate that destroyed itself in `OnCreate` has no file. It must not take away the hook
    // that the surviving instance has set.
    if (file) engine().persist = nullptr;
}

void GameData::Load() {
    file = std::make_unique<SaveFile>(services().files, log());
    RepairPreferences(services().preferences, log());
    bool isUpgraded = false;
    auto loaded = file->Load([&](brisk::SaveData& save) {
        CompleteArrays(save, numberOfLevels);
        isUpgraded = CheckGameVersion(save, log());
    });
    // `wasLoaded` stays false here, so `RepairLoadedSave` leaves a new game alone.
    if (!loaded) return SetupSaveDataLimits();

    saveData = std::move(*loaded);
    wasLoaded = true;
    // The upgrade ran on the loader's record, so the write has to wait until `saveData` holds it.
    if (isUpgraded) SaveData();
}

void GameData::RepairLoadedSave() {
    if (!wasLoaded) return;
    // The fault may lie with a table that has lost rows, and then the player will want the old record back.
    const brisk::SaveData asLoaded = saveData;
    if (!RepairSave(saveData, Tables(), log())) return;
    file->KeepCopy(asLoaded);
    SaveData();
}

void GameData::SetupSaveDataLimits() {
    saveData = NewGameSave(numberOfLevels);
    SaveData();
}

bool GameData::SaveWasDamaged() const { return file->WasDamaged(); }

const ContentTables& GameData::Tables() {
    if (!tables) tables = std::make_unique<ContentTables>(services().assets, log());
    return *tables;
}

const World& GameData::Levels() {
    if (!world) world = std::make_unique<World>(LoadWorld(services().assets, log()));
    return *world;
}

void GameData::SaveData() {
    if (saveInProgress) {
        saveToFileScheduled = true;
    } else {
        StartRoutine(SaveDataToFile());
    }
}

Routine GameData::SaveDataToFile() {
    saveInProgress = true;
    // `Write` clears the flag, so the loop goes on only for a request made during the hold.
    // Requests at 0, 0.2 and 0.7 s give one write at 0 and one at about 1 s.
    do {
        Write();
        co_await Seconds(writeHoldSeconds);
    } while (saveToFileScheduled);
    saveInProgress = false;
}

bool GameData::SaveNow() {
    CopyCastle();
    return Write();
}

bool GameData::SaveTogether(const std::function<void()>& change) {
    {
        // A change that ends in an error must not leave the game unable to save.
        const auto release = [](bool* flag) { *flag = false; };
        // The pointer owns nothing: its deleter just lowers the flag, also when `change` throws.
        // The block has to close before `SaveNow`, since `Write` refuses while the flag is up.
        const std::unique_ptr<bool, decltype(release)> hold(&isMidChange, release);
        isMidChange = true;
        change();
    }
    return SaveNow();
}

bool GameData::Write() {
    // Leaves `saveToFileScheduled` as it is, so a trailing write already asked for is still owed.
    if (isMidChange) return false;
    saveToFileScheduled = false;
    // The preferences are still flushed after a deletion, but the caller hears false, for no
    // record was written.
    if (isDeleted) {
        static_cast<void>(services().preferences.Flush());
        return false;
    }
    // References to destroyed followers test false and are dropped before the loop calls through
    // them.
    std::erase_if(followers, [](const Ref<WriteFollower>& follower) { return !follower; });
    for (const Ref<WriteFollower>& follower : followers) follower->BeforeWrite();
    const bool written = file->Write(saveData, services().preferences);
    // `exchange` stores the new state and hands back the old one, so listeners hear only of a
    // change. Two failed writes and then a good one call them twice: at the first failure and at
    // the success.
    if (const bool failed = std::exchange(savingFails, !written); failed != savingFails) {
        std::erase_if(savingListeners, [](const Ref<SavingListener>& listener) { return !listener; });
        for (const Ref<SavingListener>& listener : savingListeners) listener->SavingChanged();
    }
    return written;
}

void GameData::SaveMoveables() { RequestSnapshot(moveablesGuard); }
void GameData::SaveCreatures() { RequestSnapshot(creaturesGuard); }

void GameData::SaveCastleNow() {
    CopyCastle();
    SaveData();
}

// The mark comes first, because a routine already waiting looks at it when its 0.1 s are up.
// Requests at 0, 0.03 and 0.06 s give two copies, at 0 and at about 0.1 s.
void GameData::RequestSnapshot(SnapshotGuard& guard) {
    guard.isOwed = true;
    if (!guard.takenRecently) StartRoutine(TakeSnapshots(&guard));
}

Routine GameData::TakeSnapshots(SnapshotGuard* guard) {
    guard->takenRecently = true;
    while (guard->isOwed) {
        // Cleared before the copy, so that a request made from here on earns another round.
        guard->isOwed = false;
        (this->*guard->copy)();
        SaveData();
        co_await Seconds(snapshotGuardSeconds);
    }
    guard->takenRecently = false;
}

void GameData::CopyCastle() {
    // Pending deliveries come first, so that both copies show the castle after them.
    if (auto* castle = FindAny<CastleSnapshotSource>()) castle->DeliverPending();
    CopyCreatures();
    CopyMoveables();
}

void GameData::CopyMoveables() {
    const auto* castle = FindAny<CastleSnapshotSource>();
    // Without a castle in the scene the record keeps its last copy.
    if (!castle) return;
    castle->StoreSnapshotOfItems(saveData);
}

void GameData::CopyCreatures() {
    const auto* castle = FindAny<CastleSnapshotSource>();
    if (!castle) return;
    // Until the roster is restored, the old time must stand: it tells how long the creatures have rested.
    const auto creatures = castle->SnapshotCreatures();
    if (!creatures) return;
    if (castle->HasCreatureHouse()) saveData.saveTime = services().clock.Now();
    StoreCreatures(saveData, *creatures);
}

void GameData::SaveCollections(int collectionSize) {
    saveData.collectionTypeTag.resize(std::max(collectionSize, 0), "");
    SaveData();
}

void GameData::SaveDailyQuests(int questsSize) {
    Resize(questsSize, saveData.dailyQuestTypeTag, saveData.dailyQuestLevel, saveData.dailyQuestTimesDone);
    SaveData();
}

void GameData::SaveCampaignQuests(int questsSize) {
    Resize(questsSize, saveData.campaignQuestTypeTag, saveData.campaignQuestLevel, saveData.campaignQuestTimesDone);
    SaveData();
}

void GameData::RestartGame() {
    // The next start reads the record from the disk, but the preferences stay as they are in memory: what the disk has
    // not taken would be split between the two. A deleted record is meant to be gone.
    if (!SaveNow() && !isDeleted) return log().Error("The game is not started again, for it cannot be saved");
    engine().LoadSceneAfresh("Start");
}

void GameData::DeleteDataFile() {
    // Set before the file goes, so that no later `Write` brings it back.
    isDeleted = true;
    log().Info("File Deleted!");
    file->Delete();
}

FileResult GameData::SaveCSVMoveables() {
    const auto* castle = FindAny<CastleSnapshotSource>();
    if (!castle) return {"there is no castle to export"};
    CastleCSVManager exporter(services().files, log());
    FileResult exported = exporter.Export(*castle, Tables().layoutRooms.dataLayoutRooms);
    if (!exported) {
        exported.error =
            "The layout could not be written into " + exporter.GetDirectoryPath() + " (" + exported.error + ")";
        log().Warning(exported.error);
    }
    return exported;
}

}  // namespace brisk

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/services/Files.h"
#include "state/SaveData.h"

namespace brisk {

class SaveFile;
struct ContentTables;
struct World;

/// Something that keeps entries of its own in the preferences, which follow from the record's changes: before each
/// write it brings them up to date, so that they land with the changes that they follow from.
class WriteFollower {
public:
    /// Must not ask for a write.
    virtual void BeforeWrite() = 0;

protected:
    ~WriteFollower() = default;
};

/// Hears from the writes themselves whether the record reaches the disk.
class SavingListener {
public:
    /// `GameData::SavingFails` has just changed. Called inside the write, so whatever it sets going waits for a
    /// moment of its own.
    virtual void SavingChanged() = 0;

protected:
    ~SavingListener() = default;
};

/// The fixed ids of the game's reminders.
enum class Reminder { gold = 1, lives, tree, sleep, come_back2, come_back1, quest };

/// Owns the player's record for the whole run, and decides when it is written. It survives scene loads.
class GameData : public Component {
public:
    static constexpr std::string_view objectTag = "Castle_GameData";

    GameData();
    ~GameData() override;

    /// Loaded, or new, from the moment the service is created.
    brisk::SaveData saveData;
    int numberOfLevels = 3000;
    bool isInternetPopupShown = false;  ///< this run only

    /// The save that was found could not be read, so this is a new game.
    bool SaveWasDamaged() const;
    /// The last write could not reach the disk: true from such a write until one succeeds.
    bool SavingFails() const { return savingFails; }
    /// The last step of loading, before the castle is built: until then the record is as the file had it.
    void RepairLoadedSave();

    /// The content tables, read when first asked for.
    const ContentTables& Tables();
    /// The level list, read when first asked for.
    const World& Levels();

    /// Asks for a write: at once when idle, otherwise one trailing write, at most one a second, carries every request.
    void SaveData();
    /// Copies the castle and writes at once, for what must not be lost. True when the record is on the disk.
    bool SaveNow();
    /// Makes a change of many steps and then does `SaveNow`. No write comes between, so a kill finds all of it or none.
    bool SaveTogether(const std::function<void()>& change);

    /// Copy the castle into the record and ask for a write. Within 0.1 s of the last copy, it is made when that time is
    /// up.
    void SaveMoveables();
    void SaveCreatures();
    /// Both copies, however recent the last ones: for when the castle is about to be left.
    void SaveCastleNow();

    void SaveCollections(int collectionSize);
    void SaveDailyQuests() { SaveData(); }
    void SaveDailyQuests(int questsSize);
    void SaveCampaignQuests() { SaveData(); }
    void SaveCampaignQuests(int questsSize);

    /// Until it is destroyed.
    void Follow(Ref<WriteFollower> follower) { followers.push_back(std::move(follower)); }
    /// Until it is destroyed.
    void ListenToSaving(Ref<SavingListener> listener) { savingListeners.push_back(std::move(listener)); }

    /// Registers the notification channel and refreshes the reminders, once a run.
    void StartMainRutines();
    void RefreshNotifications();
    /// Schedules a reminder `notificationTime` seconds from now. Asking the player's consent is up to the caller.
    void SetNotification(int requestId, int notificationTime, std::string notificationTitle,
                         std::string notificationText);
    /// The same with the reminder's own translated title and text.
    void SetNotification(Reminder reminder, int notificationTime);
    void CancelNotification(int requestId);
    void CancelNotification(Reminder reminder) { CancelNotification(static_cast<int>(reminder)); }
    bool NotificationsGranted() const { return saveData.notificationsConcent == brisk::SaveData::consentGiven; }

    // For the developer panel.
    /// Saves, ends everything that survives scene loads and starts again from the first scene; not when it cannot save.
    void RestartGame();
    /// Deletes the save. The run goes on, but writes nothing more.
    void DeleteDataFile();
    /// Writes the castle's layout as a table. On failure the error names the folder that could not be written.
    FileResult SaveCSVMoveables();

private:
    /// Keeps a burst of requests from copying the castle over and over.
    struct SnapshotGuard {
        void (GameData::*copy)();
        bool takenRecently = false;
        bool isOwed = false;
    };

    void OnCreate() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;
    void OnQuit() override { SaveNow(); }

    void Load();
    void SetupSaveDataLimits();
    bool Write();
    Routine SaveDataToFile();
    void RequestSnapshot(SnapshotGuard& guard);
    Routine TakeSnapshots(SnapshotGuard* guard);
    void CopyMoveables();
    void CopyCreatures();
    void CopyCastle();

    std::unique_ptr<SaveFile> file;
    std::vector<Ref<WriteFollower>> followers;
    std::vector<Ref<SavingListener>> savingListeners;
    std::unique_ptr<ContentTables> tables;
    std::unique_ptr<World> world;
    SnapshotGuard moveablesGuard{&GameData::CopyMoveables};
    SnapshotGuard creaturesGuard{&GameData::CopyCreatures};
    bool saveInProgress = false;       ///< a write was made less than a second ago
    bool saveToFileScheduled = false;  ///< and another is to follow it
    bool wasLoaded = false;
    bool isMidChange = false;
    bool isDeleted = false;
    bool gameDataStarted = false;
    bool savingFails = false;
};

}  // namespace brisk

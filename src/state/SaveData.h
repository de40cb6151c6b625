#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/DateTime.h"

namespace brisk {

/// A text of the record. Absent is not the same as empty: an absent shop slot is free, an empty one is not.
using SavedText = std::optional<std::string>;

/// Neither absent nor empty.
inline bool HasText(const SavedText& text) { return text && !text->empty(); }

/// Everything that is remembered of a player. Change it in place, then ask `GameData::SaveData` for a write.
/// In a running game every array exists, and the arrays of one group are equally long.
struct SaveData {
    static constexpr int firstCampaignLevel = 101;
    static constexpr int consentGiven = 9000;  ///< of `notificationsConcent` and `rateConcent`
    static constexpr int roomStateUnset = -10;
    static constexpr int maxTreasuryLevel = 20;
    static constexpr int coinLevelCount = 10;
    static constexpr int levelStarted = 1, levelWon = 2;  ///< of `levelStatus`

    bool isFirstLoad = false;  ///< the castle has never been built
    int tutorialStep = 0;      ///< 0 to 15 scripted, 51 finished, 100 skipped
    int level = 0;             ///< next campaign level; the player sees it less 100
    int levelStatus = 0;       ///< 0 none, 1 started, 2 won and not yet paid
    int levelKeys = 0;
    int crownChestRequired = 0;   ///< unused
    int levelChestWinStreak = 0;  ///< 0 to 3
    int spenderLevel = 0;         ///< whole dollars of the largest purchase
    int lives = 0;
    int coins = 0;
    int hardCurrency = 0;  ///< gems
    int crowns = 0;
    int videosWatched = 0;         ///< unused
    int notificationsConcent = 0;  ///< `consentGiven`, or the room whose opening lets the game give it
    int rateConcent = 0;           ///< `consentGiven` once the rating prompt is answered
    bool dailyCoinstInit = false;  ///< the first daily coins need no waiting
    bool moneyTreeInit = false;    ///< the next money-tree harvest needs no waiting
    int powerUpRow = 0;
    int powerUpColumn = 0;
    int powerUpArea = 0;
    int treasuryLevel = 0;
    int coinLevelToPlay = 0;    ///< 0 to 9
    std::vector<bool> dialogs;  ///< by level index: its story has been told
    int spell01 = 0;
    int spell02 = 0;
    int spell03 = 0;
    int spell04 = 0;
    int spell05 = 0;
    int scoreCastle = 0;  ///< mana
    int treeMoneyDaysLeft = 0;

    std::vector<SavedText> collectionTypeTag;  ///< the highest tag found of each type
    std::vector<std::string> newShopItemTags;
    std::vector<SavedText> shopItemTag;
    std::vector<int> shopItemPrice;
    std::vector<bool> shopItemSC;  ///< the price is in coins, not gems

    std::vector<SavedText> dailyQuestTypeTag;
    std::vector<int> dailyQuestLevel;
    std::vector<int> dailyQuestTimesDone;
    std::vector<std::string> newQuestDailyTags;
    std::vector<SavedText> campaignQuestTypeTag;
    std::vector<int> campaignQuestLevel;
    std::vector<int> campaignQuestTimesDone;
    std::vector<std::string> newQuestCampaignTags;

    bool itemInfoPanelMini = false;
    int cameraPosX = 0;
    int cameraPosY = 0;
    int cameraZoom = 0;

    DateTime saveTime;                   ///< of the last creature snapshot with a creature house
    std::vector<SavedText> creatureTag;  ///< by roster index; without text there is no creature
    std::vector<bool> creatureSleeping;
    std::vector<int> creatureColumn;
    std::vector<int> creatureRow;
    std::vector<int> creatureActionPoints;
    bool addSleepingCreature = false;     ///< signal to the creature-house timer, which clears it
    bool removeSleepingCreature = false;  ///< likewise

    /// By room: `roomStateUnset`, below -1 out of reach, -1 behind a door, 0 fogged, 1 open.
    std::vector<int> roomStates;

    std::vector<SavedText> moveableTag;  ///< without text there is no item, and the other arrays mean nothing
    std::vector<int> moveableColumn;
    std::vector<int> moveableRow;
    std::vector<int> moveableHitPoints;
    std::vector<int> moveableGreyPoints;
    std::vector<int> moveableGreyPointsOrig;
    std::vector<bool> moveableIsLeft;
    std::vector<std::string> itemsInReserve;

    int gameVersion = 0;
    bool gameVersionPrices = false;           ///< the shop is to take the table's prices once
    std::vector<std::string> bonusCodesUsed;  ///< also marks every store transaction granted, for good

    int currentEventID = 0;   ///< -1 none
    int mergeEventState = 0;  ///< 0 over, 1 running, 2 upcoming
    int winEventState = 0;
    int hatchEventState = 0;

    bool isStartingLevel = false;  ///< signal to the lives timer, which clears it
    SavedText lastLoginDate;       ///< unused
    SavedText dailyBonusDate;
    int dailyBonusDay = 0;           ///< 0 to 27
    int levelAttempt = 0;            ///< unused
    bool moveablePosUpdate = false;  ///< the next castle build is to check every item's place once
    SavedText specialOfferTag;
    SavedText specialOfferDate;
    int specialOffersLeft = 0;

    friend bool operator==(const SaveData&, const SaveData&) = default;
};

/// The record of a player who has never played. `numberOfLevels` is the length of `dialogs`.
SaveData NewGameSave(int numberOfLevels = 3000);

/// Fills up arrays that are missing or short with a new game's entries, so that the game may index them freely.
void CompleteArrays(SaveData& save, int numberOfLevels = 3000);

}  // namespace brisk

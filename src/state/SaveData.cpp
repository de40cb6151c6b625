/*
 * Builds the record of a new player and brings the arrays of any record to lengths the game can
 * index. The tags of a group decide its length, and the arrays beside them are then resized to
 * match, so one index reads the same entry in each. Existing tags are kept, and only missing
 * places are filled. A new record sets its plain values first and then goes through the same
 * completion as an existing one.
 */
#include "state/SaveData.h"

#include <algorithm>
#include <cstddef>

#include "state/save/SaveUpgrade.h"

namespace brisk {
namespace {

/// Brings the arrays of one group to the length of their tags, and to no less than `least`.
template <class... Arrays>
void CompleteGroup(std::size_t least, const SavedText& blank, std::vector<SavedText>& tags, Arrays&... others) {
    // The tags must be resized first, since the next line takes its length from them. With 120
    // tags and a least of 100, the other arrays end at 120, whether they were shorter or longer.
    tags.resize(std::max(tags.size(), least), blank);
    (others.resize(tags.size()), ...);
}

/// For a group whose length the game sets itself: only a missing one takes the usual length.
template <class... Arrays>
void CompleteSizedGroup(std::size_t usual, std::vector<SavedText>& tags, Arrays&... others) {
    // Seven saved daily quests stay seven, while an empty list becomes ten absent ones.
    CompleteGroup(tags.empty() ? usual : 0, std::nullopt, tags, others...);
}

}  // namespace

void CompleteArrays(SaveData& save, int numberOfLevels) {
    // The count must not be negative, as it is converted to an unsigned size here.
    save.dialogs.resize(std::max<std::size_t>(save.dialogs.size(), numberOfLevels));
    save.roomStates.resize(std::max<std::size_t>(save.roomStates.size(), 100), SaveData::roomStateUnset);
    CompleteSizedGroup(100, save.collectionTypeTag);
    CompleteSizedGroup(10, save.dailyQuestTypeTag, save.dailyQuestLevel, save.dailyQuestTimesDone);
    CompleteSizedGroup(100, save.campaignQuestTypeTag, save.campaignQuestLevel, save.campaignQuestTimesDone);
    CompleteGroup(200, std::nullopt, save.shopItemTag, save.shopItemPrice, save.shopItemSC);
    // Blank creature tags are empty rather than absent; HasText treats both as no creature.
    CompleteGroup(1000, "", save.creatureTag, save.creatureSleeping, save.creatureColumn, save.creatureRow,
                  save.creatureActionPoints);
    CompleteGroup(10'000, std::nullopt, save.moveableTag, save.moveableColumn, save.moveableRow, save.moveableHitPoints,
                  save.moveableGreyPoints, save.moveableGreyPointsOrig, save.moveableIsLeft);
}

SaveData NewGameSave(int numberOfLevels) {
    // Fields not named below keep the defaults of their declarations, such as zero crowns and
    // tutorial step 0.
    SaveData save;
    save.isFirstLoad = true;
    save.level = SaveData::firstCampaignLevel;
    save.crownChestRequired = 105;
    save.lives = 5;
    save.coins = 10;
    save.hardCurrency = 35;
    save.notificationsConcent = 4;
    save.rateConcent = 101;
    save.dailyCoinstInit = save.moneyTreeInit = true;
    save.powerUpRow = save.powerUpColumn = save.powerUpArea = 5;
    save.spell01 = save.spell02 = save.spell03 = save.spell04 = save.spell05 = 5;
    save.treasuryLevel = 1;
    save.cameraPosX = 391;
    save.cameraPosY = 1655;
    save.cameraZoom = 300;
    save.gameVersion = 1420;
    save.currentEventID = -1;
    save.dailyBonusDate = longPastBonusDate;
    // Present but empty, which differs from the absent default when two records are compared.
    save.lastLoginDate = save.specialOfferTag = save.specialOfferDate = "";
    CompleteArrays(save, numberOfLevels);
    return save;
}

}  // namespace brisk

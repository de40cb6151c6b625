#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "state/SaveData.h"

namespace brisk {

/// A field of the record under the name it has in the save file.
struct SaveField {
    std::string_view name;
    std::variant<int SaveData::*, bool SaveData::*, SavedText SaveData::*, DateTime SaveData::*,
                 std::vector<int> SaveData::*, std::vector<bool> SaveData::*, std::vector<SavedText> SaveData::*,
                 std::vector<std::string> SaveData::*>
        member;
    std::size_t longest = 0;  ///< of an array or a list: the most entries that the game keeps of it

    /// Calls the visitor with this field of the record.
    template <class Record, class Visitor>
    decltype(auto) Visit(Record& save, Visitor&& visitor) const {
        return std::visit([&](auto pointer) { return visitor(save.*pointer); }, member);
    }
};

/// The lengths of the arrays that the game makes, which are also the most that it keeps of any array or list read.
namespace savedLengths {
constexpr std::size_t levels = 3000;
constexpr std::size_t creatures = 1000;
constexpr std::size_t items = 10'000;
/// The reserve holds items that wait for a free tile, which the player has earned and may have many of; no more than
/// the castle has slots for. The other lists hold one entry for each shop good, quest or code, a few hundred at most.
constexpr std::size_t list = items;
}  // namespace savedLengths

/// Every field, in the order of the file. A new field goes at the end; players' files depend on the names.
inline constexpr auto saveFields = std::to_array<SaveField>({
    {"isFirstLoad", &SaveData::isFirstLoad},
    {"tutorialStep", &SaveData::tutorialStep},
    {"level", &SaveData::level},
    {"levelStatus", &SaveData::levelStatus},
    {"levelKeys", &SaveData::levelKeys},
    {"crownChestRequired", &SaveData::crownChestRequired},
    {"levelChestWinStreak", &SaveData::levelChestWinStreak},
    {"spenderLevel", &SaveData::spenderLevel},
    {"lives", &SaveData::lives},
    {"coins", &SaveData::coins},
    {"hardCurrency", &SaveData::hardCurrency},
    {"crowns", &SaveData::crowns},
    {"videosWatched", &SaveData::videosWatched},
    {"notificationsConcent", &SaveData::notificationsConcent},
    {"rateConcent", &SaveData::rateConcent},
    {"dailyCoinstInit", &SaveData::dailyCoinstInit},
    {"moneyTreeInit", &SaveData::moneyTreeInit},
    {"powerUpRow", &SaveData::powerUpRow},
    {"powerUpColumn", &SaveData::powerUpColumn},
    {"powerUpArea", &SaveData::powerUpArea},
    {"treasuryLevel", &SaveData::treasuryLevel},
    {"coinLevelToPlay", &SaveData::coinLevelToPlay},
    {"dialogs", &SaveData::dialogs, savedLengths::levels},
    {"spell01", &SaveData::spell01},
    {"spell02", &SaveData::spell02},
    {"spell03", &SaveData::spell03},
    {"spell04", &SaveData::spell04},
    {"spell05", &SaveData::spell05},
    {"scoreCastle", &SaveData::scoreCastle},
    {"treeMoneyDaysLeft", &SaveData::treeMoneyDaysLeft},
    {"collectionTypeTag", &SaveData::collectionTypeTag, 100},
    {"newShopItemTags", &SaveData::newShopItemTags, savedLengths::list},
    {"shopItemTag", &SaveData::shopItemTag, 200},
    {"shopItemPrice", &SaveData::shopItemPrice, 200},
    {"shopItemSC", &SaveData::shopItemSC, 200},
    {"dailyQuestTypeTag", &SaveData::dailyQuestTypeTag, 10},
    {"dailyQuestLevel", &SaveData::dailyQuestLevel, 10},
    {"dailyQuestTimesDone", &SaveData::dailyQuestTimesDone, 10},
    {"newQuestDailyTags", &SaveData::newQuestDailyTags, savedLengths::list},
    {"campaignQuestTypeTag", &SaveData::campaignQuestTypeTag, 100},
    {"campaignQuestLevel", &SaveData::campaignQuestLevel, 100},
    {"campaignQuestTimesDone", &SaveData::campaignQuestTimesDone, 100},
    {"newQuestCampaignTags", &SaveData::newQuestCampaignTags, savedLengths::list},
    {"itemInfoPanelMini", &SaveData::itemInfoPanelMini},
    {"cameraPosX", &SaveData::cameraPosX},
    {"cameraPosY", &SaveData::cameraPosY},
    {"cameraZoom", &SaveData::cameraZoom},
    {"saveTime", &SaveData::saveTime},
    {"creatureTag", &SaveData::creatureTag, savedLengths::creatures},
    {"creatureSleeping", &SaveData::creatureSleeping, savedLengths::creatures},
    {"creatureColumn", &SaveData::creatureColumn, savedLengths::creatures},
    {"creatureRow", &SaveData::creatureRow, savedLengths::creatures},
    {"creatureActionPoints", &SaveData::creatureActionPoints, savedLengths::creatures},
    {"addSleepingCreature", &SaveData::addSleepingCreature},
    {"removeSleepingCreature", &SaveData::removeSleepingCreature},
    {"roomStates", &SaveData::roomStates, 100},
    {"moveableTag", &SaveData::moveableTag, savedLengths::items},
    {"moveableColumn", &SaveData::moveableColumn, savedLengths::items},
    {"moveableRow", &SaveData::moveableRow, savedLengths::items},
    {"moveableHitPoints", &SaveData::moveableHitPoints, savedLengths::items},
    {"moveableGreyPoints", &SaveData::moveableGreyPoints, savedLengths::items},
    {"moveableGreyPointsOrig", &SaveData::moveableGreyPointsOrig, savedLengths::items},
    {"moveableIsLeft", &SaveData::moveableIsLeft, savedLengths::items},
    {"itemsInReserve", &SaveData::itemsInReserve, savedLengths::list},
    {"gameVersion", &SaveData::gameVersion},
    {"gameVersionPrices", &SaveData::gameVersionPrices},
    {"bonusCodesUsed", &SaveData::bonusCodesUsed, savedLengths::list},
    {"currentEventID", &SaveData::currentEventID},
    {"mergeEventState", &SaveData::mergeEventState},
    {"winEventState", &SaveData::winEventState},
    {"hatchEventState", &SaveData::hatchEventState},
    {"isStartingLevel", &SaveData::isStartingLevel},
    {"lastLoginDate", &SaveData::lastLoginDate},
    {"dailyBonusDate", &SaveData::dailyBonusDate},
    {"dailyBonusDay", &SaveData::dailyBonusDay},
    {"levelAttempt", &SaveData::levelAttempt},
    {"moveablePosUpdate", &SaveData::moveablePosUpdate},
    {"specialOfferTag", &SaveData::specialOfferTag},
    {"specialOfferDate", &SaveData::specialOfferDate},
    {"specialOffersLeft", &SaveData::specialOffersLeft},
});

constexpr const SaveField* FindSaveField(std::string_view name) {
    for (const SaveField& field : saveFields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

}  // namespace brisk

#pragma once

#include <array>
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

    /// Calls the visitor with this field of the record.
    template <class Record, class Visitor>
    decltype(auto) Visit(Record& save, Visitor&& visitor) const {
        return std::visit([&](auto pointer) { return visitor(save.*pointer); }, member);
    }
};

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
    {"dialogs", &SaveData::dialogs},
    {"spell01", &SaveData::spell01},
    {"spell02", &SaveData::spell02},
    {"spell03", &SaveData::spell03},
    {"spell04", &SaveData::spell04},
    {"spell05", &SaveData::spell05},
    {"scoreCastle", &SaveData::scoreCastle},
    {"treeMoneyDaysLeft", &SaveData::treeMoneyDaysLeft},
    {"collectionTypeTag", &SaveData::collectionTypeTag},
    {"newShopItemTags", &SaveData::newShopItemTags},
    {"shopItemTag", &SaveData::shopItemTag},
    {"shopItemPrice", &SaveData::shopItemPrice},
    {"shopItemSC", &SaveData::shopItemSC},
    {"dailyQuestTypeTag", &SaveData::dailyQuestTypeTag},
    {"dailyQuestLevel", &SaveData::dailyQuestLevel},
    {"dailyQuestTimesDone", &SaveData::dailyQuestTimesDone},
    {"newQuestDailyTags", &SaveData::newQuestDailyTags},
    {"campaignQuestTypeTag", &SaveData::campaignQuestTypeTag},
    {"campaignQuestLevel", &SaveData::campaignQuestLevel},
    {"campaignQuestTimesDone", &SaveData::campaignQuestTimesDone},
    {"newQuestCampaignTags", &SaveData::newQuestCampaignTags},
    {"itemInfoPanelMini", &SaveData::itemInfoPanelMini},
    {"cameraPosX", &SaveData::cameraPosX},
    {"cameraPosY", &SaveData::cameraPosY},
    {"cameraZoom", &SaveData::cameraZoom},
    {"saveTime", &SaveData::saveTime},
    {"creatureTag", &SaveData::creatureTag},
    {"creatureSleeping", &SaveData::creatureSleeping},
    {"creatureColumn", &SaveData::creatureColumn},
    {"creatureRow", &SaveData::creatureRow},
    {"creatureActionPoints", &SaveData::creatureActionPoints},
    {"addSleepingCreature", &SaveData::addSleepingCreature},
    {"removeSleepingCreature", &SaveData::removeSleepingCreature},
    {"roomStates", &SaveData::roomStates},
    {"moveableTag", &SaveData::moveableTag},
    {"moveableColumn", &SaveData::moveableColumn},
    {"moveableRow", &SaveData::moveableRow},
    {"moveableHitPoints", &SaveData::moveableHitPoints},
    {"moveableGreyPoints", &SaveData::moveableGreyPoints},
    {"moveableGreyPointsOrig", &SaveData::moveableGreyPointsOrig},
    {"moveableIsLeft", &SaveData::moveableIsLeft},
    {"itemsInReserve", &SaveData::itemsInReserve},
    {"gameVersion", &SaveData::gameVersion},
    {"gameVersionPrices", &SaveData::gameVersionPrices},
    {"bonusCodesUsed", &SaveData::bonusCodesUsed},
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

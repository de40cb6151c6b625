#include "state/save/SaveRepair.h"

#include <fmt/core.h>

#include <algorithm>
#include <type_traits>

#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "state/ContentTables.h"
#include "state/save/SaveFields.h"

namespace brisk {
namespace {

/// Far beyond any play, and far enough below the limit of an int to be added to.
constexpr int mostOwned = 1'000'000'000;
/// The same for what the game multiplies or counts through.
constexpr int mostCounted = 1'000'000;
/// Far longer than any tag, date, code or store's mark of a purchase that the game writes.
constexpr std::size_t longestText = 4096;

struct Range {
    std::string_view name;
    int least, most;
    std::vector<SavedText> SaveData::*tags = nullptr;  ///< of an array whose slots mean nothing without a tag

    constexpr bool Holds(int value) const { return value >= least && value <= most; }
};

/// Amounts, and arrays of them. A stray one becomes the nearest that is possible.
constexpr Range amounts[] = {
    {"tutorialStep", 0, 100},
    {"level", SaveData::firstCampaignLevel, mostCounted},
    {"levelKeys", 0, mostOwned},
    {"levelChestWinStreak", 0, 3},
    {"spenderLevel", 0, mostOwned},
    {"lives", 0, mostCounted},
    {"coins", 0, mostOwned},
    {"hardCurrency", 0, mostOwned},
    {"crowns", 0, mostOwned},
    {"powerUpRow", 0, mostOwned},
    {"powerUpColumn", 0, mostOwned},
    {"powerUpArea", 0, mostOwned},
    {"treasuryLevel", 1, SaveData::maxTreasuryLevel},
    {"spell01", 0, mostOwned},
    {"spell02", 0, mostOwned},
    {"spell03", 0, mostOwned},
    {"spell04", 0, mostOwned},
    {"spell05", 0, mostOwned},
    {"scoreCastle", 0, mostOwned},
    {"treeMoneyDaysLeft", 0, 30},
    {"dailyQuestLevel", 1, mostCounted, &SaveData::dailyQuestTypeTag},
    {"dailyQuestTimesDone", 0, mostOwned, &SaveData::dailyQuestTypeTag},
    {"campaignQuestLevel", 1, mostCounted, &SaveData::campaignQuestTypeTag},
    {"campaignQuestTimesDone", 0, mostOwned, &SaveData::campaignQuestTypeTag},
    {"creatureActionPoints", 0, mostCounted, &SaveData::creatureTag},
    {"roomStates", SaveData::roomStateUnset, 1},
    // The board itself finds an item that is off its tiles a new place.
    {"moveableColumn", 0, mostCounted, &SaveData::moveableTag},
    {"moveableRow", 0, mostCounted, &SaveData::moveableTag},
    {"moveableHitPoints", 0, mostCounted, &SaveData::moveableTag},
    {"moveableGreyPoints", 0, mostCounted, &SaveData::moveableTag},
    {"moveableGreyPointsOrig", 0, mostCounted, &SaveData::moveableTag},
    {"specialOffersLeft", -mostCounted, 1},
};

/// States, indexes and places, of which the nearest is no better than any other. A stray one starts over.
constexpr Range choices[] = {
    {"levelStatus", 0, 2},
    {"coinLevelToPlay", 0, SaveData::coinLevelCount - 1},
    {"cameraPosX", -100'000, 100'000},
    {"cameraPosY", -100'000, 100'000},
    {"cameraZoom", 1, 10'000},
    {"currentEventID", -1, mostCounted},
    {"mergeEventState", 0, 2},
    {"winEventState", 0, 2},
    {"hatchEventState", 0, 2},
    {"dailyBonusDay", 0, 27},
};

constexpr bool AreFields(const auto& ranges) {
    return std::ranges::all_of(ranges, [](const Range& range) {
        return std::ranges::find(saveFields, range.name, &SaveField::name) != saveFields.end();
    });
}
static_assert(AreFields(amounts) && AreFields(choices));

constexpr Range preferenceRanges[] = {{"Sound", 0, 1}, {"Music", 0, 1}, {"CoinsAfterLevel", 0, mostCounted}};

/// A table that could not be read knows no tag, and that is no reason to take anything from the player.
bool MayHold(const TaggedTable& table, std::string_view tag) { return table.IsEmpty() || table.TagExists(tag); }

class Repair {
public:
    Repair(SaveData& save, const ContentTables& tables, Log& log) : save(save), tables(tables), log(log) {}

    bool Run() {
        // First, so that all that follows costs no more than a record that the game could have written.
        for (const SaveField& field : saveFields) {
            field.Visit(save, [&](auto& member) { CutToLength(field, member); });
        }
        for (const Range& range : amounts) Clamp(range);
        for (const Range& range : choices) StartOverIfStray(range);
        if (save.saveTime.ticks > DateTime::maxTicks) {
            Report("saveTime", "the time is off the calendar, and is forgotten");
            save.saveTime = {};
        }
        RepairCastle();
        RepairShop();
        RepairQuests("dailyQuestTypeTag", tables.dailyQuests, save.dailyQuestLevel, save.dailyQuestTimesDone);
        RepairQuests("campaignQuestTypeTag", tables.campaignQuests, save.campaignQuestLevel,
                     save.campaignQuestTimesDone);
        SkipUnknown("newQuestDailyTags", tables.dailyQuests);
        SkipUnknown("newQuestCampaignTags", tables.campaignQuests);

        if (repairs > mostReports) log.Warning(fmt::format("Repairing the save: {} more", repairs - mostReports));
        return repairs > 0;
    }

private:
    static constexpr int mostReports = 50;

    void Report(std::string_view field, const std::string& what) {
        if (++repairs <= mostReports) log.Warning(fmt::format("Repairing the save: in {}, {}", field, what));
    }

    /// Null when the field is of another type.
    template <class Field>
    Field* Named(std::string_view name) const {
        const auto* member = std::get_if<Field SaveData::*>(&FindSaveField(name)->member);
        return member ? &(save.**member) : nullptr;
    }

    template <class Entry>
    void CutToLength(const SaveField& field, std::vector<Entry>& entries) {
        if (entries.size() > field.longest) {
            Report(field.name,
                   fmt::format("{} entries are found, and the first {} are kept", entries.size(), field.longest));
            entries.resize(field.longest);
        }
        if constexpr (!std::is_same_v<Entry, int> && !std::is_same_v<Entry, bool>) {
            TextCuts cuts;
            for (Entry& entry : entries) cuts.Cut(entry);
            cuts.ReportIn(field.name, *this);
        }
    }
    void CutToLength(const SaveField& field, SavedText& text) {
        TextCuts cuts;
        cuts.Cut(text);
        cuts.ReportIn(field.name, *this);
    }
    void CutToLength(const SaveField&, const auto&) {}

    struct TextCuts {
        int count = 0;
        std::size_t longest = 0;

        void Cut(SavedText& text) {
            if (text) Cut(*text);
        }
        void Cut(std::string& text) {
            if (text.size() <= longestText) return;
            ++count;
            longest = std::max(longest, text.size());
            // A character that would be split goes whole.
            std::size_t end = longestText;
            while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0u) == 0x80u) --end;
            text.resize(end);
        }
        void ReportIn(std::string_view field, Repair& repair) const {
            if (count == 0) return;
            repair.Report(field, count == 1
                                     ? fmt::format("a text of {} bytes is cut to no more than {}", longest, longestText)
                                     : fmt::format("{} texts of up to {} bytes are cut to no more than {}", count,
                                                   longest, longestText));
        }
    };

    void Set(std::string_view field, int& value, int sound) {
        if (value == sound) return;
        Report(field, fmt::format("{} is out of range, and becomes {}", value, sound));
        value = sound;
    }

    void Clamp(const Range& range) {
        const auto clamp = [&](int& value) { Set(range.name, value, std::clamp(value, range.least, range.most)); };
        if (int* number = Named<int>(range.name)) return clamp(*number);
        std::vector<int>& numbers = *Named<std::vector<int>>(range.name);
        for (std::size_t slot = 0; slot < numbers.size(); ++slot) {
            if (!range.tags || HasText((save.*range.tags)[slot])) clamp(numbers[slot]);
        }
    }

    void StartOverIfStray(const Range& range) {
        const auto member = std::get<int SaveData::*>(FindSaveField(range.name)->member);
        if (!range.Holds(save.*member)) Set(range.name, save.*member, NewGameSave().*member);
    }

    /// Takes the tags that none of the tables holds out of a list, or frees their slots in an array.
    void SkipUnknown(std::string_view field, const auto&... sources) {
        const auto isSkipped = [&](const std::string& tag) {
            if ((MayHold(sources, tag) || ...)) return false;
            Report(field, fmt::format("the unknown tag \"{:.60}\" is skipped", tag));
            return true;
        };
        if (auto* list = Named<std::vector<std::string>>(field)) {
            std::erase_if(*list, isSkipped);
            return;
        }
        for (SavedText& slot : *Named<std::vector<SavedText>>(field)) {
            if (HasText(slot) && isSkipped(*slot)) slot.reset();
        }
    }

    bool IsInARoom(int column, int row) const {
        return std::ranges::any_of(tables.layoutRooms.dataLayoutRooms, [=](const DataLayoutRoom& room) {
            return column >= room.columnBegin && column <= room.columnEnd && row >= room.rowBegin && row <= room.rowEnd;
        });
    }

    void RepairCastle() {
        SkipUnknown("moveableTag", tables.moveables);
        SkipUnknown("itemsInReserve", tables.moveables);
        SkipUnknown("creatureTag", tables.creatures);
        SkipUnknown("collectionTypeTag", tables.moveables, tables.creatures);

        if (tables.layoutRooms.dataLayoutRooms.empty()) return;
        for (std::size_t slot = 0; slot < save.creatureTag.size(); ++slot) {
            int &column = save.creatureColumn[slot], &row = save.creatureRow[slot];
            const bool isPlaced = HasText(save.creatureTag[slot]) && (column != 0 || row != 0);
            if (!isPlaced || IsInARoom(column, row)) continue;
            Report("creatureColumn", fmt::format("the tile ({}, {}) is off the board, and is forgotten", column, row));
            column = row = 0;
        }
    }

    /// A good without a slot is given the table's price when it is next shown.
    void RepairShop() {
        SkipUnknown("shopItemTag", tables.shopItems);
        SkipUnknown("newShopItemTags", tables.shopItems);
        for (std::size_t slot = 0; slot < save.shopItemTag.size(); ++slot) {
            const int price = save.shopItemPrice[slot];
            if (!HasText(save.shopItemTag[slot]) || (price > 0 && price <= mostCounted)) continue;
            Report("shopItemPrice", fmt::format("{} is no price, and is forgotten", price));
            save.shopItemTag[slot].reset();
        }
    }

    void RepairQuests(std::string_view field, const QuestTable& table, std::vector<int>& levels,
                      std::vector<int>& counts) {
        SkipUnknown(field, table);
        std::vector<SavedText>& tags = *Named<std::vector<SavedText>>(field);

        // Only the castle's first build gives out slots, so a quest that has lost its own would be gone for good.
        if (save.isFirstLoad) return;
        for (const DataQuest& quest : table.dataQuests) {
            if (std::ranges::count(tags, SavedText(quest.tag)) > 0) continue;
            Report(field, fmt::format("the quest {} is missing, and starts over", quest.tag));
            tags.emplace_back(quest.tag);
            levels.push_back(table.GetStartingLevel(quest.tag));
            counts.push_back(0);
        }
    }

    SaveData& save;
    const ContentTables& tables;
    Log& log;
    int repairs = 0;
};

}  // namespace

bool RepairSave(SaveData& save, const ContentTables& tables, Log& log) { return Repair(save, tables, log).Run(); }

void RepairPreferences(Preferences& preferences, Log& log) {
    for (const Range& range : preferenceRanges) {
        const int value = preferences.GetInt(range.name);
        if (range.Holds(value) && preferences.GetString(range.name).empty()) continue;
        log.Warning(fmt::format("The preference {} holds nonsense, and is forgotten", range.name));
        preferences.DeleteKey(range.name);
    }
}

}  // namespace brisk

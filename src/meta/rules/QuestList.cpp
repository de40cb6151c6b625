/*
 * Runs a set of quests whose state lives in the player's record as parallel lists of tags, levels
 * and counts, where one slot number fits all three. Daily and Campaign bind the same logic to
 * different lists, so a change made here is at once a change to the record. Step raises a count,
 * IsDone compares it with the target of the present level, and Collect moves the level on.
 */
#include "meta/rules/QuestList.h"

#include <algorithm>

namespace brisk {

QuestList QuestList::Daily(SaveData& record, const LoadQuestsDaily& table) {
    return {table, record.dailyQuestTypeTag, record.dailyQuestLevel, record.dailyQuestTimesDone,
            record.newQuestDailyTags};
}

QuestList QuestList::Campaign(SaveData& record, const LoadQuestsCampaign& table) {
    return {table, record.campaignQuestTypeTag, record.campaignQuestLevel, record.campaignQuestTimesDone,
            record.newQuestCampaignTags};
}

std::optional<int> QuestList::SlotOf(std::string_view tag) const {
    for (int slot = 0; slot < Size(); ++slot) {
        if (tags[slot] == tag) return slot;
    }
    return std::nullopt;
}

int QuestList::Count(int slot) const { return counts[slot]; }

const DataQuest& QuestList::Row(int slot) const { return table.Get(*tags[slot], levels[slot]); }

bool QuestList::IsActive(int slot) const {
    // The order matters: the tag is read only once it is known to have text, and its levels are
    // looked up only if the table knows it.
    return HasText(tags[slot]) && table.TagExists(*tags[slot]) && levels[slot] <= table.GetMaxLevel(*tags[slot]);
}

bool QuestList::IsDone(int slot) const { return IsActive(slot) && counts[slot] >= Row(slot).timesToDo; }

int QuestList::Fill() {
    // The tags are emptied first, so SlotOf finds only those placed in this pass. A tag with
    // several rows thus gets one slot.
    std::ranges::fill(tags, "");
    int used = 0;
    for (const DataQuest& row : table.dataQuests) {
        if (SlotOf(row.tag) || used == Size()) continue;
        tags[used] = row.tag;
        levels[used] = table.GetStartingLevel(row.tag);
        counts[used] = 0;
        ++used;
    }
    return used;
}

void QuestList::Restart() {
    std::ranges::fill(levels, 1);
    std::ranges::fill(counts, 0);
}

bool QuestList::Step(int slot) {
    ++counts[slot];
    if (!IsDone(slot)) return false;
    news.push_back(*tags[slot]);
    return true;
}

void QuestList::Collect(std::string_view tag) {
    for (int slot = 0; slot < Size(); ++slot) {
        // The count stays. With targets of 3 and then 5, a quest collected at 3 needs two more
        // steps.
        if (tags[slot] == tag) ++levels[slot];
    }
}

std::optional<int> QuestList::LastOpenSlot() const {
    std::optional<int> open;
    for (int slot = 0; slot < Size(); ++slot) {
        if (!HasText(tags[slot]) || !table.TagExists(*tags[slot])) continue;
        // Against the first level, so that a collected quest still counts as done.
        if (counts[slot] >= table.GetTimesToDo(*tags[slot], 1)) continue;
        // A second open slot means that there is no last one.
        if (open) return std::nullopt;
        open = slot;
    }
    return open;
}

bool QuestList::HasNews() const {
    return std::ranges::any_of(news, [this](const std::string& tag) { return table.TagExists(tag); });
}

void QuestList::MarkAllAsNews() {
    for (const SavedText& tag : tags) {
        if (HasText(tag)) news.push_back(*tag);
    }
}

}  // namespace brisk

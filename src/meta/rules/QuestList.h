#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/ContentTables.h"
#include "state/SaveData.h"

namespace brisk {

/// The daily or the campaign quests: a window on the record's slots, read against their table.
/// A slot's count is a running total, which collecting a level does not reset.
class QuestList {
public:
    static QuestList Daily(SaveData& record, const LoadQuestsDaily& table);
    static QuestList Campaign(SaveData& record, const LoadQuestsCampaign& table);

    int Size() const { return static_cast<int>(tags.size()); }
    std::optional<int> SlotOf(std::string_view tag) const;
    int Count(int slot) const;
    /// The row of the slot's present level. The slot must be active.
    const DataQuest& Row(int slot) const;
    /// False for an empty slot and for one whose last level has been collected.
    bool IsActive(int slot) const;
    bool IsDone(int slot) const;

    /// Gives each of the table's tags a slot at its starting level. Returns the number of slots in use.
    int Fill();
    /// Every slot goes back to level 1 with nothing done.
    void Restart();
    /// Counts one step. True when the quest can be collected now, which also marks it as news.
    bool Step(int slot);
    /// Moves a quest on to its next level.
    void Collect(std::string_view tag);
    /// The one slot that is still short of its first target, if all the others have reached theirs.
    std::optional<int> LastOpenSlot() const;

    /// Whether a quest of the table awaits the player's eye.
    bool HasNews() const;
    void MarkAllAsNews();
    void ClearNews() { news.clear(); }

private:
    QuestList(const QuestTable& table, std::vector<SavedText>& tags, std::vector<int>& levels, std::vector<int>& counts,
              std::vector<std::string>& news)
        : table(table), tags(tags), levels(levels), counts(counts), news(news) {}

    const QuestTable& table;
    std::vector<SavedText>& tags;
    std::vector<int>& levels;
    std::vector<int>& counts;
    std::vector<std::string>& news;
};

}  // namespace brisk

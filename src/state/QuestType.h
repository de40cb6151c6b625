#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace brisk {

/// What a quest counts. A quest's tag is the name of its type.
enum class QuestType {
    AllDoneDaily,
    LevelDaily,
    MergeDaily,
    TreasuryDaily,
    BuyItemDaily,
    BuyEggDaily,
    SleepDaily,
    Level,
    Crystal,
    Door,
    Facebook,
    Instagram,
};

inline constexpr std::array<std::string_view, 12> questTags{
    "AllDoneDaily", "LevelDaily", "MergeDaily", "TreasuryDaily", "BuyItemDaily", "BuyEggDaily",
    "SleepDaily",   "Level",      "Crystal",    "Door",          "Facebook",     "Instagram"};

constexpr std::string_view QuestTag(QuestType type) { return questTags[static_cast<std::size_t>(type)]; }

/// Nothing for a quest that is named after a type of item or creature.
constexpr std::optional<QuestType> QuestTypeOf(std::string_view tag) {
    for (std::size_t index = 0; index < questTags.size(); ++index) {
        if (questTags[index] == tag) return static_cast<QuestType>(index);
    }
    return std::nullopt;
}

}  // namespace brisk

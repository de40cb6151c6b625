#pragma once

#include <array>
#include <string_view>

namespace brisk {

/// How a timer talks to the game: it keeps a preference text that holds either its countdown or its ready word.
struct TimerKey {
    int id;
    std::string_view textKey;
    std::string_view readyWord;
};

namespace timers {

constexpr TimerKey lives{1, "PlayerLivesTimer", "Full!"};
constexpr TimerKey moneyTree{2, "MoneyTreeTimer", "CLAIM"};
constexpr TimerKey dailyCoins{3, "PlayerDailyCoinsTimer", "COLLECT"};
constexpr TimerKey creatureHouse{4, "CreaturesGlobalTimer", "EMPTY"};
constexpr TimerKey dailyQuests{5, "DailyQuestsTimer", "REFRESH"};
inline constexpr std::array all{lives, moneyTree, dailyCoins, creatureHouse, dailyQuests};

/// Written over a ready word, this starts the next period.
constexpr std::string_view claimed = "CLAIMED";

}  // namespace timers
}  // namespace brisk

#pragma once

#include <array>
#include <string_view>

namespace brisk {

/// How a timer talks to the game: it keeps a preference text that holds either its countdown or its ready word.
struct TimerKey {
    int id;
    std::string_view textKey;
    std::string_view readyWord;
    std::string_view nameTerm;  ///< what the developer's timer page calls it
};

namespace timers {

constexpr TimerKey lives{1, "PlayerLivesTimer", "Full!", "dev_timer_lives"};
constexpr TimerKey moneyTree{2, "MoneyTreeTimer", "CLAIM", "dev_timer_money_tree"};
constexpr TimerKey dailyCoins{3, "PlayerDailyCoinsTimer", "COLLECT", "dev_timer_daily_coins"};
constexpr TimerKey creatureHouse{4, "CreaturesGlobalTimer", "EMPTY", "dev_timer_creature_house"};
constexpr TimerKey dailyQuests{5, "DailyQuestsTimer", "REFRESH", "dev_timer_daily_quests"};
inline constexpr std::array all{lives, moneyTree, dailyCoins, creatureHouse, dailyQuests};

/// Written over a ready word, this starts the next period.
constexpr std::string_view claimed = "CLAIMED";

}  // namespace timers
}  // namespace brisk

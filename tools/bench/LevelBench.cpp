#include <benchmark/benchmark.h>

#include "drive/LevelBot.h"

namespace brisk {
namespace {

constexpr int kLevel = 104;  ///< as large as boards come
constexpr double kFloorTimesRealTime = 1000;

/// A whole level through the real scene, from its loading to its last cascade, the bot's thinking included.
void LevelUndrawn(benchmark::State& state) {
    Harness game({.start = LevelAlone(kLevel)});
    for (auto _ : state) {
        LevelBot bot(game);
        bot.skipsWinAnimation = false;
        bot.PlayLevel();
        game.engine().LoadScene("Gameplay");
        game.Frame();
    }
    state.counters["times real time"] = benchmark::Counter(game.engine().Time(), benchmark::Counter::kIsRate);
    state.counters["floor"] = kFloorTimesRealTime;
}
BENCHMARK(LevelUndrawn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brisk

#include <benchmark/benchmark.h>

#include "castle/BoardCastle.h"
#include "drive/FullCastle.h"
#include "drive/Harness.h"

namespace brisk {
namespace {

/// To run at 100 times real time or more. Its floor is the same castle without creatures.
void LivingCastleUndrawn(benchmark::State& state) {
    Harness game;
    FillCastle(game, 2000, static_cast<int>(state.range(0)));
    for (auto _ : state) game.Wait(1);
    const BoardCastle& board = game.Get<BoardCastle>();
    state.counters["items"] = static_cast<double>(board.AllItems().size());
    state.counters["still awake"] = static_cast<double>(std::ssize(board.creatures) - board.CountSleepingCreatures());
    state.counters["timesRealTime"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["at least"] = 100;
}
// Five minutes of play, which is over before many have gone to bed.
BENCHMARK(LivingCastleUndrawn)->ArgName("creatures")->Arg(100)->Arg(0)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisk

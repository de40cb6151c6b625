#include <benchmark/benchmark.h>

#include "castle/BoardCastle.h"
#include "drive/Harness.h"
#include "state/SaveData.h"

namespace brisk {
namespace {

/// Opens every room and stands that many items in them.
void FurnishCastle(Harness& game, int itemCount) {
    game.save().tutorialStep = 100;
    std::ranges::fill(game.save().roomStates, RoomState::open);
    game.EnterCastle();

    const BoardCastle& board = game.Get<BoardCastle>();
    std::vector<SavedItem> items = board.SnapshotItems().value();
    for (TileCastle tile : board.AllTiles()) {
        if (std::ssize(items) == itemCount) break;
        if (board.HasSpaceFor({tile, {}})) items.push_back({"Castle_Chair_01", tile.column, tile.row});
    }
    game.Restart();
    StoreItems(game.save(), items);
    game.EnterCastle();
}

/// To run at 100 times real time or more. Its floor is the same castle with few items.
void RestingCastleUndrawn(benchmark::State& state) {
    Harness game;
    FurnishCastle(game, static_cast<int>(state.range(0)));
    for (auto _ : state) game.Wait(1);
    state.counters["items"] = static_cast<double>(game.Get<BoardCastle>().AllItems().size());
    state.counters["timesRealTime"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(RestingCastleUndrawn)->Arg(700)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisk

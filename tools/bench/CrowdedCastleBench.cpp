#include <benchmark/benchmark.h>

#include <algorithm>

#include "castle/BoardCastle.h"
#include "drive/FullCastle.h"
#include "drive/Harness.h"
#include "state/CastleSnapshot.h"
#include "state/SaveData.h"

namespace brisk {
namespace {

/// A late castle whose saved roster also holds that many awake creatures, all on one tile, as a hostile file may have
/// them. Each run starts the game and waits until every creature that it keeps stands on the board. To grow no faster
/// than the crowd, and past the thousand that the record keeps not at all; its floor is the same castle without one.
void CrowdedCastleBuild(benchmark::State& state) {
    Harness game;
    FillCastle(game, 2000, 0);
    const BoardCastle& board = game.Get<BoardCastle>();
    TileCastle tile{};
    for (const TileCastle one : board.AllTiles()) {
        if (board.HasSpaceFor({one, {}})) tile = one;
    }
    std::vector<SavedItem> items = *board.SnapshotItems();
    game.Restart();
    const auto crowd = static_cast<std::size_t>(state.range(0));
    StoreCreatures(game.save(), std::vector(crowd, SavedCreature{"Mage01_01", false, tile.column, tile.row, 5}));
    items.insert(items.end(), crowd * (state.range(1) ? 1 : 0), SavedItem{"Castle_Chair_01", tile.column, tile.row});
    StoreItems(game.save(), items);
    game.Quit();
    for (auto _ : state) {
        game.Launch();
        game.WaitUntil([&] {
            const BoardCastle* built = game.engine().FindAny<BoardCastle>();
            return built && built->isBuilt && std::ranges::all_of(built->creatures, &Creature::creatureLoaded);
        });
        state.counters["roster"] = static_cast<double>(game.Get<BoardCastle>().creatures.size());
        game.Kill();
    }
}
BENCHMARK(CrowdedCastleBuild)
    ->ArgNames({"creatures", "andItems"})
    ->Args({0, 0})
    ->Args({250, 0})
    ->Args({500, 0})
    ->Args({1000, 0})
    ->Args({50'000, 0})
    ->Args({1000, 1})
    ->Args({2000, 1})
    ->Args({4000, 1})
    ->Args({8000, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brisk

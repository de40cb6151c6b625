/*
 * Times the encoding of a large save and, as its floor, a plain copy of the same bytes. Both go
 * through one helper that turns the mean time of a pass into a share of a frame, so the two
 * figures compare directly.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "state/CastleSnapshot.h"
#include "state/SaveData.h"
#include "state/save/SaveStream.h"

namespace brisk {
namespace {

constexpr double frameSeconds = 1.0 / 30;

SaveData CastleOf(int itemCount) {
    constexpr int kindsOfItem = 250;
    std::vector<SavedItem> items;
    items.reserve(itemCount);
    for (int i = 0; i < itemCount; ++i) {
        // No two items share a place: item 1999 gets tag number 1999 % 250 = 249 and the pair 39,
        // 49.
        items.push_back({"Castle_Furniture_" + std::to_string(i % kindsOfItem), i / 50, i % 50, 3, 0, 0, i % 2 == 0});
    }
    SaveData save = NewGameSave();
    StoreItems(save, items);
    return save;
}

/// Times the work and reports it as a percentage of a frame.
void MeasureShareOfFrame(benchmark::State& state, auto work) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        work();
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // A pass of 0.1 ms gives 100 * 0.0001 * 30 = 0.3 percent.
    state.counters["percentOfFrame"] = 100 * spent.count() / static_cast<double>(state.iterations()) / frameSeconds;
}

/// To stay under 1% of a frame.
void EncodeSaveOf2000Items(benchmark::State& state) {
    const SaveData save = CastleOf(2000);
    std::string stream;
    MeasureShareOfFrame(state, [&] { EncodeSave(save, stream); });
}

/// The floor: only copying as many bytes.
void EncodeSaveFloor(benchmark::State& state) {
    std::string stream;
    EncodeSave(CastleOf(2000), stream);
    std::string copy = stream;
    // Lets the copy's address escape, so that the compiler cannot drop copies that nobody reads.
    benchmark::DoNotOptimize(copy.data());
    MeasureShareOfFrame(state, [&] { std::memcpy(copy.data(), stream.data(), stream.size()); });
}

BENCHMARK(EncodeSaveOf2000Items)->Unit(benchmark::kMicrosecond);
BENCHMARK(EncodeSaveFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisk

/*
 * Times the drawing of a frame of the castle against a floor measured in the same run. Two
 * callables, each doing one frame that ends in Finish, go to a Race, which runs them in
 * alternating turns and sorts their times. The benchmarks then read percentiles from it and
 * publish them as counters, with the ratio to the floor beside its limit. One sets the castle
 * against a plain loop of quads, the other against a castle with fewer items.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "castle/BoardCastle.h"
#include "castle/CameraDragAndZoom.h"
#include "drive/FullCastle.h"
#include "drive/Harness.h"
#include "platform/desktop/Window.h"
#include "platform/engine/Camera.h"
#include "platform/services/Random.h"

namespace brisk {
namespace {

constexpr int kWidth = 540, kHeight = 960, kFrames = 400;

/// Milliseconds of two kinds of frame. They are run in turns, so that both meet the same weather on the machine.
struct Race {
    std::vector<double> times[2];

    Race(const std::function<void()>& first, const std::function<void()>& second) {
        constexpr int kTurn = 20;
        // The 40 frames below zero warm both runners up and are not recorded. The offset keeps the
        // division from going negative: frame -40 gives 0 / 20 % 2 = 0, frame -20 gives 1, frame 0
        // gives 2 % 2 = 0 again. The 800 frames from zero on split evenly, 400 to each runner.
        for (int frame = -2 * kTurn; frame < 2 * kFrames; ++frame) {
            const int runner = (frame + 2 * kTurn) / kTurn % 2;
            const auto start = std::chrono::steady_clock::now();
            (runner == 0 ? first : second)();
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            if (frame >= 0) times[runner].push_back(spent.count());
        }
        for (auto& some : times) std::ranges::sort(some);
    }
    // Relies on the sorting above: percent 50 reads index 400 * 50 / 100 = 200, percent 99 reads
    // index 396. The percent must stay below 100, which would read one past the last time.
    double Percentile(int runner, std::size_t percent) const { return times[runner][kFrames * percent / 100]; }
};

/// A backdrop and 1,000 sprites, 64 pixels square, with no engine at all.
std::function<void()> BareLoop(Window& window) {
    const auto noise = [](int width, int height, std::uint32_t alpha) {
        Random random(1);
        Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
        // The shift binds before the or, so alpha 255 makes each pixel opaque, while alpha 0
        // leaves the random top byte as it came and gives the sprites mixed transparency to blend.
        for (std::uint32_t& pixel : bitmap.pixels) pixel = static_cast<std::uint32_t>(random.Next()) | alpha << 24;
        return bitmap;
    };
    const auto addQuad = [](std::vector<Vertex>& vertices, Vec2 corner, Vec2 size) {
        for (const Vec2 uv : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) vertices.push_back({corner + uv * size, ~0u, uv});
    };
    std::vector<Vertex> backdrop, sprites;
    addQuad(backdrop, {}, {kWidth, kHeight});
    Random random(2);
    for (int i = 0; i < 1000; ++i) {
        addQuad(sprites, {random.Range(0.0f, kWidth - 64.0f), random.Range(0.0f, kHeight - 64.0f)}, {64, 64});
    }
    const Surface::TextureId sky = window.CreateTexture(noise(kWidth, kHeight, 255));
    const Surface::TextureId sprite = window.CreateTexture(noise(128, 128, 0));
    // The quads are copied into the closure, but the window is held by reference and has to
    // outlive it.
    return [=, &window] {
        window.Clear({});
        window.DrawQuads(sky, Surface::Blend::replace, backdrop);
        window.DrawQuads(sprite, Surface::Blend::over, sprites);
        window.Finish();
    };
}

std::function<void()> DrawnFrame(Harness& game) {
    return [&game] {
        game.Frame();
        game.Draw().Finish();
    };
}

void CastleDrawnAtWidestZoom(benchmark::State& state) {
    Harness game({.pixelWidth = kWidth, .pixelHeight = kHeight});
    FillCastle(game, 2000, 100);
    const CameraDragAndZoom& control = game.Get<CameraDragAndZoom>();
    Camera& camera = *game.engine().MainCamera();
    camera.orthographicSize = control.cameraZoomOutSoftLimit;
    camera.object().SetPosition(control.cameraBox.Centre());
    for (auto _ : state) {
        const Race race(DrawnFrame(game), BareLoop(game.Draw()));
        state.counters = {{"median ms", race.Percentile(0, 50)},
                          {"99th percentile ms", race.Percentile(0, 99)},
                          {"floor's ms", race.Percentile(1, 99)},
                          {"times the floor", race.Percentile(0, 99) / race.Percentile(1, 99)},
                          {"at most", 2}};
    }
}

/// Two castles that look the same: the second has only a tenth of the first one's items beyond the screen.
void DrawingWithTenTimesTheItemsOffScreen(benchmark::State& state) {
    Harness crowded, sparse;
    FillCastle(crowded, 2000, 0);
    FillCastle(sparse, 0, 0);
    const BoardCastle& board = crowded.Get<BoardCastle>();
    const Rect near = crowded.engine().MainCamera()->View().Grown(100);
    std::vector<SavedItem> items = board.SnapshotItems().value();
    int offScreen = 0;
    std::erase_if(items, [&](const SavedItem& item) {
        // Items near the screen never reach the counter, because && stops before it. Of the others
        // the 10th, 20th and so on stay: 500 of them leave 50. The counter is captured by
        // reference, so it survives the copying of the predicate.
        return !near.Contains(board.TilePosition({item.column, item.row})) && ++offScreen % 10 != 0;
    });
    sparse.Restart();
    StoreItems(sparse.save(), items);
    sparse.EnterCastle();
    for (auto _ : state) {
        const Race race(DrawnFrame(crowded), DrawnFrame(sparse));
        state.counters = {{"ms", race.Percentile(0, 50)},
                          {"floor's ms", race.Percentile(1, 50)},
                          {"times the floor", race.Percentile(0, 50) / race.Percentile(1, 50)},
                          {"at most", 1.2}};
    }
}

// One iteration is enough, as a Race times hundreds of frames itself, and a further one would
// overwrite the counters.
BENCHMARK(CastleDrawnAtWidestZoom)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(DrawingWithTenTimesTheItemsOffScreen)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brisk

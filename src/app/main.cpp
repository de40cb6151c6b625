#include <fmt/core.h>

#include <chrono>
#include <random>
#include <thread>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "platform/desktop/Clocks.h"
#include "platform/desktop/ConsoleLog.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/LocalServices.h"
#include "platform/desktop/Speaker.h"
#include "platform/desktop/Window.h"
#include "platform/engine/draw/Renderer.h"

namespace brisk {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

void RunUntilClosed(Engine& engine, Window& window, LocalServices& local) {
    Renderer renderer(engine, window);
    auto lastFrame = Stopwatch::now();
    while (window.Pump(engine, window.IsMinimized() ? 1 : 0)) {
        const auto now = Stopwatch::now();
        const Duration passed = now - std::exchange(lastFrame, now);
        if (window.IsMinimized()) continue;

        local.Poll();
        engine.Frame(passed.count());
        // A new scene has nothing to show before its first run.
        if (engine.SceneIsNew()) continue;
        renderer.Draw();
        window.Present();
        std::this_thread::sleep_until(now + Duration(1.0 / engine.targetFrameRate));
    }
    engine.Quit();
}

void Play(const std::string& dataDirectory, const EngineOptions& options) {
    ConsoleLog log;
    SystemClock clock;
    DiskAssets assets(AssetsFolder());
    LocalServices local(dataDirectory, assets, clock, log);
    Window window("Brisklowe", options.pixelWidth, options.pixelHeight, Window::Kind::onScreen);
    Speaker speaker(assets, log);
    local.device.minimiseWindow = [&window] { window.Minimize(); };
    local.device.openBrowser = OpenSystemBrowser;

    Engine engine(local.Get(), speaker, options);
    window.SetIcon(engine, "title/app_icon");
    StartGame(engine);
    RunUntilClosed(engine, window, local);
}

}  // namespace
}  // namespace brisk

int main(int argc, char** argv) {
    using namespace brisk;
    try {
        std::string dataDirectory = UserDataFolder("brisklowe");
        EngineOptions options{.seed = std::random_device()(), .language = SystemLanguage(), .pixelWidth = 0};
        CLI::App program("Brisklowe: restore a castle by merging furniture, and match crystals to open its doors.");
        AddGameOptions(program, dataDirectory, options);
        CLI11_PARSE(program, argc, argv);
        if (options.pixelWidth == 0) std::tie(options.pixelWidth, options.pixelHeight) = ComfortableWindowSize();
        Play(dataDirectory, options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

#include "platform/desktop/DesktopRun.h"

#include <thread>

#include "platform/desktop/Folders.h"

namespace brisk {

DesktopRun::DesktopRun(const std::string& title, const std::string& dataDirectory, const EngineOptions& options)
    : assets(AssetsFolder()),
      local(dataDirectory, assets, clock, log),
      window(title, options.pixelWidth, options.pixelHeight, Window::Kind::onScreen),
      speaker(assets, log),
      engine(local.Get(), speaker, options),
      renderer(engine, window) {
    local.device.minimiseWindow = [this] { window.Minimize(); };
    local.device.openBrowser = OpenSystemBrowser;
    local.ShowRemindersOnDesktop(
        [this](std::string_view name) { return CutPicture(engine, "icons/" + std::string(name)); });
}

bool DesktopRun::Step() {
    using Duration = std::chrono::duration<double>;
    constexpr int kLooksWhileMinimised = 5;  // a second
    const bool wasMinimized = window.IsMinimized();
    // A new scene has nothing on the screen yet to keep pace with, and neither has the first.
    const bool isDue = engine.SceneIsNew() || engine.SceneName().empty();
    if (!isDue || wasMinimized) {
        const int rate = wasMinimized ? kLooksWhileMinimised : engine.targetFrameRate;
        std::this_thread::sleep_until(lastFrame + Duration(1.0 / rate));
    }
    const Stopwatch::time_point now = Stopwatch::now();
    const Duration passed = now - std::exchange(lastFrame, now);

    if (!window.Pump(engine)) {
        engine.Quit();
        return false;
    }
    if (wasMinimized || window.IsMinimized()) {
        // A reminder is most wanted while the game is out of sight.
        local.Remind();
        return true;
    }

    local.Poll();
    engine.Frame(passed.count());
    // A new scene has nothing to show before its first run.
    if (engine.SceneIsNew()) return true;
    renderer.Draw();
    window.Present();
    return true;
}

}  // namespace brisk

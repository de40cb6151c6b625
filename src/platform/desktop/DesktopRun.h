#pragma once

#include <chrono>
#include <string>

#include "platform/desktop/Clocks.h"
#include "platform/desktop/ConsoleLog.h"
#include "platform/desktop/LocalServices.h"
#include "platform/desktop/Speaker.h"
#include "platform/desktop/Window.h"
#include "platform/engine/Engine.h"
#include "platform/engine/draw/Renderer.h"

namespace brisk {

/// An engine in a real window, on the machine's clock and loudspeaker.
class DesktopRun {
public:
    /// Throws `std::runtime_error`, with words for the player, when the data folder or the display cannot be had.
    DesktopRun(const std::string& title, const std::string& dataDirectory, const EngineOptions& options);

    /// Sleeps until a frame is due, then runs and shows it; minimised, it only sleeps and shows reminders that come
    /// due. False once the window has been closed and the game told so.
    bool Step();

    ConsoleLog log;
    SystemClock clock;
    DiskAssets assets;
    LocalServices local;
    Window window;
    Speaker speaker;
    Engine engine;

private:
    using Stopwatch = std::chrono::steady_clock;

    Renderer renderer;
    Stopwatch::time_point lastFrame = Stopwatch::now();
};

}  // namespace brisk

#include <fmt/core.h>

#include <random>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "platform/desktop/DesktopRun.h"
#include "platform/desktop/Folders.h"

int main(int argc, char** argv) {
    using namespace brisk;
    try {
        std::string dataDirectory = UserDataFolder("brisklowe");
        EngineOptions options{.seed = std::random_device()(), .language = SystemLanguage(), .pixelWidth = 0};
        CLI::App program("Brisklowe: restore a castle by merging furniture, and match crystals to open its doors.");
        AddGameOptions(program, dataDirectory, options);
        CLI11_PARSE(program, argc, argv);
        if (options.pixelWidth == 0) std::tie(options.pixelWidth, options.pixelHeight) = ComfortableWindowSize();

        DesktopRun run("Brisklowe", dataDirectory, options);
        run.window.SetIcon(run.engine, "title/app_icon");
        StartGame(run.engine);
        while (run.Step()) continue;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

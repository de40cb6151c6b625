#include <fmt/core.h>

#include <random>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "platform/desktop/DesktopRun.h"
#include "platform/desktop/Folders.h"

namespace {

/// Says why the game stops, on standard error for a terminal and in a box for whoever started it from a launcher.
int Refuse(std::string_view message, int exitCode = 1) {
    fmt::print(stderr, "{}\n", message);
    brisk::ShowRefusal("Brisklowe", std::string(message));
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace brisk;
    try {
        std::string dataDirectory = UserDataFolder("brisklowe");
        EngineOptions options{.seed = std::random_device()(), .language = SystemLanguage(), .pixelWidth = 0};
        CLI::App program("Brisklowe: restore a castle by merging furniture, and match crystals to open its doors.");
        AddGameOptions(program, dataDirectory, options);
        try {
            program.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            // Asking for help is no refusal, and is answered on standard output alone.
            std::ostringstream said;
            const int exitCode = program.exit(error, std::cout, said);
            std::string message = said.str();
            while (message.ends_with('\n')) message.pop_back();
            return exitCode == 0 ? 0 : Refuse(message, exitCode);
        }
        if (options.pixelWidth == 0) std::tie(options.pixelWidth, options.pixelHeight) = ComfortableWindowSize();

        DesktopRun run("Brisklowe", dataDirectory, options);
        run.window.SetIcon(run.engine, "title/app_icon");
        StartGame(run.engine);
        while (run.Step()) continue;
    } catch (const std::exception& error) {
        return Refuse(error.what());
    }
}

/*
 * Turns the command line into harness options, then runs one game that answers each line of
 * standard input with a line on standard output. Errors go to standard error, so the output holds
 * only answers.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "drive/Commands.h"
#include "drive/Harness.h"
#include "drive/LevelBot.h"

namespace brisk {
namespace {

void Drive(const HarnessOptions& options) {
    Harness game(options);
    // `IsRunning` is asked first, so that once the game has ended the loop does not block waiting
    // for another line.
    for (std::string line; game.IsRunning() && std::getline(std::cin, line);) {
        // Blank lines get no answer, nor does the lone \r of an empty Windows line. `endl`
        // flushes, so a program at the other end of a pipe is not left waiting.
        if (line.find_first_not_of(" \t\r") != line.npos) std::cout << RunCommand(game, line) << std::endl;
    }
}

}  // namespace
}  // namespace brisk

int main(int argc, char** argv) {
    using namespace brisk;
    try {
        HarnessOptions options{.echoesLog = true};
        EngineOptions game;
        // CLI11 reports a ValidationError thrown during parsing as a usage error.
        const auto readNow = [&options](const std::string& text) {
            const auto now = ParseDate(text, Culture{});
            if (!now) throw CLI::ValidationError("--now", "\"" + text + "\" is not a time such as 2026-12-26T12:00:00");
            options.now = *now;
        };
        CLI::App program("Plays Brisklowe without a window: one command a line in, one line of JSON out.");
        program.footer("Without --data-dir the game plays in a temporary folder. tools/README.md lists the commands.");
        AddGameOptions(program, options.dataDirectory, game);
        program.add_option("--seed", options.seed, "The same seed, time and commands give the same game");
        program.add_flag("--durable", options.waitsForTheDisk,
                         "Let every write wait for the disk, as the game's own do");
        program.add_option_function<std::string>("--now", readNow, "The local time at the start")->type_name("TIME");
        program.add_option_function<int>(
            "--level", [&options](int index) { options.start = LevelAlone(index); },
            "That level alone, with no castle");
        // This macro returns from `main` by itself on a bad option or after `--help`.
        CLI11_PARSE(program, argc, argv);
        // `game` is filled only by the parsing above, so these are copied after it.
        options.language = game.language;
        options.pixelWidth = game.pixelWidth;
        options.pixelHeight = game.pixelHeight;
        Drive(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

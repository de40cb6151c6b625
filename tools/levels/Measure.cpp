// Has the level bot play level files many times through the real scene, and prints how each game went.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "drive/LevelBot.h"
#include "state/LevelFile.h"

namespace brisk {
namespace {

struct Options {
    std::vector<std::string> files;
    int games = 40;
    std::uint64_t firstSeed = 1;
    int moves = 0, seconds = 0;  ///< in place of the files' limits, unless 0
    bool playsAtRandom = false;
    int threads = 4;
    std::string picturesFolder;
};

// The entry is not owned and has to outlive the game. An empty failure means that nothing broke,
// not that the level was won.
struct Game {
    int index;
    const LevelEntry* entry;
    std::uint64_t seed;
    LevelResult result = {};
    std::string failure = {};
};

LevelEntry ReadLevel(const std::string& path, const Options& options) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    ParsedLevel parsed = ParseLevelFile(text.str());
    if (!parsed.entry) throw DriveError(fmt::format("{}: {}", path, parsed.error));

    // Bound by reference, so that a new limit lands in the entry itself, where both the game and
    // the spent column of Measure find it.
    auto& [gameType, limit] = parsed.entry->level.endGameRequirements;
    if (gameType == GameType::Moves && options.moves > 0) limit = options.moves;
    if (gameType == GameType::Time && options.seconds > 0) limit = options.seconds;
    return std::move(*parsed.entry);
}

// Takes the number that the file name starts with: "levels/012.txt" gives 12. A name without one
// gives 0.
int IndexOf(const std::filesystem::path& file) { return std::atoi(file.stem().c_str()); }

// Runs on a worker thread and writes to no game but its own. A DriveError stays with this game as
// its failure, and the worker can take the next.
void Play(Game& game, LevelBot::Style style) try {
    Harness harness({.seed = game.seed, .start = LevelAlone(game.index, *game.entry)});
    game.result = LevelBot(harness, style, game.seed).PlayUntilDecided();
    if (!harness.Errors().empty()) game.failure = harness.Errors().front();
} catch (const DriveError& error) {
    game.failure = error.what();
}

void PlayAll(std::vector<Game>& games, const Options& options) {
    const auto style = options.playsAtRandom ? LevelBot::Style::random : LevelBot::Style::goalSeeking;
    // Shared by the workers: next++ hands out each index once, so no two threads write to the same
    // game and no lock is needed. With 10 games and 4 threads, 0 to 9 get played and 10 to 13 end
    // the four loops.
    std::atomic<std::size_t> next = 0;
    // Declared after the counter and so destroyed before it. A jthread joins as it is destroyed,
    // so the games are finished when PlayAll returns.
    std::vector<std::jthread> workers;
    workers.reserve(options.threads);
    for (int i = 0; i < options.threads; ++i)
        workers.emplace_back([&] {
            for (std::size_t game = next++; game < games.size(); game = next++) Play(games[game], style);
        });
}

/// Each board as it lies before the first move, without the darkening of a guided one.
int TakePictures(const Options& options) {
    for (const std::string& file : options.files) {
        const LevelEntry unguided{ReadLevel(file, options).level, {}};
        Harness harness({.pixelWidth = 360, .pixelHeight = 640, .start = LevelAlone(IndexOf(file), unguided)});
        LevelBot(harness).WaitForTurn();
        harness.Wait(1);
        harness.Shot(fmt::format("{}/{:03}.png", options.picturesFolder, IndexOf(file)));
    }
    return EXIT_SUCCESS;
}

int Measure(const Options& options) {
    // Filled completely before the games take pointers into it, since a growing vector would move
    // its entries.
    std::vector<LevelEntry> entries;
    for (const std::string& file : options.files) entries.push_back(ReadLevel(file, options));

    std::vector<Game> games;
    // The seeds start over with each file: two files at 40 games from seed 1 make 80 games, seeds
    // 1 to 40 twice.
    for (std::size_t file = 0; file < entries.size(); ++file)
        for (int game = 0; game < options.games; ++game)
            games.push_back({IndexOf(options.files[file]), &entries[file], options.firstSeed + game});
    PlayAll(games, options);

    int status = EXIT_SUCCESS;
    fmt::print("level,seed,won,moves,spent,collected\n");
    for (const auto& [index, entry, seed, result, failure] : games) {
        // The limit already has --moves or --seconds applied. A timed level with limit 60 and 12
        // left on the counter has spent 48.
        const auto [gameType, limit] = entry->level.endGameRequirements;
        // Not by the counter: a blast can win the level before its move has been taken off.
        const int spent = gameType == GameType::Moves ? result.movesMade : limit - result.counterLeft;
        fmt::print("{},{},{:d},{},{},{}\n", index, seed, result.won, result.movesMade, spent, result.collected);
        if (failure.empty()) continue;
        // Goes to stderr to keep the table on standard output whole. The failed game still has its
        // row there.
        fmt::print(stderr, "level {}, seed {}: {}\n", index, seed, failure);
        status = EXIT_FAILURE;
    }
    return status;
}

}  // namespace
}  // namespace brisk

namespace {

int Run(int argc, char** argv) {
    brisk::Options options;
    CLI::App app("Plays level files with the bot and prints one comma-separated line a game");
    app.add_option("files", options.files, "Level files, named after their index")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--games", options.games, "Games of each level")->check(CLI::PositiveNumber);
    app.add_option("--first-seed", options.firstSeed);
    app.add_option("--moves", options.moves, "In place of every limit of moves");
    app.add_option("--seconds", options.seconds, "In place of every limit of time but the coin levels'");
    app.add_flag("--random", options.playsAtRandom, "Make any legal move, not the best");
    app.add_option("--threads", options.threads)->check(CLI::PositiveNumber);
    app.add_option("--pictures", options.picturesFolder, "Play nothing, but save a picture of each board here")
        ->check(CLI::ExistingDirectory);
    // The macro returns from Run with the parser's exit code on --help or a bad argument, so no
    // level is read then.
    CLI11_PARSE(app, argc, argv);
    return options.picturesFolder.empty() ? brisk::Measure(options) : brisk::TakePictures(options);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}

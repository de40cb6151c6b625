// The benchmark's entry, and the figures that need a process of their own: starting, memory and idling.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "app/Scenes.h"
#include "drive/CastleBot.h"
#include "drive/FullCastle.h"
#include "drive/Harness.h"
#include "drive/LevelBot.h"
#include "platform/desktop/DesktopRun.h"
#include "state/SaveData.h"

namespace brisk {
namespace {

using Figures = std::vector<double>;

// CLOCK_MONOTONIC is one clock for the whole machine, so a moment taken in this process can be
// subtracted from one taken in a child.
double SecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// "VmRSS:" is the memory in use, "VmHWM:" its peak.
double Megabytes(std::string_view kind) {
    std::ifstream status("/proc/self/status");
    // Skips word by word to the label, after which the number in kB follows. If the label is not
    // there, the stream has failed and the result stays 0.
    for (std::string word; status >> word && word != kind;) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// Probes: each runs in a new process, on the data folder that it is given.

Figures EmptyWindow(const std::string&) {
    Window window("Empty", 540, 960, Window::Kind::onScreen);
    window.Clear({});
    window.Finish();
    window.Present();
    return {SecondsOn(CLOCK_MONOTONIC), Megabytes("VmHWM:")};
}

void RunToTheCastle(DesktopRun& run) {
    // The name alone is not enough: the loop goes on stepping while the scene still counts as new.
    StartGame(run.engine);
    while (run.engine.SceneName() != "MainMenu" || run.engine.SceneIsNew()) run.Step();
    run.window.Finish();
}

Figures FirstCastleFrame(const std::string& folder) {
    DesktopRun run("Brisklowe", folder, {});
    RunToTheCastle(run);
    return {SecondsOn(CLOCK_MONOTONIC)};
}

Figures Minimised(const std::string& folder) {
    DesktopRun run("Brisklowe", folder, {});
    RunToTheCastle(run);
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);
    // One step takes place before the clocks are read, so that the reaction to the event stays out
    // of the idle figure.
    run.Step();
    const double start = SecondsOn(CLOCK_MONOTONIC), used = SecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    while (SecondsOn(CLOCK_MONOTONIC) < start + 5) run.Step();
    // Processor time over real time: 0.05 s used in 5 s is 1 percent. The time of all threads is
    // summed, so several busy ones could pass 100.
    return {100 * (SecondsOn(CLOCK_PROCESS_CPUTIME_ID) - used) / (SecondsOn(CLOCK_MONOTONIC) - start)};
}

Figures RoundTrips(const std::string& folder) {
    constexpr int kTrips = 100, kFramesToAPicture = 45;
    Harness game({.dataDirectory = folder});
    game.afterFrame = [&game, frames = 0]() mutable {
        // Most frames are only simulated; each 45th is drawn too, so that the memory drawing takes
        // is part of the figures.
        if (++frames % kFramesToAPicture == 0) game.Draw().Finish();
    };
    game.EnterCastle();
    double early = 0;
    for (int trip = 0; trip < kTrips; ++trip) {
        // Filled up before each trip, so that lost levels cannot use up the lives over the run.
        game.save().lives = 5;
        // Ten levels in rotation, 101, 120, 139 and so on to 272, each played ten times.
        EnterLevel(game, 101 + trip % 10 * 19);
        LevelBot(game).PlayLevel();
        game.Wait(3);
        // A player closes what opened over the castle before tapping the next level, and so the castle is measured
        // bare each time: a panel left open would be drawn over it from then on, and weigh as growth.
        CastleBot castle(game);
        for (int closed = 0; closed < 10 && castle.CloseSomething(); ++closed) continue;
        game.Wait(1);
        // Taken once, at the end of trip 20, when each of the ten levels has been played twice.
        // What loads on first use is then mostly in place, and the difference below shows later
        // growth.
        if (trip == kTrips / 5) early = Megabytes("VmRSS:");
    }
    return {Megabytes("VmHWM:"), Megabytes("VmRSS:") - early};
}

const std::map<std::string, Figures (*)(const std::string&)> kProbes = {
    {"empty", EmptyWindow}, {"start", FirstCastleFrame}, {"minimised", Minimised}, {"trips", RoundTrips}};

/// Runs this program again as the probe, on a full castle, and gives its figures after the moment of its start.
Figures RunProbe(std::string name) {
    // The castle is filled and the game quit before the child starts, so that the two do not run
    // on one data folder at the same time.
    Harness game;
    FillCastle(game, 2000, 100);
    game.Quit();
    std::string self = "/proc/self/exe", option = "--probe", folder = game.DataDirectory();
    const std::string answer = folder + "/figures";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The child's standard output becomes the answer file, one figure to a line, and its error
    // output is thrown away.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, answer.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* arguments[] = {self.data(), option.data(), name.data(), folder.data(), nullptr};

    // Taken right before the spawn, this is figure 0, so the probe's own figures begin at index 1.
    Figures figures{SecondsOn(CLOCK_MONOTONIC)};
    pid_t child = 0;
    // Starts as a failure, so a spawn that does not succeed ends in the same error as a child that
    // is killed or exits with another code than 0.
    int status = -1;
    // The child inherits this process's environment, and with it the SDL drivers that main sets.
    if (posix_spawn(&child, self.c_str(), &files, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&files);
    if (status != 0) throw DriveError("the probe \"" + name + "\" failed");
    std::ifstream in(answer);
    for (double figure = 0; in >> figure;) figures.push_back(figure);
    return figures;
}

double MedianSecondsOf(const std::string& probe) {
    Figures seconds;
    for (int i = 0; i < 5; ++i) {
        const Figures figures = RunProbe(probe);
        // The probe's moment less the moment before its spawn, so loading the program counts too.
        // Of five sorted runs index 2 is the median, which one slow run cannot shift far.
        seconds.push_back(figures.at(1) - figures.at(0));
    }
    std::ranges::sort(seconds);
    return seconds[seconds.size() / 2];
}

void StartToTheCastlesFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const double floor = MedianSecondsOf("empty"), start = MedianSecondsOf("start");
        state.counters = {
            {"seconds", start}, {"empty window's", floor}, {"times the floor", start / floor}, {"at most", 4}};
    }
}

void MemoryOver100LevelRoundTrips(benchmark::State& state) {
    for (auto _ : state) {
        // Index 2 is the empty window's peak memory, after the spawn moment and the time of its
        // picture. The trips report no time, so their peak is at 1 and their growth at 2.
        const double floor = RunProbe("empty").at(2);
        const Figures trips = RunProbe("trips");
        state.counters = {{"empty window's MB", floor},
                          {"peak MB above it", trips.at(1) - floor},
                          {"at most", 150},
                          {"MB grown since trip 20", trips.at(2)}};
    }
}

void WhileMinimised(benchmark::State& state) {
    for (auto _ : state) state.counters = {{"percent of a core", RunProbe("minimised").at(1)}, {"at most", 1}};
}

BENCHMARK(StartToTheCastlesFirstFrame)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MemoryOver100LevelRoundTrips)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(WhileMinimised)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brisk

int main(int argc, char** argv) {
    // The arguments that RunProbe passes: program, option, probe name, folder. This has to come
    // before the benchmark library sees them. An unknown name makes at() throw.
    if (argc == 4 && std::string_view(argv[1]) == "--probe") {
        for (const double figure : brisk::kProbes.at(argv[2])(argv[3])) fmt::print("{}\n", figure);
        return 0;
    }
    // Set before anything starts SDL, which reads them when its video and audio are initialised.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
}

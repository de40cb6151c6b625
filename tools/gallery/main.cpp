/*
 * Drives the game through the chosen visits, saves pictures along the way and exits with 1 if
 * there was a fault to print. main reads the command line and adds up the counts that Photograph
 * returns. Photograph hands Pay a callback, which takes the picture and makes the checks while the
 * tour stands at that sight.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "app/CommandLine.h"
#include "gallery/Faults.h"
#include "gallery/Tour.h"

namespace brisk {
namespace {

/// Gives the number of faults, which it prints.
int Photograph(const Visit& visit, const HarnessOptions& options, const std::filesystem::path& folder) {
    int faults = 0;
    const auto report = [&](std::string_view where, std::string_view fault) {
        fmt::print("{}: {}\n", where, fault);
        ++faults;
    };
    try {
        Pay(visit, options, [&](Tour& tour, const std::string& sight) {
            const std::string name = fmt::format("{}-{}", visit.name, sight);
            tour.Shot(folder / (name + ".png"));
            for (const std::string& fault : FaultsOnScreen(tour)) report(name, fault);
            for (const std::string& error : tour.TakeErrors()) report(name, error);
        });
    } catch (const DriveError& error) {
        // A drive that breaks down counts as one fault and ends only this visit, so main goes on
        // with the next.
        report(visit.name, error.what());
    }
    return faults;
}

}  // namespace
}  // namespace brisk

int main(int argc, char** argv) {
    using namespace brisk;
    try {
        std::vector<Visit> visits = AllVisits();
        visits.insert(visits.end(), OverviewVisits().begin(), OverviewVisits().end());
        std::vector<std::string> names, chosen;
        for (const Visit& visit : visits) names.emplace_back(visit.name);

        EngineOptions game;
        std::string folder;
        CLI::App program("Plays to every screen and popup, writes a picture of each, and prints the faults it finds.");
        AddDisplayOptions(program, game);
        program.add_option("folder", folder, "Where the pictures go")->required();
        program.add_option("visits", chosen, "Only these")->check(CLI::IsMember(names));
        CLI11_PARSE(program, argc, argv);

        std::filesystem::create_directories(folder);
        const HarnessOptions options{
            .language = game.language, .pixelWidth = game.pixelWidth, .pixelHeight = game.pixelHeight};
        int faults = 0;
        for (const Visit& visit : visits) {
            // Visits run in list order, and one named twice still runs once.
            if (chosen.empty() || std::ranges::count(chosen, visit.name)) faults += Photograph(visit, options, folder);
        }
        // The count itself would not do as an exit code: POSIX keeps eight bits, so 256 faults
        // would look like 0.
        return faults == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <sstream>
#include <thread>

#include "app/Soak.h"
#include "meta/timers/TimerKeys.h"
#include "state/SaveData.h"
#include "support/Fixtures.h"

extern char** environ;

// The real drive, played through a scenario that writes every file of the data folder, is killed just before each of
// its steps on the disk in turn, and made to see each step refused as a failing disk would refuse it. Then the game
// starts again on what is left, and whatever spans two files must have landed whole or not at all.

namespace brisk {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The money tree's terms, as its popup states them.
constexpr int treeAtOnce = 1000, treeEachDay = 200, treeDays = 30;
constexpr int coinLevels = SaveData::coinLevelCount;
constexpr const char* startTime = "2026-12-26T12:00:00";
constexpr const char* seed = "7";

/// Asked at the quiet moments of the scenario, when no reward is on its way.
constexpr const char* probe =
    "state save/coins save/hardCurrency save/treeMoneyDaysLeft save/moneyTreeInit save/coinLevelToPlay "
    "save/dailyCoinstInit";

/// Something done to the data folder, as the preloaded library names it: "12 rename playerData.dat.new playerData.dat".
struct Step {
    std::size_t index = 0;
    std::string call, files;

    std::string Name() const { return fmt::format("step {} ({} {})", index, call, files); }
    bool operator==(const Step&) const = default;
};

enum class Fault {
    kill,             ///< before the step
    refusal,          ///< as a full disk refuses a write, and a failing one the rest
    refusalThenKill,  ///< and the process is killed before it tries that again
};

struct Attack {
    std::size_t step = 0;  ///< none when 0: the steps are only counted
    Fault fault = Fault::kill;

    std::string Told(const Step& attacked) const {
        switch (fault) {
            case Fault::kill: return "killed before " + attacked.Name();
            case Fault::refusal: return "refused " + attacked.Name();
            case Fault::refusalThenKill: return "refused " + attacked.Name() + ", then killed before it came again";
        }
        return {};
    }
};

/// What one run of the drive left behind.
struct Played {
    int status = 0;
    std::vector<Json> answers;
    std::vector<Step> steps;
    std::string log;

    bool WasKilled() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
    bool Ended() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    /// The answers to the probes, in order, as fields of the record by name.
    std::vector<Json> Probes() const {
        std::vector<Json> probes;
        for (const Json& answer : answers) {
            if (!answer.contains("save/dailyCoinstInit")) continue;
            Json& fields = probes.emplace_back(Json::object());
            for (const auto& [path, value] : answer.items()) {
                if (path.starts_with("save/")) fields[path.substr(5)] = value;
            }
        }
        return probes;
    }
};

std::vector<Step> ReadSteps(const fs::path& path) {
    std::vector<Step> steps;
    std::istringstream lines(fixtures::BytesOf(path));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        Step step;
        words >> step.index >> step.call >> std::ws;
        std::getline(words, step.files);
        steps.push_back(step);
    }
    return steps;
}

/// The environment of this process, without what would attack a run that is not to be attacked.
std::vector<std::string> InheritedEnvironment() {
    std::vector<std::string> kept;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        if (!variable.starts_with("BRISKLOWE_FAULT") && !variable.starts_with("LD_PRELOAD="))
            kept.emplace_back(variable);
    }
    return kept;
}

/// Plays the commands on the data folder `place/data`, and keeps them, the answers, the log and the steps taken in
/// `place/run`.
Played Drive(const fs::path& place, const std::string& run, const std::string& commands, const std::string& now,
             std::optional<Attack> attack) {
    const fs::path data = place / "data", own = place / run;
    const fs::path steps = own / "steps", answers = own / "answers", log = own / "log";
    fs::create_directories(data);
    fs::create_directories(own);
    fixtures::PutBytes(own / "commands", commands);

    std::vector<std::string> environment = InheritedEnvironment();
    if (attack) {
        const char* preloaded = std::getenv("LD_PRELOAD");
        // A sanitizer's runtime must stay first, and then need not insist on it.
        environment.push_back(
            fmt::format("LD_PRELOAD={}{}{}", preloaded ? preloaded : "", preloaded ? ":" : "", BRISKLOWE_DISK_FAULTS));
        const char* sanitizing = std::getenv("ASAN_OPTIONS");
        environment.push_back(fmt::format("ASAN_OPTIONS={}{}verify_asan_link_order=0", sanitizing ? sanitizing : "",
                                          sanitizing ? ":" : ""));
        environment.push_back("BRISKLOWE_FAULT_FOLDER=" + fs::canonical(data).string());
        environment.push_back("BRISKLOWE_FAULT_LOG=" + steps.string());
        if (attack->step > 0) {
            environment.push_back(fmt::format("BRISKLOWE_FAULT_STEP={}", attack->step));
            constexpr const char* orders[] = {"kill", "refuse", "refuse-then-kill"};
            environment.push_back(fmt::format("BRISKLOWE_FAULT={}", orders[static_cast<int>(attack->fault)]));
        }
    }
    std::vector<char*> environmentPointers;
    for (std::string& variable : environment) environmentPointers.push_back(variable.data());
    environmentPointers.push_back(nullptr);

    std::string program = BRISKLOWE_DRIVE, folder = fs::canonical(data).string();
    std::vector<std::string> arguments = {program, "--data-dir", folder, "--seed", seed, "--now", now, "--durable"};
    std::vector<char*> argumentPointers;
    for (std::string& argument : arguments) argumentPointers.push_back(argument.data());
    argumentPointers.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, (own / "commands").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, answers.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    Played played;
    const int spawned =
        posix_spawn(&child, program.c_str(), &files, nullptr, argumentPointers.data(), environmentPointers.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) throw std::runtime_error(fmt::format("cannot start {}: {}", program, std::strerror(spawned)));
    waitpid(child, &played.status, 0);

    std::istringstream lines(fixtures::BytesOf(answers));
    for (std::string line; std::getline(lines, line);) played.answers.push_back(Json::parse(line, nullptr, false));
    played.log = fixtures::BytesOf(log);
    if (attack) played.steps = ReadSteps(steps);
    return played;
}

/// A player past the tutorial, with the rooms open that wake the treasury and the money tree.
std::string Player(const Json& fresh) {
    Json rooms = fresh.at("save/roomStates"), dialogs = fresh.at("save/dialogs");
    for (const int room : {45, 1, 2, 4, 5, 6}) rooms.at(room) = 1;
    std::ranges::fill(dialogs, true);
    return fmt::format("set tutorialStep {}\nset rateConcent {}\nset dialogs {}\nset roomStates {}\ncastle\n",
                       step::finished, SaveData::consentGiven, dialogs.dump(), rooms.dump());
}

std::string Tile(const Json& buildings, std::string_view kind) {
    for (const Json& building : buildings) {
        if (building.at("kind") == kind)
            return fmt::format("tile {} {}", building.at("column").get<int>(), building.at("row").get<int>());
    }
    throw std::runtime_error(fmt::format("the castle has no {}", kind));
}

/// The money tree is bought; then, each day, the daily coin level is claimed and played, its coins paid in the castle,
/// and the tree shaken. It is not shaken on the day it is bought, when its timer is still running: the claim would
/// wait in the preferences for the period to end, and then take that period's day.
std::string Scenario(const std::string& player, const Json& buildings, int days) {
    const std::string tree = Tile(buildings, "treeMoney"), treasury = Tile(buildings, "treasury");
    std::string commands = player + probe + "\n";
    commands += fmt::format("tap {0}\nwait 1\ntap TreeMoneyBuy\nwait 1\ntap CheckoutConfirm\nwait 1\n", tree);
    commands += fmt::format("tap RewardCollect\nwait 1\n{}\n", probe);
    for (int day = 0; day < days; ++day) {
        commands += fmt::format("away 86400\nwait 1\ntap {}\nwait 1\ntap DailyCoins\nwait 3\nplay level\n", treasury);
        commands += fmt::format("wait 3\ntap RewardCollect\nwait 1\ntap Back\nwait 1\n{}\n", probe);
        commands += fmt::format("tap {}\nwait 1\n{}\n", tree, probe);
    }
    return commands + "quit\n";
}

/// The local time so many seconds after the scenario's start, as the drive reads it.
std::string TimeAfter(long seconds) {
    std::tm start{};
    strptime(startTime, "%Y-%m-%dT%H:%M:%S", &start);
    const std::time_t then = timegm(&start) + seconds;
    std::tm moment{};
    gmtime_r(&then, &moment);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &moment);
    return text;
}

/// What the timers have given since the start: days of the money tree shaken, and coin levels claimed, each with one
/// more if another is ready.
struct Calendar {
    int treeDays = 0, coinLevels = 0;
};

/// From the record's fields by name, whether each timer is ready, and the coin level to play at the start.
Calendar GivenBy(const Json& record, bool isTreeReady, bool isCoinLevelReady, int coinLevelAtStart) {
    const int daysLeft = record.at("treeMoneyDaysLeft");
    const int claimed = (record.at("coinLevelToPlay").get<int>() - coinLevelAtStart + coinLevels) % coinLevels;
    return {(daysLeft > 0 ? treeDays - daysLeft : 0) + isTreeReady, claimed + isCoinLevelReady};
}

/// The game started again on what a run left, once the rewards that are owed at a start have come.
struct Aftermath {
    Json state;
    Json preferences;
    Json purchases;
    std::vector<std::string> setAside;

    int Saved(const char* field) const { return state.at("save").at(field).get<int>(); }
    bool TreeIsReady() const {
        return state.at("save").at("moneyTreeInit").get<bool>() ||
               preferences.value(timers::moneyTree.textKey, "") == timers::moneyTree.readyWord;
    }
    bool CoinLevelIsReady() const {
        return state.at("save").at("dailyCoinstInit").get<bool>() ||
               preferences.value(timers::dailyCoins.textKey, "") == timers::dailyCoins.readyWord;
    }
    Calendar Given(int coinLevelAtStart) const {
        return GivenBy(state.at("save"), TreeIsReady(), CoinLevelIsReady(), coinLevelAtStart);
    }
    int PurchasesMade() const { return purchases.is_object() ? purchases.value("purchasesMade", 0) : 0; }
};

Json ReadJson(const fs::path& path) { return Json::parse(fixtures::BytesOf(path), nullptr, false); }

/// The day of the scenario on which a run ended: the days that its finished commands let pass. A kill while away may
/// come after the clock has moved on, and the game then starts again at most a day earlier than it was killed, which
/// takes nothing from it that a day had given.
int DayOf(const std::string& commands, const Played& run) {
    std::istringstream lines(commands);
    int day = 0;
    std::string line;
    for (std::size_t at = 0; at < run.answers.size() && std::getline(lines, line); ++at) {
        day += line.starts_with("away ");
    }
    return day;
}

/// An hour into the day: the game starts again soon after it ended, before any timer that it left running is done.
Aftermath StartAgain(const fs::path& place, int day) {
    const Played run = Drive(place, "again", "castle\nwait 4\nstate scene errors save\nquit\n",
                             TimeAfter(day * 86400L + 3600), std::nullopt);
    Aftermath after;
    after.state =
        run.answers.size() >= 3 && run.answers[2].is_object() ? run.answers[2] : Json{{"ok", false}, {"log", run.log}};
    after.preferences = ReadJson(place / "data/preferences.json");
    after.purchases = ReadJson(place / "data/purchases.json");
    for (const auto& entry : fs::directory_iterator(place / "data")) {
        const std::string name = entry.path().filename();
        if (name.find(".damaged") != name.npos || name.find(".before-repair") != name.npos)
            after.setAside.push_back(name);
    }
    return after;
}

/// The uninterrupted run.
struct Reference {
    std::string commands;
    std::vector<Step> steps;
    std::vector<Json> probes;
    int gemsAtStart = 0, coinLevelAtStart = 0;

    /// What the timers have offered by the end of a day, as the last probe of that day has it: each claimed then and
    /// neither ready. The day of the purchase has two probes, and each later day two more.
    Calendar OfferedBy(int day) const {
        const Json& last = probes.at(2 * day + 1);
        return GivenBy(last, last.at("moneyTreeInit").get<bool>(), last.at("dailyCoinstInit").get<bool>(),
                       coinLevelAtStart);
    }
};

/// What must hold of a game started again after an attack, whatever the attack.
std::vector<std::string> Breaches(const Reference& reference, const std::vector<Json>& probesSoFar, int day,
                                  const Aftermath& after) {
    std::vector<std::string> breaches;
    const auto breach = [&](std::string what) { breaches.push_back(std::move(what)); };
    if (!after.state.value("ok", false) || after.state.value("scene", "") != "MainMenu") {
        breach(fmt::format("the game did not start again: {}", after.state.dump()));
        return breaches;
    }
    if (!after.state.at("errors").empty())
        breach(fmt::format("the start logged errors: {}", after.state.at("errors").dump()));
    if (!after.setAside.empty()) breach(fmt::format("files were set aside: {}", fmt::join(after.setAside, ", ")));

    // A coin level's coins wait in the preferences until the castle pays them into the record: paid once, or not yet.
    const int coins = after.Saved("coins");
    std::vector<int> paid;
    for (const Json& probe : probesSoFar) paid.push_back(probe.at("coins").get<int>());
    if (std::ranges::count(paid, coins) == 0) {
        breach(fmt::format("the coins are {}, which the player never had; they had {}", coins,
                           fmt::join(paid, ", then ")));
    }
    if (after.preferences.value("CoinsAfterLevel", 0) != 0)
        breach(fmt::format("a coin level's coins are still owed after a start"));

    // The purchase is in the store's ledger, and its grant in the record.
    const int days = after.Saved("treeMoneyDaysLeft"), gems = after.Saved("hardCurrency");
    const bool bought = after.PurchasesMade() > 0;
    const int gemsOwed = reference.gemsAtStart + (bought ? treeAtOnce + treeEachDay * (treeDays - days) : 0);
    if (bought != (days > 0) || gems != gemsOwed) {
        breach(fmt::format("the money tree was {}bought, with {} days left and {} gems where {} are owed",
                           bought ? "" : "not ", days, gems, gemsOwed));
    }
    // No ledger is no purchase.
    if (after.purchases.is_object() && !after.purchases.at("unacknowledged").empty()) {
        breach(fmt::format("the store still holds a purchase after a start: {}", after.purchases.dump()));
    }

    // What a timer offers is taken once: the record counts it, and the preferences hold whether it is ready.
    const Calendar given = after.Given(reference.coinLevelAtStart), offered = reference.OfferedBy(day);
    if (given.treeDays > offered.treeDays) {
        breach(fmt::format("the money tree has paid or is ready to pay for {} days, where {} were offered",
                           given.treeDays, offered.treeDays));
    }
    if (given.coinLevels > offered.coinLevels) {
        breach(fmt::format("{} coin levels have been claimed or are ready, where {} were offered", given.coinLevels,
                           offered.coinLevels));
    }
    return breaches;
}

/// What the player has after an attack, when the game starts again: in this scenario the player only ever earns.
/// A shake of the money tree that is ready is as good as its gems.
struct Kept {
    int coins = 0, gems = 0, coinLevels = 0;

    bool IsBelow(const Kept& other) const {
        return coins < other.coins || gems < other.gems || coinLevels < other.coinLevels;
    }
    std::string Told() const { return fmt::format("{} coins, {} gems and {} coin levels", coins, gems, coinLevels); }
};

struct Outcome {
    std::vector<std::string> breaches;
    std::optional<Kept> kept;
};

/// Plays the scenario again in `place` under the attack, starts the game again on what is left and tells what broke.
Outcome Attacked(const fs::path& place, const Reference& reference, Attack attack) {
    const Played run = Drive(place, "played", reference.commands, startTime, attack);
    const auto upTo = reference.steps.begin() + attack.step;
    const bool repeats =
        run.steps.size() >= attack.step && std::equal(reference.steps.begin(), upTo, run.steps.begin());
    const bool endedRight = attack.fault == Fault::kill      ? run.WasKilled() && run.steps.size() == attack.step
                            : attack.fault == Fault::refusal ? run.Ended()
                                                             : run.WasKilled() || run.Ended();
    if (!repeats || !endedRight) {
        return {{fmt::format("the run did not go as the first one did: {} steps, status {}\n{}", run.steps.size(),
                             run.status, run.log)}};
    }

    // A run cut short may have been on its way to the next quiet moment, if it was still on the first run's course.
    std::vector<Json> probes = run.Probes();
    const bool isOnCourse =
        probes.size() < reference.probes.size() && std::equal(probes.begin(), probes.end(), reference.probes.begin());
    if (!run.Ended() && isOnCourse) probes.push_back(reference.probes[probes.size()]);
    const int day = DayOf(reference.commands, run);
    const Aftermath after = StartAgain(place, day);
    Outcome outcome{Breaches(reference, probes, day, after)};
    if (after.state.value("ok", false)) {
        outcome.kept = Kept{after.Saved("coins"), after.Saved("hardCurrency") + treeEachDay * after.TreeIsReady(),
                            after.Given(reference.coinLevelAtStart).coinLevels};
    }
    return outcome;
}

constexpr Fault faults[] = {Fault::kill, Fault::refusal, Fault::refusalThenKill};
/// By step, and then in the order of `faults`.
using Outcomes = std::vector<std::array<Outcome, std::size(faults)>>;

/// A kill before a step tells what was on the disk then, unless its own outcome broke something. A later kill leaves no
/// less, and neither does a refusal of that step, whatever followed it: the refused write and all after it may be
/// lost, but not what the disk held already.
void CompareWithKills(Outcomes& outcomes) {
    std::optional<Kept> mark;
    std::size_t markStep = 0;
    for (std::size_t step = 1; step <= outcomes.size(); ++step) {
        const Outcome& kill = outcomes[step - 1].front();
        if (kill.breaches.empty() && kill.kept && !(mark && kill.kept->IsBelow(*mark))) {
            mark = kill.kept;
            markStep = step;
        }
        for (Outcome& outcome : outcomes[step - 1]) {
            if (!mark || !outcome.kept || !outcome.kept->IsBelow(*mark)) continue;
            outcome.breaches.push_back(fmt::format("the player is left {}, where a kill before step {} left {}",
                                                   outcome.kept->Told(), markStep, mark->Told()));
        }
    }
}

/// Simulated play writes thousands of times, which memory takes better than a disk.
struct Folder {
    Folder() {
        const fs::path memory = "/dev/shm";
        std::string made = (fs::is_directory(memory) ? memory : fs::temp_directory_path()) / "brisklowe-faults-XXXXXX";
        if (!mkdtemp(made.data())) throw std::runtime_error("cannot make the folder " + made);
        path = made;
    }
    Folder(const Folder&) = delete;
    ~Folder() { fs::remove_all(path); }

    fs::path operator/(const std::string& name) const { return path / name; }

    fs::path path;
};

TEST(DiskFaults, AKillOrARefusalAtAnyStepLeavesEveryChangeWholeOrNotAtAll) {
    const int days = std::clamp(Rounds("SOAK_DISK_FAULT_DAYS", 1), 1, coinLevels - 1);
    const Folder folder;
    Reference reference;

    const Played scout =
        Drive(folder / "scout", "played", "state save/roomStates save/dialogs\ncastle\nstate buildings\n", startTime,
              std::nullopt);
    ASSERT_EQ(scout.answers.size(), 3u) << scout.log;
    reference.commands = Scenario(Player(scout.answers[0]), scout.answers[2].at("buildings"), days);

    const Played first = Drive(folder / "reference", "played", reference.commands, startTime, Attack{});
    ASSERT_TRUE(first.Ended()) << first.log;
    for (const Json& answer : first.answers) ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
    reference.steps = first.steps;
    reference.probes = first.Probes();
    ASSERT_EQ(reference.probes.size(), 2u + 2 * days);
    reference.gemsAtStart = reference.probes.front().at("hardCurrency");
    reference.coinLevelAtStart = reference.probes.front().at("coinLevelToPlay");
    const Aftermath settled = StartAgain(folder / "reference", days);
    ASSERT_TRUE(settled.state.value("ok", false)) << settled.state.dump();
    const Calendar given = settled.Given(reference.coinLevelAtStart);
    ASSERT_EQ(std::pair(given.treeDays, given.coinLevels), std::pair(days, days)) << "a claim or a shake went amiss";
    ASSERT_GT(settled.Saved("coins"), reference.probes.front().at("coins").get<int>()) << "no coin level paid";
    ASSERT_EQ(settled.PurchasesMade(), 1);
    const std::vector<std::string> breaches = Breaches(reference, reference.probes, days, settled);
    EXPECT_TRUE(breaches.empty()) << fmt::format("{}", fmt::join(breaches, "\n"));

    // The scenario is worth attacking only if it does all that the game does to its files.
    std::map<std::string, int> calls, files;
    for (const Step& step : reference.steps) {
        ++calls[step.call];
        ++files[step.files.substr(0, step.files.find_first_of(". "))];
    }
    for (const char* call : {"write", "fsync", "rename"}) EXPECT_GT(calls[call], 0) << call;
    for (const char* file : {"playerData", "preferences", "purchases", "notifications", "analytics"}) {
        EXPECT_GT(files[file], 0) << file;
    }

    Outcomes outcomes(reference.steps.size());
    std::atomic<std::size_t> next = 0;
    const auto attack = [&] {
        for (std::size_t at = next++; at < outcomes.size() * std::size(faults); at = next++) {
            const Attack one{at / std::size(faults) + 1, faults[at % std::size(faults)]};
            const fs::path place = folder / std::to_string(at);
            Outcome& outcome = outcomes[one.step - 1][at % std::size(faults)];
            try {
                outcome = Attacked(place, reference, one);
            } catch (const std::exception& error) {
                outcome.breaches = {std::string("the runs could not be read: ") + error.what()};
            }
            fs::remove_all(place);
        }
    };
    std::vector<std::thread> workers(std::max(2u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(attack);
    for (std::thread& worker : workers) worker.join();

    CompareWithKills(outcomes);
    for (std::size_t at = 0; at < outcomes.size() * std::size(faults); ++at) {
        const Attack one{at / std::size(faults) + 1, faults[at % std::size(faults)]};
        for (const std::string& breach : outcomes[one.step - 1][at % std::size(faults)].breaches) {
            ADD_FAILURE() << one.Told(reference.steps[one.step - 1]) << ": " << breach;
        }
    }
}

}  // namespace
}  // namespace brisk

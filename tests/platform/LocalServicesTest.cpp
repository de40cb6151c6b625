/*
 * Runs the desktop services against a real temporary folder and checks what survives a restart, a
 * damaged or unreadable file, and a second copy of the program. Most tests put bytes in the
 * folder, call Restart to load them, then look at the services, the log and the files left behind.
 * The network tests use local servers and call Poll until a reply is done, since requests finish
 * only through polling.
 */
#include "platform/desktop/LocalServices.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <thread>

#include "platform/desktop/Clocks.h"
#include "platform/services/Json.h"
#include "support/Fixtures.h"
#include "support/LoopbackServer.h"

namespace brisk {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using namespace fixtures;

struct Desktop : Test {
    Desktop() { Restart(); }
    // Stands for closing the program and starting it again. Emplacing destroys the old services
    // before building new ones, which gives up the data folder in time for the new ones to claim
    // it. Whatever was not flushed is lost.
    void Restart() { local.emplace(folder.path, assets, clock, log); }

    TemporaryFolder folder;
    MemoryAssets assets;
    SimulatedClock clock{DateTime::From({2026, 12, 26, 12})};
    RecordingLog log;
    // Declared last so that it is destroyed first, while the folder, assets, clock and log it was
    // given still exist.
    std::optional<LocalServices> local;
};

TEST_F(Desktop, ASecondCopyIsKeptOutOfTheDataFolder) {
    EXPECT_THAT([&] { LocalServices second(folder.path, assets, clock, log); },
                ThrowsMessage<DataFolderError>(HasSubstr("already running")));
    EXPECT_NO_THROW(Restart());
}

TEST_F(Desktop, PreferencesReachTheDiskOnlyWhenFlushedAndAFailedFlushIsTriedAgain) {
    local->preferences.SetInt("Sound", 1);
    local->preferences.SetString("Timer", "CLAIM");
    // A directory under the name of the temporary file makes the write fail. The values must stay
    // pending, so that the next flush, with the obstacle gone, still writes them.
    std::filesystem::create_directory(folder / "preferences.json.new");
    EXPECT_FALSE(local->preferences.Flush());
    EXPECT_THAT(log.errors, SizeIs(1));
    std::filesystem::remove(folder / "preferences.json.new");
    EXPECT_TRUE(local->preferences.Flush());
    // Set but never flushed, so after the restart Sound is still 1.
    local->preferences.SetInt("Sound", 0);

    Restart();
    EXPECT_EQ(local->preferences.GetInt("Sound"), 1);
    EXPECT_EQ(local->preferences.GetString("Timer"), "CLAIM");
    // A value stored as text reads as 0 when asked for as a number.
    EXPECT_EQ(local->preferences.GetInt("Timer"), 0);
}

TEST_F(Desktop, DamagedFilesAreReportedKeptAsTheyWereAndDoNotStopTheStart) {
    const std::string damaged = "[{\"id\":";
    for (const char* name : {"preferences.json", "notifications.json", "settings.json"})
        PutBytes(folder / name, damaged);
    Restart();
    // The order is that of loading, and every damaged file gets a line naming its copy. For the
    // settings the reason is logged as an error, for the others as a warning.
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("preferences.json"), HasSubstr("preferences.json.damaged"),
                                          HasSubstr("settings.json.damaged"), HasSubstr("notifications.json"),
                                          HasSubstr("notifications.json.damaged")));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("settings.json")));

    // Writing new files after the damage must leave the copies set aside untouched.
    local->preferences.SetInt("Sound", 0);
    EXPECT_TRUE(local->preferences.Flush());
    local->notifications.Send({.id = 1});
    for (const char* name : {"preferences.json.damaged", "notifications.json.damaged", "settings.json.damaged"})
        EXPECT_EQ(BytesOf(folder / name), damaged) << name;
}

TEST_F(Desktop, AFileNestedTooDeepOrTooLongIsSetAsideLikeADamagedOne) {
    constexpr int kDepth = 100'000;
    // One opening comes from here and kDepth from the loop, matched by kDepth + 1 closings. The
    // text is thus valid JSON, and only its depth can be the reason to refuse it.
    std::string deepObjects = R"({"a":)";
    for (int level = 0; level < kDepth; ++level) deepObjects += R"({"a":)";
    deepObjects += "1" + std::string(kDepth + 1, '}');
    const std::string shapes[] = {
        R"({"a":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}",
        deepObjects,
        R"({"a":")" + std::string(Json::kMaxBytes, 'x') + R"("})",
    };
    for (const std::string name : {"preferences.json", "settings.json", "notifications.json", "purchases.json"}) {
        for (const std::string& bytes : shapes) {
            SCOPED_TRACE(name + " of " + std::to_string(bytes.size()) + " bytes");
            // Emptied for each shape, or a line from an earlier round could satisfy the check
            // below.
            log = {};
            PutBytes(folder / name, bytes);
            Restart();
            // Services differ in whether they report this as an error or a warning, so both are
            // searched for one line that names the file and gives the reason.
            std::vector<std::string> lines = log.errors;
            lines.insert(lines.end(), log.warnings.begin(), log.warnings.end());
            EXPECT_THAT(lines, Contains(AllOf(HasSubstr(name), AnyOf(HasSubstr(" nests "), HasSubstr(" is longer ")))));
            EXPECT_FALSE(std::filesystem::exists(folder / name));
            EXPECT_EQ(BytesOf(folder / (name + ".damaged")), bytes);
            std::filesystem::remove(folder / (name + ".damaged"));
        }
        // One far past any memory is set aside without being read at all.
        constexpr std::uintmax_t vast = std::uintmax_t{1} << 40;
        PutBytes(folder / name, "{}");
        // Grows the file to 2^40 bytes without writing them, which takes hardly any disk where
        // sparse files are supported. Below, only its size is compared, as reading it back is out
        // of the question.
        std::filesystem::resize_file(folder / name, vast);
        Restart();
        EXPECT_EQ(std::filesystem::file_size(folder / (name + ".damaged")), vast) << name;
        std::filesystem::remove(folder / (name + ".damaged"));
    }
}

/// A file of the player's that is there but cannot be read, as on a failing disk, is kept as it is, as a damaged one
/// is, and never taken for missing and written over.
TEST(PlayersFiles, OneThatCannotBeReadIsKeptAndNotWrittenOver) {
    struct FailingFiles final : DiskFiles {
        using DiskFiles::DiskFiles;
        // Fails for the one chosen file and passes every other read to the disk; writes are not
        // touched. The slash makes the whole name match, not just its ending.
        std::optional<std::string> Read(const std::string& path) const override {
            return path.ends_with("/" + unreadable) ? std::nullopt : DiskFiles::Read(path);
        }
        std::string unreadable;
    };
    struct NoSettings final : Settings {
        std::string Get(std::string_view) const override { return {}; }
    };
    const struct {
        const char* name;
        const char* bytes;
        // Each case builds its own service on the failing files and makes it save something, which
        // is the moment when the old content could be lost.
        void (*writes)(Files& files, Log& log);
    } cases[] = {
        {"preferences.json", R"({"CoinsAfterLevel": 150})",
         [](Files& files, Log& log) {
             FilePreferences preferences(files, log);
             preferences.SetInt("Sound", 1);
             // The result is ignored on purpose: a refused flush is as good as a successful one
             // here, as long as the old bytes survive.
             static_cast<void>(preferences.Flush());
         }},
        {"purchases.json",
         R"({"purchasesMade": 1, "unacknowledged": [{"productId": "p", "transactionId": "paid", "receipt": ""}]})",
         [](Files& files, Log& log) {
             const NoSettings settings;
             LocalStore store(files, settings, log);
             store.Initialize({{.id = "p"}});
             // The ledger already holds a paid purchase of this product, and buying it again must
             // not wipe out that record.
             store.InitiatePurchase("p");
             store.Confirm();
         }},
        {"notifications.json", R"([{"id": 3, "title": "Tree", "fireTime": "2026-12-27T12:00:00.0000000+00:00"}])",
         [](Files& files, Log& log) {
             SimulatedClock clock{DateTime::From({2026, 12, 26, 12})};
             FileNotifications(files, clock, log).Send({.id = 1});
         }},
    };
    for (const auto& file : cases) {
        SCOPED_TRACE(file.name);
        TemporaryFolder folder;
        PutBytes(folder / file.name, file.bytes);
        FailingFiles files(folder.path, Durability::kill);
        files.unreadable = file.name;
        RecordingLog log;
        file.writes(files, log);
        std::vector<std::string> lines = log.errors;
        lines.insert(lines.end(), log.warnings.begin(), log.warnings.end());
        EXPECT_THAT(lines, Contains(HasSubstr(file.name))) << "the player is not left unwarned";
        // Either outcome will do: the file left in place, or its bytes moved to the copy set
        // aside.
        const bool isKept = BytesOf(folder / file.name) == file.bytes ||
                            BytesOf(folder / (std::string(file.name) + ".damaged")) == file.bytes;
        EXPECT_TRUE(isKept) << "written over with " << BytesOf(folder / file.name);
    }
}

TEST_F(Desktop, AnUnreadableLedgerOfPurchasesIsSetAsideAndNotWrittenOver) {
    // Cut off in the middle of an entry, so it cannot be parsed.
    const std::string damaged = R"({"unacknowledged": [{"productId": "com.x.gems_005", "transactionId": )";
    PutBytes(folder / "purchases.json", damaged);
    Restart();
    EXPECT_THAT(log.warnings, Contains(HasSubstr("purchases.json.damaged")));

    local->store.Initialize({{.id = "com.x.gems_005", .usdCents = 499}});
    local->store.InitiatePurchase("com.x.gems_005");
    local->store.Confirm();
    EXPECT_THAT(local->store.Unacknowledged(), SizeIs(1));
    EXPECT_EQ(BytesOf(folder / "purchases.json.damaged"), damaged);
    Restart();
    EXPECT_THAT(local->store.Unacknowledged(), SizeIs(1)) << "the new ledger is read again";
}

TEST_F(Desktop, SettingsInTheDataFolderGoOverTheBuildsOwn) {
    assets.files["settings.json"] = R"({"a": "build", "b": "build"})";
    PutBytes(folder / "settings.json", R"({"b": 3})");
    Restart();
    EXPECT_EQ(local->settings.Get("a"), "build");
    // Settings are merged key by key: "a" is missing from the folder and comes from the build,
    // while the folder's "b" wins. Its number is handed out as text.
    EXPECT_EQ(local->settings.Get("b"), "3");
}

TEST_F(Desktop, ScheduledNotificationsOutliveTheRun) {
    Notification notification{.title = "Lives", .colour = 0xffc0ffee, .number = 5, .showTimestamp = true};
    // The id doubles as the counter: 1, 2 and 3 fire at 13:00, 14:00 and 15:00.
    for (notification.id = 1; notification.id <= 3; ++notification.id) {
        notification.fireTime = clock.Now() + notification.id * 1h;
        local->notifications.Send(notification);
    }
    local->notifications.Cancel(3);
    // 5400 seconds bring the clock to 13:30. The first has fired and goes with RemoveShown, the
    // third was cancelled, and the second is left with 30 minutes to go and all its fields intact.
    clock.Advance(5400);
    Restart();
    local->notifications.RemoveShown();
    EXPECT_THAT(
        local->notifications.Scheduled(),
        ElementsAre(Pair(2, AllOf(Field(&Notification::fireTime, clock.Now() + 30min),
                                  Field(&Notification::title, "Lives"), Field(&Notification::colour, 0xffc0ffee),
                                  Field(&Notification::number, 5), Field(&Notification::showTimestamp, true)))));
}

TEST_F(Desktop, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    // Records the address instead of starting a browser, and reports success for any that is not
    // empty.
    local->device.openBrowser = [&](const std::string& address) { return !opened.emplace_back(address).empty(); };
    for (const char* address : {"", "file:///etc/passwd", "--help", "https://a b", "https://example.org/terms"}) {
        local->device.OpenPage(address);
    }
    EXPECT_THAT(opened, ElementsAre("https://example.org/terms"));
}

TEST_F(Desktop, TheAnalyticsFileStaysBounded) {
    // A thousand events of over 1000 bytes each come to more than a million. The log moves to the
    // .old file on the way, both stay within the bound, and the newest event ends the current one.
    for (int event = 0; event < 1000; ++event) local->analytics.Transaction(std::string(1000, 'x'), 4.99, "USD");
    local->analytics.LevelComplete(101);
    EXPECT_THAT(BytesOf(folder / "analytics.log"),
                AllOf(SizeIs(Le(FileAnalytics::mostBytes)), EndsWith("levelComplete 101\n")));
    EXPECT_LE(BytesOf(folder / "analytics.log.old").size(), FileAnalytics::mostBytes);
}

TEST_F(Desktop, EveryHttpRequestEndsWithATextOrAnError) {
    // Keeps requests to the local servers from going through a proxy set on the machine running
    // the tests.
    setenv("no_proxy", "127.0.0.1", 1);
    const LoopbackServer good("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nnoon");
    const LoopbackServer broken("HTTP/1.1 503 Away\r\nContent-Length: 0\r\n\r\n");
    const LoopbackServer silent("");
    const auto answered = local->http.Get(good.url);
    // All are started before any is waited for, so they are under way together. An error status, a
    // server that says nothing and an address that is not for the web must each end with an error
    // and no text.
    const auto failing = {local->http.Get(broken.url), local->http.Get(silent.url),
                          local->http.Get("file:///etc/passwd")};
    // Get returns at once; the reply is filled in by later calls of Poll.
    EXPECT_FALSE(answered->isDone);

    const auto waitFor = [&](const HttpReply& reply) {
        for (; !reply.isDone; std::this_thread::sleep_for(1ms)) local->Poll();
        return reply;
    };
    EXPECT_THAT(waitFor(*answered), FieldsAre(true, "", "noon"));
    for (const auto& reply : failing) EXPECT_THAT(waitFor(*reply), FieldsAre(true, Not(IsEmpty()), ""));
}

TEST_F(Desktop, ASilentServerIsGivenUpAfterTwoSecondsWithoutHoldingUpAFrame) {
    setenv("no_proxy", "127.0.0.1", 1);
    const LoopbackServer silent("");
    const auto began = std::chrono::steady_clock::now();
    const auto reply = local->http.Get(silent.url);
    std::chrono::steady_clock::duration longestPoll{};
    while (!reply->isDone) {
        const auto before = std::chrono::steady_clock::now();
        local->Poll();
        // Only the time inside Poll is measured, not the sleep. A Poll that waited for the server
        // would take about as long as the whole timeout and hold up a frame.
        longestPoll = std::max(longestPoll, std::chrono::steady_clock::now() - before);
        std::this_thread::sleep_for(1ms);
    }
    // Wide bounds: this is about when it gives up, not about speed.
    EXPECT_THAT(std::chrono::steady_clock::now() - began, AllOf(Ge(1900ms), Le(8s)));
    EXPECT_LT(longestPoll, 500ms);
    EXPECT_THAT(reply->error, Not(IsEmpty()));
}

}  // namespace
}  // namespace brisk

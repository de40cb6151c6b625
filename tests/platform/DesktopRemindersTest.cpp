/*
 * Drives reminders from their schedule to the desktop, against a private session bus and a server
 * that keeps what it was asked to show and close. The clock is simulated and moves only when a
 * test advances it, but the bus answers in its own time, so tests repeat Remind() through
 * Eventually until the server holds what they wait for. Settle then looks some more, to give an
 * unwanted second notice time to arrive. Restart builds the services anew over the same folder, as
 * closing and opening the game would. The last test takes the same path through a whole game.
 */
#include <gmock/gmock.h>

#include <sys/socket.h>
#include <sys/un.h>

#include <optional>

#include "drive/Harness.h"
#include "platform/desktop/Clocks.h"
#include "platform/desktop/LocalServices.h"
#include "platform/services/Json.h"
#include "state/GameData.h"
#include "support/Fixtures.h"
#include "support/SessionBus.h"

namespace brisk {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using namespace fixtures;

/// Two pixels, red and half-clear green, so that the order of the channels shows.
Bitmap TinyIcon() { return {2, 1, {0xff0000ff, 0x8000ff00}}; }

struct DesktopReminders : Test {
    DesktopReminders() { Restart(); }
    void Restart() {
        // The old services are destroyed before new ones open the same folder. The clock and the
        // log are kept, so what the new ones know of earlier reminders comes from the folder.
        local.reset();
        local.emplace(folder.path, assets, clock, log);
        local->ShowRemindersOnDesktop(
            [](std::string_view name) { return name == "icon_large" ? std::optional(TinyIcon()) : std::nullopt; });
    }
    void Send(int id, TimeSpan after, std::string title = "Lives") {
        local->notifications.Send({.id = id,
                                   .title = std::move(title),
                                   .text = "Full & ready <now>",
                                   .smallIcon = "icon_small",
                                   .largeIcon = "icon_large",
                                   .fireTime = clock.Now() + after});
    }
    /// Looks as the hidden game does, until the service holds so many.
    bool Shows(std::size_t count) {
        // A surplus also ends the wait, so a test that needs an exact count settles and counts
        // again.
        return Eventually([&] { return server->Shown().size() >= count; }, [&] { local->Remind(); });
    }
    bool Closes(std::vector<std::uint32_t> serverIds) {
        // Compares the whole list in the order of closing, so each later call in a test names the
        // ids closed earlier as well.
        return Eventually([&] { return server->Closed() == serverIds; }, [&] { local->Remind(); });
    }
    void Settle() {
        for (int look = 0; look < 50; ++look) {
            local->Remind();
            std::this_thread::sleep_for(1ms);
        }
    }

    // The order matters: the bus needs the folder, the server needs the bus's address, and the
    // services, declared last, are destroyed first, while the assets, clock and log given to them
    // still exist.
    TemporaryFolder folder;
    PrivateSessionBus bus{folder.path};
    std::optional<NoticeServer> server{std::in_place, bus.address};
    MemoryAssets assets;
    SimulatedClock clock{DateTime::From({2026, 12, 26, 12})};
    RecordingLog log;
    std::optional<LocalServices> local;
};

TEST_F(DesktopReminders, ADueReminderIsShownOnceWithItsTitleTextAndIcon) {
    Send(1, 1h);
    Send(2, 2h, "Tree");
    Settle();
    EXPECT_THAT(server->Shown(), IsEmpty());

    clock.Advance(3600);
    ASSERT_TRUE(Shows(1));
    Settle();
    const std::vector<NoticeServer::Notice> shown = server->Shown();
    ASSERT_THAT(shown, SizeIs(1)) << "shown once, and the one still ahead waits";
    EXPECT_EQ(std::tuple(shown[0].app, shown[0].summary, shown[0].body),
              std::tuple("Brisklowe", "Lives", "Full &amp; ready &lt;now&gt;"));
    EXPECT_EQ(std::tuple(shown[0].width, shown[0].height, shown[0].rowBytes, shown[0].channels),
              std::tuple(2, 1, 8, 4));
    // Bytes run red, green, blue, alpha: 0xff0000ff, read from its lowest byte, gives ff 00 00 ff,
    // and 0x8000ff00 gives 00 ff 00 80.
    EXPECT_THAT(shown[0].image, ElementsAre(0xff, 0, 0, 0xff, 0, 0xff, 0, 0x80));
    EXPECT_THAT(local->notifications.Scheduled(), ElementsAre(Key(1), Key(2)));
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(DesktopReminders, ACancelOrAReplacementClosesTheRightOne) {
    for (int id : {2, 4, 5}) Send(id, 1min);
    clock.Advance(60);
    ASSERT_TRUE(Shows(3));
    Settle();
    const auto ids = server->Shown();  // in the order of our ids, 2, 4 and 5

    local->notifications.Cancel(4);
    ASSERT_TRUE(Closes({ids[1].id}));
    // Sending an id again replaces its reminder. The new one is an hour ahead, so the old notice
    // closes and nothing is shown in its stead.
    Send(2, 1h, "Lives again");
    ASSERT_TRUE(Closes({ids[1].id, ids[0].id})) << "what the old one said is out of date";

    // One cancelled before the service has named it is closed once it does.
    Send(3, 1min, "Quest");
    clock.Advance(60);
    // Called directly, because Shows would go on looking until the server had the notice, and the
    // cancel would then come too late for this case.
    local->notifications.ShowDue();
    local->notifications.Cancel(3);
    ASSERT_TRUE(Shows(4));
    ASSERT_TRUE(Closes({ids[1].id, ids[0].id, server->Shown()[3].id}));

    // The player is back: whatever is still shown goes.
    local->notifications.RemoveShown();
    ASSERT_TRUE(Closes({ids[1].id, ids[0].id, server->Shown()[3].id, ids[2].id}));
    Settle();
    EXPECT_THAT(server->Shown(), SizeIs(4));
    EXPECT_THAT(local->notifications.Scheduled(), ElementsAre(Key(2)));
}

TEST_F(DesktopReminders, OnesThatCameDueWhileTheGameWasClosedAreNotShownLate) {
    Send(1, 1h);
    Send(2, 3h, "Tree");
    // Reminder 1 is now an hour overdue and reminder 2 an hour ahead. No look comes before the
    // restart, or the old services would show the first one.
    clock.Advance(2 * 3600);
    Restart();
    Settle();
    EXPECT_THAT(server->Shown(), IsEmpty());
    EXPECT_THAT(local->notifications.Scheduled(), ElementsAre(Key(1), Key(2))) << "until the game clears them";

    clock.Advance(3600);
    ASSERT_TRUE(Shows(1));
    EXPECT_EQ(server->Shown()[0].summary, "Tree");
}

TEST_F(DesktopReminders, WithoutABusOrAServiceOnItTheScheduleIsKeptAndThatIsSaidOnce) {
    const std::string noBus = "unix:path=" + folder / "nothing-here";
    for (const bool hasBus : {false, true}) {
        SCOPED_TRACE(hasBus ? "no service" : "no bus");
        server.reset();
        if (!hasBus) bus.Name(noBus);
        // Emptied for each case, so that the one warning expected below is this case's own.
        log = {};
        Restart();
        Send(1, 1min);
        Send(2, 1h);
        clock.Advance(60);
        ASSERT_TRUE(Eventually([&] { return !log.warnings.empty(); }, [&] { local->Remind(); }));
        Settle();
        local->notifications.Cancel(1);
        EXPECT_THAT(log.warnings, ElementsAre(hasBus ? HasSubstr("no notification service") : HasSubstr(noBus)));
        EXPECT_THAT(local->notifications.Scheduled(), ElementsAre(Key(2)));
        // The second case sets no name itself and relies on finding the real bus here.
        bus.Name(bus.address);
    }
}

TEST_F(DesktopReminders, ABusThatNeverAnswersHoldsUpNoFrame) {
    const std::string path = folder / "silent";
    const int silent = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The socket listens but nothing accepts, so a client can connect and then waits for an answer
    // that never comes.
    listen(silent, 4);
    bus.Name("unix:path=" + path);

    const auto started = std::chrono::steady_clock::now();
    Restart();
    Send(1, 1min);
    clock.Advance(60);
    for (int frame = 0; frame < 100; ++frame) local->Poll();
    local->notifications.Cancel(1);
    // Covers the restart, a hundred polls and a cancel: about a millisecond a frame, which one
    // blocking wait for the bus would use up.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 100ms);
    close(silent);
}

TEST_F(DesktopReminders, TheGameShowsAReminderWhileHiddenClearsItOnItsReturnAndKeepsThoseAheadAtQuit) {
    Harness game;
    game.save().notificationsConcent = SaveData::consentGiven;
    game.EnterCastle();
    game.services().ShowRemindersOnDesktop(
        [&](std::string_view name) { return CutPicture(game.engine(), "icons/" + std::string(name)); });
    ASSERT_TRUE(Eventually([&] { return game.services().desktopNotices->IsReady(); }, [&] { game.Frame(); }));

    game.Away(3 * 24 * 3600);
    ASSERT_TRUE(Eventually([&] { return !server->Shown().empty(); }, [&] { game.Frame(); }));
    const NoticeServer::Notice notice = server->Shown()[0];
    EXPECT_EQ(std::tuple(notice.summary, notice.body),
              std::tuple("The castle misses you", "There are still doors to open and rooms to wake."));
    EXPECT_GT(notice.width, 50);
    EXPECT_EQ(notice.image.size(), static_cast<std::size_t>(notice.width * notice.height * 4));
    EXPECT_TRUE(Eventually([&] { return server->Closed() == std::vector{notice.id}; }, [&] { game.Frame(); }))
        << "the player is back";

    game.Quit();
    EXPECT_THAT(server->Shown(), SizeIs(1));
    const Json kept = Json::Parse(BytesOf(game.DataDirectory() + "/notifications.json"), "notifications.json");
    std::vector<int> ids;
    for (const Json& entry : kept.Items()) ids.push_back(entry["id"].Int());
    EXPECT_THAT(ids, ElementsAre(5, 6, 7)) << "both come-back reminders, pushed on from the return, and the quests'";
}

}  // namespace
}  // namespace brisk

/*
 * Lets tests exchange desktop notifications over a real D-Bus without touching the user's session.
 * PrivateSessionBus starts a dbus-daemon and puts its address in the environment, NoticeServer
 * connects to that address and plays the notification service, and Eventually waits for the
 * effects to arrive. The bus must therefore exist before the server and outlive it. The server's
 * handlers run on its own thread and share their records with the test under a mutex.
 */
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace brisk::fixtures {

/// A session bus of the test's own, which starts no services by itself, named in the environment while it lasts.
class PrivateSessionBus {
public:
    explicit PrivateSessionBus(const std::string& folder) {
        const std::string config = folder + "/bus.conf";
        std::ofstream(config) << "<busconfig><type>session</type><listen>unix:path=" << folder
                              << "/bus</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                 "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/><allow own=\"*\"/>"
                                 "</policy></busconfig>";
        // The daemon reports its address through this pipe, which also makes the constructor wait
        // until the daemon is up.
        int pipe[2];
        EXPECT_EQ(::pipe(pipe), 0);
        pid = fork();
        if (pid == 0) {
            // Descriptor 3 is the one that --print-address names below.
            dup2(pipe[1], 3);
            // It says that it may not raise its limit of open files, which is no matter here.
            dup2(open("/dev/null", O_WRONLY), 2);
            execlp("dbus-daemon", "dbus-daemon", "--nofork", "--print-address=3", ("--config-file=" + config).c_str(),
                   nullptr);
            // Reached only if the program could not be started. _exit leaves without running the
            // exit handlers inherited from the test process.
            _exit(127);
        }
        // The parent must give up its writing end, or the read below would never see the end of
        // the pipe when the daemon fails.
        close(pipe[1]);
        char line[512] = {};
        // The address may come in pieces, so it reads until a newline, the end or a full buffer.
        // The last byte stays zero, which keeps the text terminated for strchr and strcspn.
        for (std::size_t got = 0; got < sizeof line - 1 && !std::strchr(line, '\n');) {
            const ssize_t more = read(pipe[0], line + got, sizeof line - 1 - got);
            if (more <= 0) break;
            got += static_cast<std::size_t>(more);
        }
        close(pipe[0]);
        address = std::string(line, std::strcspn(line, "\n"));
        EXPECT_FALSE(address.empty()) << "dbus-daemon did not start";
        Name(address);
    }
    ~PrivateSessionBus() {
        // A variable that was not set before is removed again, rather than left with an empty
        // value.
        if (previous)
            setenv(kVariable, previous->c_str(), 1);
        else
            unsetenv(kVariable);
        kill(pid, SIGTERM);
        // Collects the ended child, so that no zombie process is left.
        waitpid(pid, nullptr, 0);
    }

    /// Names another address, such as one where no bus listens.
    void Name(const std::string& other) const { setenv(kVariable, other.c_str(), 1); }

    std::string address;

private:
    static constexpr const char* kVariable = "DBUS_SESSION_BUS_ADDRESS";
    // Member initialisers run before the constructor's body, so this catches the old value before
    // Name overwrites it.
    std::optional<std::string> previous = [] {
        const char* value = std::getenv(kVariable);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }();
    pid_t pid = -1;
};

/// A notification service on a bus, on a thread of its own, that keeps what it is asked.
class NoticeServer {
public:
    struct Notice {
        std::uint32_t id = 0;
        std::string app, summary, body;
        int width = 0, height = 0, rowBytes = 0, channels = 0;
        std::vector<std::uint8_t> image;
    };

    explicit NoticeServer(const std::string& address, std::vector<std::string> offered = {"body", "body-markup"})
        : capabilities(std::move(offered)) {
        EXPECT_GE(sd_bus_new(&bus), 0);
        sd_bus_set_address(bus, address.c_str());
        sd_bus_set_bus_client(bus, 1);
        EXPECT_GE(sd_bus_start(bus), 0);
        // Object and name are registered before the thread starts, so a client finds the service
        // as soon as the constructor returns, and the connection is not used by two threads at
        // once.
        EXPECT_GE(sd_bus_add_object_vtable(bus, nullptr, "/org/freedesktop/Notifications",
                                           "org.freedesktop.Notifications", Table(), this),
                  0);
        EXPECT_GE(sd_bus_request_name(bus, "org.freedesktop.Notifications", 0), 0);
        thread = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                // A positive result means that something was handled and more may be queued, so it
                // tries again before it waits.
                if (sd_bus_process(bus, nullptr) > 0) continue;
                // The limit is in microseconds: after at most 10 ms the loop looks at the stop
                // request again.
                sd_bus_wait(bus, 10'000);
            }
        });
    }
    ~NoticeServer() {
        // Assigning an empty thread requests the stop and joins, so the bus is no longer in use
        // when it is closed.
        thread = {};
        sd_bus_flush_close_unref(bus);
    }

    std::vector<Notice> Shown() const {
        // Returns a copy made under the lock, since the thread may add notices meanwhile.
        std::lock_guard lock(mutex);
        return shown;
    }
    std::vector<std::uint32_t> Closed() const {
        std::lock_guard lock(mutex);
        return closed;
    }

private:
    static int Notify(sd_bus_message* call, void* self, sd_bus_error*) {
        auto& server = *static_cast<NoticeServer*>(self);
        Notice notice;
        const char *app = "", *icon = "", *summary = "", *body = "";
        std::uint32_t replaces = 0;
        // The reads must follow the order of the signature in Table. These five are the "susss" at
        // its start; the timeout at its end is left unread.
        sd_bus_message_read(call, "susss", &app, &replaces, &icon, &summary, &body);
        // The pointers lead into the message, so the texts are copied while it lives.
        notice.app = app, notice.summary = summary, notice.body = body;
        sd_bus_message_skip(call, "as");
        sd_bus_message_enter_container(call, 'a', "{sv}");
        while (sd_bus_message_enter_container(call, 'e', "sv") > 0) {
            const char* key = "";
            sd_bus_message_read(call, "s", &key);
            if (std::strcmp(key, "image-data") == 0) {
                int hasAlpha = 0, bits = 0;
                const void* bytes = nullptr;
                std::size_t size = 0;
                // The picture is a structure within a variant, so two containers are entered and
                // two must be left again, innermost first. The dictionary entry around them is
                // left below for every key.
                sd_bus_message_enter_container(call, 'v', "(iiibiiay)");
                sd_bus_message_enter_container(call, 'r', "iiibiiay");
                sd_bus_message_read(call, "iiibii", &notice.width, &notice.height, &notice.rowBytes, &hasAlpha, &bits,
                                    &notice.channels);
                sd_bus_message_read_array(call, 'y', &bytes, &size);
                notice.image.assign(static_cast<const std::uint8_t*>(bytes),
                                    static_cast<const std::uint8_t*>(bytes) + size);
                sd_bus_message_exit_container(call);
                sd_bus_message_exit_container(call);
            } else {
                // A value that is not wanted must still be passed over, because an entry can be
                // left only once it has been read to its end.
                sd_bus_message_skip(call, "v");
            }
            sd_bus_message_exit_container(call);
        }
        // Locked only after the parsing, for the shared records alone. Ids count up from 1.
        std::lock_guard lock(server.mutex);
        notice.id = ++server.lastId;
        server.shown.push_back(notice);
        return sd_bus_reply_method_return(call, "u", notice.id);
    }

    static int Close(sd_bus_message* call, void* self, sd_bus_error*) {
        auto& server = *static_cast<NoticeServer*>(self);
        std::uint32_t id = 0;
        sd_bus_message_read(call, "u", &id);
        std::lock_guard lock(server.mutex);
        server.closed.push_back(id);
        return sd_bus_reply_method_return(call, "");
    }

    static int Capabilities(sd_bus_message* call, void* self, sd_bus_error*) {
        auto& server = *static_cast<NoticeServer*>(self);
        sd_bus_message* reply = nullptr;
        sd_bus_message_new_method_return(call, &reply);
        sd_bus_message_open_container(reply, 'a', "s");
        for (const std::string& capability : server.capabilities) sd_bus_message_append(reply, "s", capability.c_str());
        sd_bus_message_close_container(reply);
        // With no bus given, the reply goes out on the connection that the message belongs to.
        const int r = sd_bus_send(nullptr, reply, nullptr);
        sd_bus_message_unref(reply);
        return r;
    }

    static const sd_bus_vtable* Table() {
        // Static because sd-bus keeps a pointer to the table for as long as the object is
        // registered.
        static const sd_bus_vtable table[] = {
            SD_BUS_VTABLE_START(0),
            SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", Notify, SD_BUS_VTABLE_UNPRIVILEGED),
            SD_BUS_METHOD("CloseNotification", "u", "", Close, SD_BUS_VTABLE_UNPRIVILEGED),
            SD_BUS_METHOD("GetCapabilities", "", "as", Capabilities, SD_BUS_VTABLE_UNPRIVILEGED),
            SD_BUS_VTABLE_END,
        };
        return table;
    }

    std::vector<std::string> capabilities;
    sd_bus* bus = nullptr;
    mutable std::mutex mutex;
    std::uint32_t lastId = 0;
    std::vector<Notice> shown;
    std::vector<std::uint32_t> closed;
    std::jthread thread;
};

/// Runs `step` until `isDone` holds, for at most two seconds of real time, since the bus answers at its own pace.
inline bool Eventually(const std::function<bool()>& isDone, const std::function<void()>& step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The condition is tested before the deadline and before the first step, so something already
    // done returns true without a step.
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace brisk::fixtures

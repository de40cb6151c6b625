/*
 * Sends reminders to the desktop's notification service as asynchronous bus calls and matches each
 * answer to the reminder it belongs to. The constructor first asks what the service can do, and
 * reminders queue until that answer arrives. After that each goes straight out, and the service's
 * number for it is kept so that it can be closed later. Answers are handled only inside `Poll`, on
 * the caller's thread, so the maps need no lock. The first fatal bus error ends all of this for
 * the object's lifetime. A separate function cuts one picture out of an atlas page.
 */
#include "platform/desktop/SessionBusNotices.h"

#include <systemd/sd-bus.h>

#include <cstdlib>
#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/engine/Pictures.h"
#include "platform/engine/draw/PageFile.h"
#include "platform/services/Assets.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace brisk {
namespace {

// Passed both as the destination and as the interface, which share this name.
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr std::uint64_t kCapabilitiesTimeout = 5'000'000;  // microseconds
// Bounds the work of one `Poll`, so a flood of messages cannot hold up a frame; the rest is read
// by the next call.
constexpr int kMostStepsAPoll = 64;
constexpr std::uint8_t kNormalUrgency = 1;

// Bus calls report failure as a negative errno, so -2 and 2 give the same text.
std::string ErrorText(int code) { return std::strerror(code < 0 ? -code : code); }

/// The bus is named by DBUS_SESSION_BUS_ADDRESS, or else found in XDG_RUNTIME_DIR.
std::string WhyNoBus(int code) {
    const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    if (!named && !folder)
        return "there is no session bus, since neither DBUS_SESSION_BUS_ADDRESS nor XDG_RUNTIME_DIR is set";
    const std::string where = named ? std::string("DBUS_SESSION_BUS_ADDRESS=") + named : std::string(folder) + "/bus";
    return "there is no session bus at " + where + " (" + ErrorText(code) + ")";
}

/// A service that reads markup would take "&" or "<" in a text as the start of a tag.
std::string Escaped(std::string_view text) {
    std::string out;
    // One pass over the input, so the ampersand of an inserted entity is not escaped a second
    // time.
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

/// Appends the hint "image-data": straight RGBA rows, as the service's own format describes them.
int AppendImage(sd_bus_message* message, const Bitmap& picture) {
    std::vector<std::uint8_t> bytes(picture.pixels.size() * 4);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        // The lowest byte of a pixel is red, so 0xff332211 goes out as 11 22 33 ff whatever the
        // machine's byte order.
        for (int channel = 0; channel < 4; ++channel) bytes[4 * i + channel] = picture.pixels[i] >> (8 * channel);
    }
    int r = sd_bus_message_open_container(message, 'e', "sv");
    if (r >= 0) r = sd_bus_message_append(message, "s", "image-data");
    if (r >= 0) r = sd_bus_message_open_container(message, 'v', "(iiibiiay)");
    if (r >= 0) r = sd_bus_message_open_container(message, 'r', "iiibiiay");
    // Width, height, bytes per row, has alpha, bits per channel, channels. Rows have no padding,
    // so a picture 64 wide has 256 bytes per row.
    if (r >= 0) r = sd_bus_message_append(message, "iiibii", picture.width, picture.height, picture.width * 4, 1, 8, 4);
    if (r >= 0) r = sd_bus_message_append_array(message, 'y', bytes.data(), bytes.size());
    // Closes the structure, the variant and the dictionary entry, innermost first. After a failure
    // they stay open, and the caller drops the message.
    for (int open = 0; open < 3 && r >= 0; ++open) r = sd_bus_message_close_container(message);
    return r;
}

}  // namespace

// Static functions, since the bus takes plain function pointers; `self` is the `this` that was
// given with the call. Being nested, they may reach the private handlers.
struct SessionBusNotices::Answers {
    static std::string Failure(sd_bus_message* reply, std::string_view otherwise) {
        const sd_bus_error* error = sd_bus_message_get_error(reply);
        return error && error->message ? error->message : std::string(otherwise);
    }

    static int Capabilities(sd_bus_message* reply, void* self, sd_bus_error*) {
        // Stays empty on an error or a timeout, which is different from false: a service that
        // answered but does not read markup.
        std::optional<bool> markup;
        if (!sd_bus_message_is_method_error(reply, nullptr) && sd_bus_message_enter_container(reply, 'a', "s") >= 0) {
            markup = false;
            const char* capability = nullptr;
            while (sd_bus_message_read(reply, "s", &capability) > 0) {
                if (std::strcmp(capability, "body-markup") == 0) markup = true;
            }
            sd_bus_message_exit_container(reply);
        }
        static_cast<SessionBusNotices*>(self)->OnCapabilities(markup, Failure(reply, "no answer"));
        return 0;
    }

    static int Notified(sd_bus_message* reply, void* self, sd_bus_error*) {
        std::uint64_t call = 0;
        std::uint32_t serverId = 0;
        // The number of the call being answered. An error reply carries it too, so a failure also
        // finds its reminder.
        sd_bus_message_get_reply_cookie(reply, &call);
        if (!sd_bus_message_is_method_error(reply, nullptr)) sd_bus_message_read(reply, "u", &serverId);
        static_cast<SessionBusNotices*>(self)->OnNotified(call, serverId, Failure(reply, "the answer made no sense"));
        return 0;
    }
};

SessionBusNotices::SessionBusNotices(Log& log, Icons icons) : log(log), icons(std::move(icons)) {
    // Connecting to a local socket does not wait; the greeting and everything after it are read by `Poll`.
    if (const int r = sd_bus_open_user(&bus); r < 0) {
        // With no bus here, `GiveUp` has nothing to close.
        bus = nullptr;
        GiveUp(WhyNoBus(r));
        return;
    }
    Ask();
}

SessionBusNotices::~SessionBusNotices() {
    // What is shown stays on the screen after the game, as it would on a phone.
    if (bus) sd_bus_close_unref(bus);
}

void SessionBusNotices::Ask() {
    sd_bus_message* message = nullptr;
    int r = sd_bus_message_new_method_call(bus, &message, kService, kPath, kService, "GetCapabilities");
    // The usual wait is long; a service that has not answered in a few seconds is not coming.
    if (r >= 0) r = sd_bus_call_async(bus, nullptr, message, Answers::Capabilities, this, kCapabilitiesTimeout);
    sd_bus_message_unref(message);
    if (r < 0) GiveUp("the session bus refused a call (" + ErrorText(r) + ")");
}

void SessionBusNotices::OnCapabilities(std::optional<bool> markup, std::string_view failure) {
    if (!markup) {
        GiveUp("the session bus has no notification service (" + std::string(failure) + ")");
        return;
    }
    // Must be set before the loop, because `Notify` dereferences it. The queue is emptied before
    // anything is sent.
    readsMarkup = markup;
    for (const Notification& notification : std::exchange(waiting, {})) Notify(notification);
}

void SessionBusNotices::Show(const Notification& notification) {
    if (!bus || hasGivenUp) return;
    // Showing an id again replaces it, so the queue and `shown` hold at most one entry per id.
    Close(notification.id);
    if (!readsMarkup) {
        waiting.push_back(notification);
        return;
    }
    Notify(notification);
}

void SessionBusNotices::Notify(const Notification& notification) {
    sd_bus_message* message = nullptr;
    int r = sd_bus_message_new_method_call(bus, &message, kService, kPath, kService, "Notify");
    const std::string text = *readsMarkup ? Escaped(notification.text) : notification.text;
    if (r >= 0) {
        // The 0u replaces no earlier notice, as `Show` has closed it already; the last 0 is the
        // length of an empty list of actions.
        r = sd_bus_message_append(message, "susssas", "Brisklowe", 0u, "", notification.title.c_str(), text.c_str(), 0);
    }
    if (r >= 0) r = sd_bus_message_open_container(message, 'a', "{sv}");
    if (r >= 0) r = sd_bus_message_append(message, "{sv}", "urgency", "y", kNormalUrgency);
    if (r >= 0) {
        // A missing picture is remembered as well, so `icons` is asked once per name.
        auto [at, isNew] = pictures.try_emplace(notification.largeIcon);
        if (isNew && icons) at->second = icons(notification.largeIcon);
        if (at->second) r = AppendImage(message, *at->second);
    }
    if (r >= 0) r = sd_bus_message_close_container(message);
    if (r >= 0) r = sd_bus_message_append(message, "i", -1);
    if (r >= 0) r = sd_bus_call_async(bus, nullptr, message, Answers::Notified, this, 0);
    std::uint64_t call = 0;
    // The number is assigned on sending, so it is read after the call and before our reference
    // goes. No answer can slip in before it is recorded below, as answers are only dispatched by
    // `sd_bus_process`.
    if (r >= 0) r = sd_bus_message_get_cookie(message, &call);
    sd_bus_message_unref(message);
    if (r < 0) {
        log.Warning("A reminder could not be shown: " + ErrorText(r));
        return;
    }
    calls[call] = notification.id;
    shown[notification.id] = {.call = call};
}

void SessionBusNotices::OnNotified(std::uint64_t call, std::uint32_t serverId, std::string_view failure) {
    const auto asked = calls.find(call);
    if (asked == calls.end()) return;
    const int id = asked->second;
    calls.erase(asked);
    const auto ours = shown.find(id);
    // If id 7 went out as call 12 and was shown again as call 13, `shown` holds 13. The answer to
    // 12 is then not current, and its notice is closed without touching the newer entry.
    const bool isCurrent = ours != shown.end() && ours->second.call == call;
    if (serverId == 0) {
        log.Warning("A reminder was not shown: " + std::string(failure));
        if (isCurrent) shown.erase(ours);
    } else if (isCurrent) {
        ours->second.serverId = serverId;
    } else {
        // Cancelled or replaced while it was on its way.
        SendClose(serverId);
    }
}

void SessionBusNotices::Close(int id) {
    std::erase_if(waiting, [id](const Notification& notification) { return notification.id == id; });
    const auto ours = shown.find(id);
    if (ours == shown.end()) return;
    // One still on its way is closed when the service names it.
    if (ours->second.serverId != 0) SendClose(ours->second.serverId);
    shown.erase(ours);
}

void SessionBusNotices::CloseAll() {
    waiting.clear();
    for (const auto& [id, ours] : shown) {
        if (ours.serverId != 0) SendClose(ours.serverId);
    }
    // `calls` is kept, so that notices still on their way are closed by `OnNotified` when their
    // answers come.
    shown.clear();
}

void SessionBusNotices::SendClose(std::uint32_t serverId) {
    if (!bus || hasGivenUp) return;
    // Nothing is waited for: a reminder that the player has closed already is no matter.
    sd_bus_call_method_async(bus, nullptr, kService, kPath, kService, "CloseNotification", nullptr, nullptr, "u",
                             serverId);
}

void SessionBusNotices::Poll() {
    for (int step = 0; bus && !hasGivenUp && step < kMostStepsAPoll; ++step) {
        isProcessing = true;
        // Handles at most one message and may run a callback from `Answers`. Zero means that
        // nothing is left to do for now.
        const int r = sd_bus_process(bus, nullptr);
        isProcessing = false;
        if (r < 0) GiveUp("the session bus has gone (" + ErrorText(r) + ")");
        if (r <= 0) break;
    }
    // Reached with a bus only when a callback gave up during processing.
    if (hasGivenUp && bus) bus = sd_bus_close_unref(bus);
}

void SessionBusNotices::GiveUp(std::string_view why) {
    // Later calls return here, so the warning is logged once.
    if (std::exchange(hasGivenUp, true)) return;
    waiting.clear();
    shown.clear();
    calls.clear();
    // The bus cannot be let go of while it is calling us back; `Poll` does that after.
    if (bus && !isProcessing) bus = sd_bus_close_unref(bus);
    log.Warning("Reminders are kept, but none will be shown on the desktop: " + std::string(why));
}

std::optional<Bitmap> CutPicture(Engine& engine, std::string_view name) {
    const Picture* picture = engine.pictures().Find(name);
    if (!picture) return {};
    const std::string path = engine.pictures().Pages()[picture->page].File();
    const std::optional<Bitmap> page = DecodePage(engine.services().assets.Read(path).value_or(""));
    if (!page) return {};
    const glm::ivec2 corner(picture->texels.min), size(picture->texels.Size());
    // Checked before the copy, whose iterators would otherwise leave the page: a corner at 200
    // with a width of 64 needs 264 columns, so a page 256 wide gives none.
    if (corner.x < 0 || corner.y < 0 || corner.x + size.x > page->width || corner.y + size.y > page->height) return {};
    Bitmap cut{size.x, size.y, {}};
    cut.pixels.reserve(static_cast<std::size_t>(size.x) * size.y);
    for (int y = corner.y; y < corner.y + size.y; ++y) {
        // Widened before multiplying, so a large page cannot overflow an int. With a page 256
        // wide, row 3 and column 10 start at pixel 778.
        const auto row = page->pixels.begin() + static_cast<std::ptrdiff_t>(y) * page->width + corner.x;
        cut.pixels.insert(cut.pixels.end(), row, row + size.x);
    }
    return cut;
}

}  // namespace brisk

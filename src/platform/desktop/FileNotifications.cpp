/*
 * Keeps a schedule of notifications in memory, saves it whole as JSON when it changes, and hands
 * those that fall due to a display if there is one. The constructor loads the file; `Send`,
 * `Cancel` and `RemoveShown` change the map and store it, while `ShowDue` only marks ids as
 * settled. The settled set is not saved, but worked out again from the fire times at the next
 * start. It holds only ids that are in the schedule, so whatever leaves the schedule has to leave
 * it too.
 */
#include "platform/desktop/FileNotifications.h"

#include <nlohmann/json.hpp>

#include "platform/services/Clock.h"
#include "platform/services/Files.h"
#include "platform/services/Json.h"
#include "platform/services/Log.h"

namespace brisk {

// The fire time is added by hand, since it takes the clock to write it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, id, channel, title, text, smallIcon, largeIcon, colour, number,
                                   showTimestamp)

namespace {

// A fire time that cannot be parsed becomes a default `DateTime` and does not fail the whole file.
Notification ReadNotification(const Json& kept, const Clock& clock) {
    const Json colour = kept["colour"];
    // Read as 64 bits because a colour may exceed the largest signed 32-bit number: 4278190335 is
    // 0xFF0000FF. The check also means that the cast below loses nothing.
    if (colour.Int64() < 0 || colour.Int64() > 0xffffffff) colour.Fail("should be a colour such as 4278190335");
    return {
        .id = kept["id"].Int(),
        .channel = kept["channel"].Text(),
        .title = kept["title"].Text(),
        .text = kept["text"].Text(),
        .smallIcon = kept["smallIcon"].Text(),
        .largeIcon = kept["largeIcon"].Text(),
        .colour = static_cast<std::uint32_t>(colour.Int64()),
        .number = kept["number"].Int(),
        .showTimestamp = kept["showTimestamp"].Bool(),
        .fireTime = clock.ParseExact(kept["fireTime"].Text()).value_or(DateTime{}),
    };
}

}  // namespace

FileNotifications::FileNotifications(Files& files, Clock& clock, Log& log)
    : files(files), clock(clock), log(log), path(files.FilesDirectory() + "/notifications.json") {
    try {
        const auto text = ReadJsonText(files, path);
        if (!text) return;
        const Json list = Json::Parse(*text, path);
        if (!list.IsArray()) list.Fail("should be a list");
        for (const Json& entry : list.Items()) {
            const Notification notification = ReadNotification(entry, clock);
            // Entries go straight into the map, so those read before a damaged one stay scheduled.
            scheduled[notification.id] = notification;
            // One whose time came while the game was closed would come late, and to a player who is back already.
            if (notification.fireTime <= clock.Now()) settled.insert(notification.id);
        }
    } catch (const DataError& error) {
        log.Warning(error.what());
        KeepDamagedFile(files, path, "notifications", "are", log);
    }
}

void FileNotifications::Send(const Notification& notification) {
    scheduled[notification.id] = notification;
    // The id may have been shown under its old fire time. Out of the set, it can come due again.
    settled.erase(notification.id);
    // What the old one said is out of date.
    if (display) display->Close(notification.id);
    Store();
}

void FileNotifications::Cancel(int id) {
    settled.erase(id);
    if (display) display->Close(id);
    // An id that was not scheduled leaves the file untouched.
    if (scheduled.erase(id) > 0) Store();
}

void FileNotifications::RemoveShown() {
    if (display) display->CloseAll();
    const auto isDue = [&](const auto& entry) { return entry.second.fireTime <= clock.Now(); };
    for (const auto& entry : scheduled) {
        if (isDue(entry)) settled.erase(entry.first);
    }
    if (std::erase_if(scheduled, isDue) > 0) Store();
}

void FileNotifications::ShowDue() {
    for (const auto& [id, notification] : scheduled) {
        // The insert runs only once the time has come, and fails for an id that is settled
        // already, so a reminder is shown once. It is settled even without a display, so one
        // attached later does not get it.
        if (notification.fireTime > clock.Now() || !settled.insert(id).second) continue;
        if (display) display->Show(notification);
    }
}

void FileNotifications::Store() {
    auto list = nlohmann::json::array();
    for (const auto& [id, notification] : scheduled) {
        // The generated conversion leaves out the fire time, so it is added to the entry just
        // pushed.
        list.push_back(notification);
        list.back()["fireTime"] = clock.ToRoundTrip(notification.fireTime);
    }
    // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw on
    // it.
    const FileResult written = files.Write(path, list.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    // The map keeps the change after a failed write, and the next `Store` writes all of it again.
    if (!written) log.Error("The notifications could not be saved: " + written.error);
}

}  // namespace brisk

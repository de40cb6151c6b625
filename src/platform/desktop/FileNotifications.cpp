#include "platform/desktop/FileNotifications.h"

#include <nlohmann/json.hpp>

#include "platform/services/Clock.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"

namespace brisk {

// The fire time is added by hand, since it takes the clock to write it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, id, channel, title, text, smallIcon, largeIcon, colour, number,
                                   showTimestamp)

FileNotifications::FileNotifications(Files& files, Clock& clock, Log& log)
    : files(files), clock(clock), log(log), path(files.FilesDirectory() + "/notifications.json") {
    const auto text = files.Read(path);
    if (!text) return;
    try {
        for (const auto& entry : nlohmann::json::parse(*text)) {
            auto notification = entry.get<Notification>();
            notification.fireTime = clock.ParseExact(entry.at("fireTime").get<std::string>()).value_or(DateTime{});
            scheduled[notification.id] = notification;
        }
    } catch (const nlohmann::json::exception& error) {
        log.Warning(path + ": " + error.what());
        KeepDamagedFile(files, path, "notifications", "are", log);
    }
}

void FileNotifications::Send(const Notification& notification) {
    scheduled[notification.id] = notification;
    Store();
}

void FileNotifications::Cancel(int id) {
    if (scheduled.erase(id) > 0) Store();
}

void FileNotifications::RemoveShown() {
    if (std::erase_if(scheduled, [&](const auto& entry) { return entry.second.fireTime <= clock.Now(); }) > 0) Store();
}

void FileNotifications::Store() {
    auto list = nlohmann::json::array();
    for (const auto& [id, notification] : scheduled) {
        list.push_back(notification);
        list.back()["fireTime"] = clock.ToRoundTrip(notification.fireTime);
    }
    const FileResult written = files.Write(path, list.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!written) log.Error("The notifications could not be saved: " + written.error);
}

}  // namespace brisk

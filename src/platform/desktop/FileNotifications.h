#pragma once

#include <map>
#include <string>

#include "platform/services/Notifications.h"

namespace brisk {

class Clock;
class Files;
class Log;

/// Stands in for a phone's notifications: it keeps the schedule as "notifications.json" in the data folder.
class FileNotifications final : public Notifications {
public:
    FileNotifications(Files& files, Clock& clock, Log& log);

    void RegisterChannel(const NotificationChannel&) override {}
    void Send(const Notification& notification) override;
    void Cancel(int id) override;
    void RemoveShown() override;

    /// By id.
    const std::map<int, Notification>& Scheduled() const { return scheduled; }

private:
    void Store();

    Files& files;
    Clock& clock;
    Log& log;
    std::string path;
    std::map<int, Notification> scheduled;
};

}  // namespace brisk

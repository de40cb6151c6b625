#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/services/Notifications.h"

namespace brisk {

class Clock;
class Files;
class Log;

/// Where reminders appear on the screen when their time comes.
class ReminderDisplay {
public:
    virtual ~ReminderDisplay() = default;
    /// Takes the place of the one with the same id, if that is still shown.
    virtual void Show(const Notification& notification) = 0;
    /// Takes the one with this id off the screen, if it is there.
    virtual void Close(int id) = 0;
    virtual void CloseAll() = 0;
};

/// Stands in for a phone's notifications: it keeps the schedule as "notifications.json" in the data folder, and shows
/// each reminder on a display when it comes due while the game runs.
class FileNotifications final : public Notifications {
public:
    FileNotifications(Files& files, Clock& clock, Log& log);

    void RegisterChannel(const NotificationChannel&) override {}
    void Send(const Notification& notification) override;
    void Cancel(int id) override;
    void RemoveShown() override;

    /// None shows nothing, and the schedule is kept all the same.
    void ShowOn(ReminderDisplay* shownOn) { display = shownOn; }
    /// Shows those that have come due since the last look. Call it often, whether or not frames run.
    void ShowDue();

    /// By id.
    const std::map<int, Notification>& Scheduled() const { return scheduled; }

private:
    void Store();

    Files& files;
    Clock& clock;
    Log& log;
    std::string path;
    std::map<int, Notification> scheduled;
    /// Those of `scheduled` that are not to be shown again: shown already, or due before this run began.
    std::set<int> settled;
    ReminderDisplay* display = nullptr;
};

}  // namespace brisk

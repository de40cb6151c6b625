#pragma once

#include <cstdint>
#include <string>

#include "platform/services/DateTime.h"

namespace brisk {

/// A quiet channel: no badge, lights or vibration, and it respects do-not-disturb.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;  ///< 0 none to 4 high
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::uint32_t colour = 0;  ///< 0xRRGGBBAA
    int number = 0;
    bool showTimestamp = false;
    DateTime fireTime;  ///< local
};

/// Reminders that the device shows at a set time, whether or not the game is running.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Takes the place of a scheduled notification with the same id.
    virtual void Send(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    /// Removes those whose time has come; scheduled ones stay.
    virtual void RemoveShown() = 0;
};

}  // namespace brisk

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/FileNotifications.h"
#include "platform/engine/draw/Surface.h"

struct sd_bus;

namespace brisk {

class Engine;
class Log;

/// Shows reminders through the desktop's notification service on the session bus. Nothing here waits for the bus:
/// calls go out at once and their answers are read by `Poll`. Without a bus, or a service on it, it shows nothing and
/// says so once in the log.
class SessionBusNotices final : public ReminderDisplay {
public:
    /// The picture for a reminder's icon name, or none.
    using Icons = std::function<std::optional<Bitmap>(std::string_view iconName)>;

    SessionBusNotices(Log& log, Icons icons);
    ~SessionBusNotices() override;
    SessionBusNotices(const SessionBusNotices&) = delete;
    SessionBusNotices& operator=(const SessionBusNotices&) = delete;

    void Show(const Notification& notification) override;
    void Close(int id) override;
    void CloseAll() override;
    /// Reads what the bus has answered. Call it once a frame, and now and then while hidden.
    void Poll();

    /// The service has answered, so what comes due now goes out at once.
    bool IsReady() const { return readsMarkup.has_value() && !hasGivenUp; }

private:
    /// One of ours on its way to the screen or on it; `serverId` is 0 until the service answers `call`.
    struct Shown {
        std::uint64_t call = 0;
        std::uint32_t serverId = 0;
    };

    void Ask();
    void Notify(const Notification& notification);
    void SendClose(std::uint32_t serverId);
    void GiveUp(std::string_view why);
    void OnCapabilities(std::optional<bool> markup, std::string_view failure);
    void OnNotified(std::uint64_t call, std::uint32_t serverId, std::string_view failure);
    /// What the bus calls back, which cannot be named without its header.
    struct Answers;

    Log& log;
    Icons icons;
    sd_bus* bus = nullptr;
    /// Until the service has said whether it reads markup, reminders wait here.
    std::optional<bool> readsMarkup;
    std::vector<Notification> waiting;
    std::map<int, Shown> shown;
    std::map<std::string, std::optional<Bitmap>, std::less<>> pictures;
    std::map<std::uint64_t, int> calls;  ///< our id of each Notify in flight, by the call's number on the bus
    bool isProcessing = false, hasGivenUp = false;
};

/// The baked picture of that name, cut from its atlas page; none when it is missing or its page is unreadable.
std::optional<Bitmap> CutPicture(Engine& engine, std::string_view name);

}  // namespace brisk

// The part of GameData that reminds the player through the device's notifications.

#include <fmt/core.h>

#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/Notifications.h"
#include "platform/services/Services.h"
#include "state/GameData.h"

namespace brisk {
namespace {

constexpr const char* channelId = "channel";
constexpr int secondsPerDay = 86'400;

// The table is indexed by the reminder's value less one, so value 1 gives "gold" and value 7 gives
// "quest". Its order must follow the values of Reminder, and a value outside 1 to 7 has no entry.
std::string_view KindOf(Reminder reminder) {
    constexpr std::string_view kinds[] = {"gold", "lives", "tree", "sleep", "come_back2", "come_back1", "quest"};
    return kinds[static_cast<int>(reminder) - 1];
}

}  // namespace

void GameData::StartMainRutines() {
    // A repeated call ends here, so the channel is registered once per GameData.
    if (gameDataStarted) return;
    services().notifications.RegisterChannel(
        {.id = channelId, .name = "Brisklowe", .description = "Generic notifications", .importance = 4});
    // Comes after the registration because each notification names that channel.
    RefreshNotifications();
    gameDataStarted = true;
}

void GameData::OnFocus(bool focused) {
    if (focused) {
        RefreshNotifications();
    } else if (saveToFileScheduled || moveablesGuard.isOwed || creaturesGuard.isOwed) {
        // No frame runs in the background, so a write that waits for its turn might never be made.
        SaveNow();
    }
}

void GameData::RefreshNotifications() {
    log().Info("Starting new notifications");
    // Shown notifications are cleared even when the player has not granted permission; only the
    // scheduling below depends on it.
    services().notifications.RemoveShown();
    if (!NotificationsGranted()) return;
    // Each refresh counts from the present moment, so coming back to the game sets the reminders
    // 172,800 and 432,000 seconds ahead again, under the same ids.
    SetNotification(Reminder::come_back1, 2 * secondsPerDay);
    SetNotification(Reminder::come_back2, 5 * secondsPerDay);
}

// `notificationTime` is a delay in seconds from now, not a moment in time.
void GameData::SetNotification(int requestId, int notificationTime, std::string notificationTitle,
                               std::string notificationText) {
    services().notifications.Send({
        .id = requestId,
        .channel = channelId,
        .title = std::move(notificationTitle),
        .text = std::move(notificationText),
        .smallIcon = "icon_small",
        .largeIcon = "icon_large",
        .colour = 0x1eac36ff,
        .number = 1,
        .showTimestamp = true,
        .fireTime = services().clock.Now() + std::chrono::seconds(notificationTime),
    });
}

void GameData::SetNotification(Reminder reminder, int notificationTime) {
    const auto text = [&](std::string_view part) {
        // The kind and the part make the text's key: "gold" and "header" give
        // "notification_gold_header".
        return Tr(fmt::format("notification_{}_{}", KindOf(reminder), part));
    };
    SetNotification(static_cast<int>(reminder), notificationTime, text("header"), text("body"));
}

// For a notification set through a Reminder, the id is that reminder's numeric value.
void GameData::CancelNotification(int requestId) { services().notifications.Cancel(requestId); }

}  // namespace brisk

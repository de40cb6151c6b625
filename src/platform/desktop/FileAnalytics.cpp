/*
 * Turns each analytics call into one line of text and passes it to `Record`, which puts the
 * clock's time in front and appends it to a log. The three interfaces share one file and one byte
 * count, and the first word after the time tells them apart. The count is taken from the disk
 * once, at construction, and kept in memory from then on.
 */
#include "platform/desktop/FileAnalytics.h"

#include <fmt/core.h>

#include "platform/services/Clock.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"

namespace brisk {

// `path` is declared before `bytesInFile`, so it is ready when the size is asked for. A size that
// cannot be had counts as zero.
FileAnalytics::FileAnalytics(Files& files, Clock& clock, Log& log)
    : files(files),
      clock(clock),
      log(log),
      path(files.FilesDirectory() + "/analytics.log"),
      bytesInFile(files.Size(path).value_or(0)) {}

void FileAnalytics::LevelComplete(int levelIndex) { Record(fmt::format("analytics levelComplete {}", levelIndex)); }

void FileAnalytics::LevelFail(int levelIndex) { Record(fmt::format("analytics levelFail {}", levelIndex)); }

void FileAnalytics::Transaction(std::string_view product, double amount, std::string_view currency) {
    Record(fmt::format("analytics transaction {} {:.2f} {}", product, amount, currency));
}

void FileAnalytics::Initialize() { Record("gameAnalytics initialize"); }

void FileAnalytics::NewProgressionEvent(Progression status, std::string_view level) {
    // Indexed by the value of `status`, so the order here has to match that of `Progression`.
    constexpr const char* statusNames[] = {"start", "complete", "fail"};
    Record(fmt::format("gameAnalytics progression {} {}", statusNames[static_cast<int>(status)], level));
}

void FileAnalytics::NewBusinessEvent(const BusinessEvent& event) {
    // The receipt and its signature prove a purchase, so they stay out of a log.
    Record(fmt::format("gameAnalytics business {} {} {} {} {}", event.currency, event.cents, event.itemType,
                       event.itemId, event.cartType));
}

void FileAnalytics::TrackEvent(const AttributionEvent& event) {
    // Without a currency only the token is written. With one, a revenue of 1.5 in EUR adds " 1.50
    // EUR" and the transaction id.
    const std::string revenue =
        event.currency.empty() ? "" : fmt::format(" {:.2f} {} {}", event.revenue, event.currency, event.transactionId);
    Record(fmt::format("attribution event {}{}", event.token, revenue));
}

void FileAnalytics::Record(std::string_view event) {
    const std::string line = fmt::format("{} {}\n", FormatDate(clock.Now(), "yyyy-MM-dd'T'HH:mm:ss"), event);
    FileResult result;
    // Checked before the write: at 262,100 bytes a line of 60 would make 262,160, over the 262,144
    // allowed, so the full file is moved away and the line starts a new one.
    if (bytesInFile + line.size() > mostBytes) {
        // If the rename fails the count stays as it was and this event is dropped, so the next one
        // tries the rename again.
        if (files.Exists(path)) result = files.Rename(path, path + ".old");
        if (result) bytesInFile = 0;
    }
    if (result) result = files.Append(path, line);
    if (!result) return log.Warning("An analytics event was dropped: " + result.error);
    bytesInFile += line.size();
}

}  // namespace brisk

#pragma once

#include <cstddef>
#include <string>

#include "platform/services/Analytics.h"

namespace brisk {

class Clock;
class Files;
class Log;

/// Stands in for all three statistics services: an event is a line of "analytics.log" in the data folder, and never
/// leaves the machine. A full file becomes "analytics.log.old" in place of the one before.
class FileAnalytics final : public Analytics, public GameAnalytics, public Attribution {
public:
    static constexpr std::size_t mostBytes = 256 * 1024;

    FileAnalytics(Files& files, Clock& clock, Log& log);

    void LevelComplete(int levelIndex) override;
    void LevelFail(int levelIndex) override;
    void Transaction(std::string_view product, double amount, std::string_view currency) override;
    void Initialize() override;
    void NewProgressionEvent(Progression status, std::string_view level) override;
    void NewBusinessEvent(const BusinessEvent& event) override;
    void TrackEvent(const AttributionEvent& event) override;

private:
    void Record(std::string_view event);

    Files& files;
    Clock& clock;
    Log& log;
    std::string path;
    std::size_t bytesInFile;
};

}  // namespace brisk

/*
 * Looks up the offers in a caller's list, finds which comes next, and writes the time left as
 * text; no state is kept between calls.
 */
#include "meta/rules/Offers.h"

#include <fmt/core.h>

#include <algorithm>

#include "state/SaveData.h"

namespace brisk {

std::string SpecialOffer::ProductSuffix() const { return fmt::format("offer_{:03}", dollarValue); }

bool AreOffersOpen(const SaveData& record) {
    return record.level >= 120 && record.roomStates[6] >= 1 && record.tutorialStep >= 16;
}

const SpecialOffer* FindOffer(std::span<const SpecialOffer> offers, std::string_view tag) {
    const auto found = std::ranges::find(offers, tag, &SpecialOffer::offerTag);
    return found == offers.end() ? nullptr : &*found;
}

int GetNextOffer(std::span<const SpecialOffer> offers, std::string_view tag) {
    const SpecialOffer* current = FindOffer(offers, tag);
    // An empty list also ends here, because nothing is found and back() is then never called.
    if (!current || current == &offers.back()) return 0;
    return static_cast<int>(current - offers.data()) + 1;
}

std::string GetTimeLeft(TimeSpan left) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(left).count();
    const auto minutes = seconds / 60;
    const auto hours = minutes / 60;
    // Whole days only, so 90000 seconds are 25 hours and give "1d". Under an hour the minutes are
    // below 60 and need no remainder.
    if (hours >= 24) return fmt::format("{}d", hours / 24);
    if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes % 60, seconds % 60);
    return fmt::format("{:02}:{:02}", minutes, seconds % 60);
}

}  // namespace brisk

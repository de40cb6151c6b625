#pragma once

#include <string>
#include <string_view>

namespace brisk {

/// The engine's own statistics.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LevelComplete(int levelIndex) = 0;
    virtual void LevelFail(int levelIndex) = 0;
    virtual void Transaction(std::string_view product, double amount, std::string_view currency) = 0;
};

enum class Progression { Start, Complete, Fail };

/// A store purchase, with the receipt that proves it.
struct BusinessEvent {
    std::string currency;
    int cents = 0;
    std::string itemType;
    std::string itemId;
    std::string cartType;
    std::string receipt;
    std::string signature;
};

/// The game-analytics service: how far players get and what they buy.
class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;

    virtual void Initialize() = 0;
    virtual void NewProgressionEvent(Progression status, std::string_view level) = 0;
    virtual void NewBusinessEvent(const BusinessEvent& event) = 0;
};

struct AttributionEvent {
    std::string token;  ///< a setting
    double revenue = 0;
    std::string currency = {};  ///< empty for an event without revenue
    std::string transactionId = {};
};

/// Tells which advertisement brought a player.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void TrackEvent(const AttributionEvent& event) = 0;
};

}  // namespace brisk

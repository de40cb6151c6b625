#pragma once

#include <string>
#include <string_view>

namespace brisk {

/// Hears the ad network. Every call comes from inside `Ads::Poll`.
class AdListener {
public:
    virtual void OnInitializationComplete() = 0;
    virtual void OnAdLoaded() = 0;
    virtual void OnAdFailedToLoad(std::string_view message) = 0;
    /// `data` is indented JSON, or empty when the network has none.
    virtual void OnImpression(std::string_view adUnitId, std::string_view data) = 0;
    virtual void OnAdClicked() = 0;
    virtual void OnUserRewarded(std::string_view type, int amount) = 0;
    virtual void OnAdClosed() = 0;
    /// Every show ends in one of these two.
    virtual void OnShowCompleted() = 0;
    virtual void OnShowFailed(std::string_view message) = 0;

protected:
    ~AdListener() = default;
};

struct AdShowOptions {
    std::string userId;      ///< for the network's server-side check
    std::string customData;  ///< likewise
    bool autoReload = true;  ///< load the next video when this one is over
};

/// A network of rewarded videos with one ad at a time. Requests return at once and are answered at a later `Poll`.
class Ads {
public:
    virtual ~Ads() = default;

    virtual void Initialize(std::string_view applicationKey) = 0;
    virtual void Load(std::string_view adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show(const AdShowOptions& options) = 0;
    virtual void SetPaused(bool paused) = 0;
    /// Hands over the events that have arrived. Call it once a frame.
    virtual void Poll(AdListener& listener) = 0;
};

}  // namespace brisk

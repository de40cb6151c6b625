#pragma once

#include <string>

// A real store and a real ad network bring screens of their own. The local stand-ins have none, so they also offer
// these interfaces, and the game draws their screens for them.

namespace brisk {

struct ProductListing;

class PretendCheckout {
public:
    /// The product that the player is to confirm or cancel, or none.
    virtual const ProductListing* ProductAtCheckout() const = 0;
    virtual std::string PriceText(const ProductListing& product) const = 0;
    virtual void Confirm() = 0;
    virtual void Cancel() = 0;

protected:
    ~PretendCheckout() = default;
};

class PretendVideo {
public:
    virtual bool IsPlaying() const = 0;
    virtual float SecondsLeft() const = 0;
    /// Plays on; the video ends by itself.
    virtual void Advance(float seconds) = 0;
    virtual void CloseEarly() = 0;

protected:
    ~PretendVideo() = default;
};

}  // namespace brisk

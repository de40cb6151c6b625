#pragma once

#include <string>
#include <string_view>

// What a level needs from the rest of the game. Each is looked for in the running scene, and a level plays on without
// any of them.

namespace brisk {

/// Tells a level's story before play begins.
class LevelDialog {
public:
    virtual ~LevelDialog() = default;

    /// Must end, at once or after the last line, by calling `Board::StartGameplay`.
    virtual void StartDialog(int level) = 0;
};

/// The castle's interface, camera and sounds, which rest while a level runs.
class CastleInterface {
public:
    virtual ~CastleInterface() = default;

    virtual void DisableMainUI() = 0;
};

/// The timed event, as far as a level shows it.
class LevelEvents {
public:
    virtual ~LevelEvents() = default;

    /// An event is running and its phase that rewards won levels is active.
    virtual bool IsWinEventRunning() const = 0;
    /// The picture of the item that a win earns meanwhile.
    virtual std::string WinEventPicture() const = 0;
};

/// The store. Products go by their suffix, such as "bundle_005". Purchases arrive at `GameplayIAPControler`.
class LevelStore {
public:
    virtual ~LevelStore() = default;

    /// The catalogue has arrived, with the real prices.
    virtual bool IsIAPConnectionOn() const = 0;
    virtual std::string PriceTextOf(std::string_view suffix) const = 0;
    virtual void BuyInLevel(std::string_view suffix) = 0;
};

/// The rewarded video for more moves. Its end is reported to `EndGameControler::LoseWatchVideoComplete`.
class LevelVideos {
public:
    virtual ~LevelVideos() = default;

    virtual bool IsAdLoaded() const = 0;
    virtual void ShowMoreTurnsAd() = 0;
};

}  // namespace brisk

#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Harness.h"

namespace brisk {

/// A game being shown round: the harness, with short words for getting from one screen to the next.
class Tour : public Harness {
public:
    using Onlooker = std::function<void(Tour&, const std::string& sight)>;

    Tour(HarnessOptions options, Onlooker onlooker) : Harness(std::move(options)), onlooker(std::move(onlooker)) {}

    /// The screen, as it is now, is the sight of that name.
    void Show(const std::string& sight) { onlooker(*this, sight); }
    /// Taps each button as soon as it can be reached, and lets what it opens or closes come to rest.
    void Use(std::initializer_list<std::string_view> buttons);
    void Rest() { Wait(0.8); }
    /// Waits until the button can be reached and its panel is at rest. Throws `DriveError` when it never can.
    void Await(std::string_view button);
    /// Drags the list of that name up by about a screen, that many times.
    void Scroll(std::string_view list, int screens);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    /// Sets the record up as that of a player past the tutorial and its first rooms, about to play that level.
    void BeSeasoned(int shownLevel);
    /// As such a player, enters the castle and closes what opens over it by itself.
    void Arrive(int shownLevel = 12);
    /// Wherever the player is, the disk refuses a write and then takes one again: shows the notice of each.
    void ShowSavingNotices(double settleSeconds);

private:
    Onlooker onlooker;
    std::ptrdiff_t errorsTaken = 0;
};

/// A new game, played to a few sights that lie on one road.
struct Visit {
    std::string_view name;
    void (*play)(Tour&);
    std::string_view settings = {};  ///< JSON that overrides the shipped settings
};

/// Between them they show every screen, panel, popup and banner.
std::vector<Visit> AllVisits();
std::span<const Visit> StartVisits();
std::span<const Visit> CastleVisits();
std::span<const Visit> StoryVisits();
std::span<const Visit> LevelVisits();
/// Pictures for a designer: the whole island, and every item. They are not part of the tests' tour.
std::span<const Visit> OverviewVisits();

/// Throws `DriveError` when a sight cannot be reached.
void Pay(const Visit& visit, HarnessOptions options, Tour::Onlooker onlooker);

}  // namespace brisk

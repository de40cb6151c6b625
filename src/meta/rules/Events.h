#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/services/DateTime.h"

namespace brisk {

struct SaveData;

enum class EventPhase { merge, winLevels, hatch };
constexpr std::array eventPhases{EventPhase::merge, EventPhase::winLevels, EventPhase::hatch};

/// Something for each of an event's phases.
template <class T>
struct PerPhase {
    std::array<T, eventPhases.size()> values{};

    T& operator[](EventPhase phase) { return values[static_cast<std::size_t>(phase)]; }
    const T& operator[](EventPhase phase) const { return values[static_cast<std::size_t>(phase)]; }
    friend bool operator==(const PerPhase&, const PerPhase&) = default;
};

/// The record keeps these numbers.
enum class PhaseState { over = 0, running = 1, upcoming = 2 };

/// Local times with the month's English name, which reads the same under every system language.
struct PhaseDates {
    std::string start;
    std::string end;
};

/// A row of assets/economy/events.json. The record remembers an event by its place there, so only ever append.
struct EventData {
    std::string eventID;
    std::string eventName;  ///< term
    std::string eventEggTag;
    std::string eventShellTag;
    std::string eventCreatureTag;
    bool giveExtraCreature = false;
    int discountPercent = 0;
    PerPhase<PhaseDates> dates;
};

/// Which event is on, and where each of its phases stands.
struct EventStatus {
    static constexpr int noEvent = -1;

    int currentEventID = noEvent;
    PerPhase<PhaseState> states;

    static EventStatus SavedIn(const SaveData& record);
    void SaveIn(SaveData& record) const;

    bool HasEvent() const { return currentEventID != noEvent; }
    bool IsRunning(EventPhase phase) const { return HasEvent() && states[phase] == PhaseState::running; }
    friend bool operator==(const EventStatus&, const EventStatus&) = default;
};

bool AreEventsOpen(const SaveData& record);

/// The first event with a running phase is the current one.
EventStatus FindEventNow(std::span<const EventData> events, DateTime now, const Culture& culture);

/// Whether a phase must be cleaned up after: it has stopped running, or its whole event has gone.
bool HasPhaseEnded(const EventStatus& before, const EventStatus& now, EventPhase phase);
/// Whether there is a running phase that the player has not been shown yet.
bool HasPhaseBegun(const EventStatus& before, const EventStatus& now);

}  // namespace brisk

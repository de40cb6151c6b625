/*
 * Works out which timed event is on, compares that with what the record last held, and converts
 * between the two forms. FindEventNow gives the present status, and the two comparison functions
 * take an earlier status along with it to tell which phases have ended or begun. They only
 * compare, so the earlier status has to be read before SaveIn overwrites it.
 */
#include "meta/rules/Events.h"

#include <algorithm>

#include "state/SaveData.h"

namespace brisk {
namespace {

// Lists the record's fields in the order of EventPhase, so that loading and saving can share one
// loop over the phases.
constexpr PerPhase<int SaveData::*> savedStates{
    {&SaveData::mergeEventState, &SaveData::winEventState, &SaveData::hatchEventState}};

PhaseState StateAt(const PhaseDates& dates, DateTime now, const Culture& culture) {
    const DateTime start = ParseDate(dates.start, culture).value_or(DateTime{});
    const DateTime end = ParseDate(dates.end, culture).value_or(DateTime{});
    if (start < now && now < end) return PhaseState::running;
    return start > now ? PhaseState::upcoming : PhaseState::over;
}

}  // namespace

EventStatus EventStatus::SavedIn(const SaveData& record) {
    EventStatus status;
    // Any saved number below -1 is read as no event.
    status.currentEventID = std::max(record.currentEventID, noEvent);
    for (EventPhase phase : eventPhases) status.states[phase] = static_cast<PhaseState>(record.*savedStates[phase]);
    return status;
}

void EventStatus::SaveIn(SaveData& record) const {
    record.currentEventID = currentEventID;
    for (EventPhase phase : eventPhases) record.*savedStates[phase] = static_cast<int>(states[phase]);
}

bool AreEventsOpen(const SaveData& record) {
    // All three must hold: level 120 is still too low, and 121 is enough.
    return record.roomStates[6] >= 0 && record.level > 120 && record.tutorialStep >= 16;
}

EventStatus FindEventNow(std::span<const EventData> events, DateTime now, const Culture& culture) {
    EventStatus status;
    for (std::size_t index = 0; index < events.size() && !status.HasEvent(); ++index) {
        // The loop runs through all phases even after finding a running one, so the current
        // event's states are complete. If no event is on, the states left over belong to the last
        // one examined, which is why IsRunning also asks HasEvent.
        for (EventPhase phase : eventPhases) {
            status.states[phase] = StateAt(events[index].dates[phase], now, culture);
            if (status.states[phase] == PhaseState::running) status.currentEventID = static_cast<int>(index);
        }
    }
    return status;
}

bool HasPhaseEnded(const EventStatus& before, const EventStatus& now, EventPhase phase) {
    // When the event changes, every phase of the old one counts as ended, even one that was not
    // running.
    if (before.HasEvent() && before.currentEventID != now.currentEventID) return true;
    return before.states[phase] == PhaseState::running && now.states[phase] != PhaseState::running;
}

bool HasPhaseBegun(const EventStatus& before, const EventStatus& now) {
    return std::ranges::any_of(eventPhases, [&](EventPhase phase) {
        // A merge phase running in both the old and the new event still counts as begun, because
        // the event differs.
        const bool wasShown = before.currentEventID == now.currentEventID && before.IsRunning(phase);
        return now.IsRunning(phase) && !wasShown;
    });
}

}  // namespace brisk

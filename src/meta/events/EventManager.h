#pragma once

#include <optional>
#include <string>
#include <vector>

#include "castle/CastleHosts.h"
#include "level/LevelHost.h"
#include "meta/EconomyManager.h"
#include "meta/rules/Events.h"
#include "meta/views/EventViews.h"

namespace brisk {

class EventPanelManager;

/// Decides which timed event is on, announces its phases, and trades the items left from ended phases for coins.
/// It looks at the calendar when it first runs, when the game regains focus and after a level; never on a timer.
class EventManager final : public EconomyManager, public CastleEvents, public LevelEvents {
public:
    EventManager(EventViews views, std::vector<EventData> events);

    void UpdateEvents();
    /// The current event while that phase of it runs; otherwise none.
    const EventData* Running(EventPhase phase) const;

    std::optional<RunningEvent> CurrentEvent() const override;
    bool IsWinEventRunning() const override { return status.IsRunning(EventPhase::winLevels); }
    std::string WinEventPicture() const override;

    const std::vector<EventData> eventsList;
    EventStatus status;

private:
    void OnCreate() override;
    void OnFirstRun() override { UpdateEvents(); }
    void OnFocus(bool focused) override;
    Routine Update();
    void ResolveEventConflicts();
    int CleanUpEvent(EventPhase phase);
    Routine TellPlayer();
    void UpdateEventUI();
    void ShowEventPanel();
    void OpenEventPanel();
    void ButtonOKCompensationPopup();

    EventViews views;
    Ref<EventPanelManager> eventPanel;
    RoutineHandle updatingEvents, telling;
    int goldCompensation = 0;  ///< in the record already, but not yet shown to the player
};

}  // namespace brisk

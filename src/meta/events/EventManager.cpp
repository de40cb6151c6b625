/*
 * Keeps the running event in step with the calendar and settles what an ended phase leaves behind.
 * UpdateEvents starts a routine that waits for the castle, works out the new status, compares it
 * with the one in the record and then refreshes the side button. Items of ended phases become
 * coins in the record, while goldCompensation remembers the sum until the player has confirmed the
 * popup. The status indexes eventsList, so each lookup first checks that an event is there.
 */
#include "meta/events/EventManager.h"

#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"
#include "meta/events/EventPanelManager.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "state/GameData.h"

namespace brisk {
namespace {

// Indexed by phase, so the order must stay merge, win, hatch.
constexpr PerPhase<const char*> cleanUpLines{
    {"Cleaning up after Merge event...", "Cleaning up after Win event...", "Cleaning up after Hatch event..."}};

}  // namespace

EventManager::EventManager(EventViews views, std::vector<EventData> events)
    : eventsList(std::move(events)), views(std::move(views)) {}

void EventManager::OnCreate() {
    eventPanel = object().Add<EventPanelManager>(views.panel);
    views.eventButton.button->OnClick(this, &EventManager::OpenEventPanel);
    views.eventOverPopup.ok.button->OnClick(this, &EventManager::ButtonOKCompensationPopup);
}

void EventManager::OnFocus(bool focused) {
    if (focused) UpdateEvents();
}

const EventData* EventManager::Running(EventPhase phase) const {
    return status.IsRunning(phase) ? &eventsList[status.currentEventID] : nullptr;
}

std::optional<RunningEvent> EventManager::CurrentEvent() const {
    if (!status.HasEvent()) return std::nullopt;
    const EventData& event = eventsList[status.currentEventID];
    return RunningEvent{.isMergePhase = status.IsRunning(EventPhase::merge),
                        .isHatchPhase = status.IsRunning(EventPhase::hatch),
                        .giveExtraCreature = event.giveExtraCreature,
                        .eventShellTag = event.eventShellTag,
                        .eventEggTag = event.eventEggTag};
}

std::string EventManager::WinEventPicture() const {
    return board().ChoseMoveableImageByTag(board().families.eventWinTags.front());
}

void EventManager::UpdateEvents() {
    // A request made while the routine runs is dropped. The routine's closing wait of 1.1 seconds
    // counts as running, so quick changes of focus lead to one update.
    if (!updatingEvents.IsRunning()) updatingEvents = StartRoutine(Update());
}

Routine EventManager::Update() {
    // Ended phases take items off the board, which must be built and awake for that.
    while (!IsCastleShown()) co_await NextFrame();

    const Clock& clock = services().clock;
    // While events are closed to this player the status is a default one, whatever the calendar
    // says.
    status = AreEventsOpen(record()) ? FindEventNow(eventsList, clock.Now(), clock.DeviceCulture()) : EventStatus{};
    ResolveEventConflicts();
    UpdateEventUI();
    co_await Seconds(1.1);
}

void EventManager::ResolveEventConflicts() {
    const EventStatus saved = EventStatus::SavedIn(record());
    // No phase has changed, so there is nothing to clean up or announce, but the game is saved all
    // the same.
    if (saved == status) return gameData().SaveData();

    // The coins go into the same write as the items' removal, so quitting at the popup costs the player nothing.
    int gold = 0;
    gameData().SaveTogether([&] {
        for (EventPhase phase : eventPhases) {
            // Several phases may have ended since the last look: 40 coins from merge items and 25
            // from win items add 65 to the record.
            if (HasPhaseEnded(saved, status, phase)) gold += CleanUpEvent(phase);
        }
        record().coins += gold;
        status.SaveIn(record());
    });

    // Added to, not overwritten, since an earlier sum may still be waiting for its popup. A
    // telling routine that is still waiting reads the total afterwards, so it needs no second one.
    goldCompensation += gold;
    if ((gold > 0 || HasPhaseBegun(saved, status)) && !telling.IsRunning()) telling = StartRoutine(TellPlayer());
}

int EventManager::CleanUpEvent(EventPhase phase) {
    log().Info(cleanUpLines[phase]);
    eventPanel->Close();
    // The hatch phase has no items to trade in, so it brings no coins.
    if (phase == EventPhase::hatch) return 0;

    const auto& families = board().families;
    int gold = 0;
    for (const std::string& tag : phase == EventPhase::merge ? families.eventMergeTags : families.eventWinTags) {
        gold += board().CleanUpEventMoveables(tag);
    }
    return gold;
}

Routine EventManager::TellPlayer() {
    while (!IsScreenFree()) co_await Seconds(0.1);
    // Read only after the wait, so that coins added meanwhile are included. Without coins the news
    // is a phase that has begun, and the event panel tells it.
    if (goldCompensation > 0) {
        views.eventOverPopup.goldCompensationText->SetNumber(goldCompensation);
        OpenPopup(*views.eventOverPopup.popup.root);
    } else {
        ShowEventPanel();
    }
}

void EventManager::ButtonOKCompensationPopup() {
    PlayButtonSound();
    ClosePopup(*views.eventOverPopup.popup.root);
    ShowEventPanel();
    controller().UpdateCoinsNumber();
    // The coins are in the record already. The exchange sets the sum to zero as it is read, so the
    // next popup does not count them again.
    controller().ShowMultipleRewards(Bundle(std::exchange(goldCompensation, 0), 0, 0, 0, 0));
}

void EventManager::UpdateEventUI() {
    const SideButton& button = views.eventButton;
    button.root->SetActive(status.HasEvent());
    if (!status.HasEvent()) return eventPanel->Close();

    const EventData& event = eventsList[status.currentEventID];
    button.image->SetPicture(board().ChoseMoveableImageByTag(event.eventEggTag));
    button.text->SetText(Tr(event.eventName));
}

void EventManager::ShowEventPanel() {
    // Does nothing without an event, as when the compensation popup is confirmed after the last
    // phase.
    if (status.HasEvent()) eventPanel->Open(eventsList[status.currentEventID], status);
}

void EventManager::OpenEventPanel() {
    PlayButtonSound();
    ShowEventPanel();
}

}  // namespace brisk

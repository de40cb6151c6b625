#pragma once

#include <string>

#include "meta/EconomyManager.h"
#include "meta/views/EventViews.h"

namespace brisk {

/// The event's panel, with a tab for each phase.
class EventPanelManager final : public EconomyManager {
public:
    explicit EventPanelManager(EventPanelView view) : view(std::move(view)) {}

    /// Opens on the first phase that is running.
    void Open(const EventData& event, const EventStatus& status);
    void Close() { ClosePopup(*view.popup.root); }

private:
    void OnCreate() override;
    void UpdateUI(const EventData& event, const EventStatus& status);
    std::string PhaseText(const PhaseDates& dates, PhaseState state) const;
    void ShowChains(const EventData& event);
    void OpenTab(EventPhase phase);
    void ButtonTab(EventPhase phase);
    void ButtonClosePanel();

    EventPanelView view;
};

}  // namespace brisk

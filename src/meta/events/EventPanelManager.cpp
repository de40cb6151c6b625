/*
 * Shows the details of one event in a popup with a tab and a page for each phase. Open fills in
 * the pages from the event and its status, selects the tab that matters now and only then shows
 * the popup. The panel keeps neither the event nor the status, so its texts stay as they were
 * until Open is called again.
 */
#include "meta/events/EventPanelManager.h"

#include "castle/BoardCastle.h"
#include "meta/rules/ShopPrices.h"
#include "meta/views/DateLabel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "platform/services/Log.h"

namespace brisk {
namespace {

// Passed to SplitLines for both sentences of the hatch description, so that they break at the same
// length.
constexpr int descriptionLineLength = 30;

}  // namespace

void EventPanelManager::OnCreate() {
    view.popup.close->OnClick(this, &EventPanelManager::ButtonClosePanel);
    for (EventPhase phase : eventPhases) {
        // The phase's number is also the button's index, so the tabs must stand in the order of
        // the enum. The phase is bound here and comes back as ButtonTab's argument.
        view.tabs.buttons[static_cast<int>(phase)].button->OnClick(this, &EventPanelManager::ButtonTab, phase);
    }
}

void EventPanelManager::Open(const EventData& event, const EventStatus& status) {
    UpdateUI(event, status);
    // The earliest running phase wins. Hatch is also the fallback when no phase is running.
    OpenTab(status.IsRunning(EventPhase::merge)       ? EventPhase::merge
            : status.IsRunning(EventPhase::winLevels) ? EventPhase::winLevels
                                                      : EventPhase::hatch);
    OpenPopup(*view.popup.root);
}

void EventPanelManager::UpdateUI(const EventData& event, const EventStatus& status) {
    log().Info("Update panel UI");
    view.popup.title->SetText(Tr(event.eventName));
    for (EventPhase phase : eventPhases) {
        view.pages[phase].timeText->SetText(PhaseText(event.dates[phase], status.states[phase]));
    }

    for (const auto& image : view.eventEggImages) image->SetPicture(board().ChoseMoveableImageByTag(event.eventEggTag));
    view.eventCreatureImage->SetPicture(board().ChoseCreatureImageByTag(event.eventCreatureTag));
    view.basketImage->SetPicture(board().ChoseMoveableImageByTag(itemTag::secondBasket));
    ShowChains(event);

    // Split apart: two sentences that shared a line would stand in the wrong order in a right-to-left language.
    const Localization& texts = engine().localization();
    std::string description = texts.SplitLines(Tr("event_hatch_descr1"), descriptionLineLength);
    if (event.giveExtraCreature) {
        description += texts.IsRightToLeft() ? "\n" : " ";
        description += texts.SplitLines(Tr("event_hatch_descr2"), descriptionLineLength);
    }
    view.pages[EventPhase::hatch].description->SetText(description);
    view.extraCreaturePanel->SetActive(event.giveExtraCreature);
    // Set even when the event gives no extra creature, since the panel around it is then hidden.
    // The picture is that of the tag that follows the egg's.
    view.extraCreatureImage->SetPicture(board().ChoseCreatureImageByTag(board().GetNextTag(event.eventEggTag)));
    view.eggDiscountText->SetText(DiscountText(event.discountPercent));
    view.basketDiscountText->SetText(DiscountText(event.discountPercent));
}

// Names the date that comes next: the end for a running phase, the start for one still to come. A
// finished phase gets no date.
std::string EventPanelManager::PhaseText(const PhaseDates& dates, PhaseState state) const {
    if (state == PhaseState::over) return Tr("event_complete");
    const bool isRunning = state == PhaseState::running;
    return DateLabel(engine().localization(), isRunning ? "event_end" : "event_start",
                     isRunning ? dates.end : dates.start);
}

void EventPanelManager::ShowChains(const EventData& event) {
    // The chain is taken by value because it is changed: the prize is added at the end and each
    // tag is replaced by its picture. Three tags and a prize become four pictures, and the board's
    // own lists stay untouched.
    const auto show = [this](EventPhase phase, std::vector<std::string> chain, const std::string& prize) {
        chain.push_back(prize);
        for (std::string& link : chain) link = board().ChoseMoveableImageByTag(link);
        ShowChain(*view.pages[phase].stage, chain);
    };
    show(EventPhase::merge, board().families.eventMergeTags, event.eventShellTag);
    show(EventPhase::winLevels, board().families.eventWinTags, event.eventEggTag);
}

// Leaves exactly one page active. It plays no sound, so Open can use it too; the sound belongs to
// ButtonTab.
void EventPanelManager::OpenTab(EventPhase phase) {
    view.tabs.Select(static_cast<int>(phase));
    for (EventPhase other : eventPhases) view.pages[other].root->SetActive(other == phase);
}

void EventPanelManager::ButtonTab(EventPhase phase) {
    PlayButtonSound();
    OpenTab(phase);
}

void EventPanelManager::ButtonClosePanel() {
    PlayButtonSound();
    Close();
}

}  // namespace brisk

/*
 * Asks the player for a review, arranges reminder notifications and opens the terms and social
 * pages. The two prompt routines first wait in UntilScreenIsFree, so they start when no panel or
 * popup is open and the castle is not being left. Consent lives in the record and is saved as soon
 * as it is given. Page addresses come from the settings, and a missing one leads to a popup or a
 * floating text instead.
 */
#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "meta/GameStartManager.h"
#include "meta/panels/PopupCancel.h"
#include "meta/quests/QuestManager.h"
#include "meta/rules/Countdown.h"
#include "meta/views/Pieces.h"
#include "platform/services/Log.h"
#include "platform/services/Review.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/services/Web.h"
#include "state/GameData.h"

namespace brisk {

void GameStartManager::BindPrompts() {
    AddPopupCancel(ratePopup);
    ratePopup.accept->OnClick(this, &GameStartManager::ButtonRatePrompt);
    AddPopupCancel(notificationsPopup);
    notificationsPopup.accept->OnClick(this, &GameStartManager::ButtonNotificationsPrompt);
    termsPopup.accept->OnClick(&AddPopupCancel(termsPopup, PopupCancel::Over::popup), &PopupCancel::ButtonCancel);
}

// An empty address opens nothing. The result says whether the setting held a web address, which
// callers use to choose their fallback.
bool GameStartManager::OpenPage(std::string_view addressSetting) {
    const std::string address = services().settings.Get(addressSetting);
    if (!address.empty()) services().web.OpenPage(address);
    return IsWebAddress(address);
}

void GameStartManager::OpenTermsButton() {
    PlayButtonSound();
    // Shown with ShowOnTop, not ShowPopup, which is the one that sets isUIOpen; the popup is bound
    // with Over::popup to match.
    if (!OpenPage("termsUrl")) ShowOnTop(termsPopup);
}

void GameStartManager::ShowSocialPage(std::string_view addressSetting) {
    if (!OpenPage(addressSetting)) ShowFloatingTerm("floating_no_page");
}

// The visit counts also where there is no page, or the quest could never be finished.
Routine GameStartManager::VisitSocialPage(QuestType page) {
    ShowSocialPage(page == QuestType::Facebook ? "facebookUrl" : "instagramUrl");
    co_await Seconds(2);
    questManager->IncrementCampaignQuest(page);
}

// The opening half second lets a popup that is due at the same moment appear first. After that the
// flags are polled once a frame, for as long as it takes.
Routine GameStartManager::UntilScreenIsFree() {
    co_await Seconds(0.5);
    while (isUIOpen || isLeaving) co_await NextFrame();
}

void GameStartManager::RateMe() { StartRoutine(RateMeCo()); }

Routine GameStartManager::RateMeCo() {
    co_await UntilScreenIsFree();
    // Tested after the wait, so consent given in the meantime still stops the prompt.
    if (record().rateConcent != SaveData::consentGiven) ShowPopup(ratePopup);
}

void GameStartManager::ButtonRatePrompt() {
    // Saved before the review request starts, so a failed request does not bring the prompt back.
    record().rateConcent = SaveData::consentGiven;
    gameData->SaveData();
    StartRoutine(RequestReviewsGoogle());
    HidePopup(ratePopup);
}

// The launch needs a finished, successful request, so the two steps run one after the other. A
// failed request ends quietly, and the result of the launch is not read.
Routine GameStartManager::RequestReviewsGoogle() {
    const auto request = services().review.RequestReviewFlow();
    while (!request->isDone) co_await NextFrame();
    if (!request->succeeded) co_return;
    const auto flow = services().review.LaunchReviewFlow();
    while (!flow->isDone) co_await NextFrame();
}

void GameStartManager::ShowNotificationPrompt() {
    // Until consent is given, the field holds the number of the room to wait for: with 7, the
    // prompt starts once roomStates[7] is 1. A negative value becomes a huge unsigned number,
    // which the size test on the next line rejects before the index is used.
    const auto room = static_cast<std::size_t>(record().notificationsConcent);
    const bool isRoomOpen = room < record().roomStates.size() && record().roomStates[room] == 1;
    if (isRoomOpen && record().tutorialStep != 13) StartRoutine(ShowNotificationPromptCo());
}

Routine GameStartManager::ShowNotificationPromptCo() {
    co_await UntilScreenIsFree();
    record().notificationsConcent = SaveData::consentGiven;
    gameData->SaveData();
    NotificationPermissionGranted();
}

void GameStartManager::NotificationPermissionGranted() {
    log().Info("Authorization granted");
    gameData->SetNotification(Reminder::gold, secondsPerDay);
    // The sleeping time is in minutes and the reminder takes seconds, hence the factor of 60.
    gameData->SetNotification(Reminder::sleep, boardCastle->creatureHouse->MaxSleepingTime() * 60);
    gameData->SetNotification(Reminder::come_back1, 2 * secondsPerDay);
    gameData->SetNotification(Reminder::come_back2, 5 * secondsPerDay);
}

void GameStartManager::ButtonNotificationsPrompt() {
    record().notificationsConcent = SaveData::consentGiven;
    gameData->SaveData();
    HidePopup(notificationsPopup);
}

}  // namespace brisk

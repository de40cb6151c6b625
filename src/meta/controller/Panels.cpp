/*
 * Opens and closes the castle screen's panels and popups and routes the main buttons to the
 * managers behind them. One panel at most is held in panelCurrentlyOpen, while popups lie above it
 * and are not tracked one by one. Both share isUIOpen, which other code reads to learn whether the
 * screen is taken, so showing and hiding should go through the methods here to keep it right.
 * Several buttons first ask a rule about the tutorial step and answer with a floating "LOCKED" if
 * it refuses.
 */
#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"
#include "meta/bonus/BonusesManager.h"
#include "meta/collection/CollectionManager.h"
#include "meta/creatures/CreaturePanelManager.h"
#include "meta/panels/PopupCancel.h"
#include "meta/quests/QuestManager.h"
#include "meta/rules/Gates.h"
#include "meta/shop/ShopManager.h"
#include "meta/views/Pieces.h"
#include "state/GameData.h"

namespace brisk {

void GameStartManager::BindPanels() {
    const auto bind = [this](const Ref<Object>& button, auto handler) {
        button->Get<Button>()->OnClick(this, handler);
    };
    bind(hud.startButton, &GameStartManager::PlayGame);
    bind(hud.creaturesButton, &GameStartManager::OpenCreaturesPanel);
    bind(hud.questsButton, &GameStartManager::OpenQuestsPopup);
    bind(hud.collectionButton, &GameStartManager::OpenCollectionPanelNewItem);
    bind(hud.helpButton, &GameStartManager::ButtonShowHint);
    bind(hud.helpPanelButton, &GameStartManager::ButtonHelpPanel);
    bind(hud.backButton, &GameStartManager::BackButton);
    hud.itemShopButton->Get<Button>()->OnClick(shopManager.Get(), &ShopManager::OpenCreaturesTab);
    hud.lives.button->OnClick(this, &GameStartManager::LivesButton);
    hud.coins.button->OnClick(this, &GameStartManager::CoinsButton);
    hud.gems.button->OnClick(this, &GameStartManager::CoinsButton);

    // AddPopupCancel returns the handler it attaches, so the accept button closes the popup in the
    // same way as cancelling does. The internet popup is bound with Over::popup because it can lie
    // above another popup.
    crystalPopup.accept->OnClick(&AddPopupCancel(crystalPopup), &PopupCancel::ButtonCancel);
    internetPopup.accept->OnClick(&AddPopupCancel(internetPopup, PopupCancel::Over::popup), &PopupCancel::ButtonCancel);
}

// Replaces whatever panel is open. Showing the panel that is already open does not hide it first.
// The back button takes the place of the settings button until ClosePanel swaps them again.
void GameStartManager::ShowPanel(Object& panel) {
    if (panelCurrentlyOpen && panelCurrentlyOpen != &panel) panelCurrentlyOpen->Hide();
    isUIOpen = true;
    panelCurrentlyOpen = panel;
    panel.Show();
    hud.backButton->Show();
    hud.settingsButton->Hide();
}

void GameStartManager::ClosePanel() {
    // With no panel open this must change nothing: a popup may be showing, and clearing isUIOpen
    // would declare the screen free beneath it.
    if (!panelCurrentlyOpen) return;
    isUIOpen = false;
    panelCurrentlyOpen->Hide();
    panelCurrentlyOpen = nullptr;
    hud.backButton->Hide();
    hud.settingsButton->Show();
}

void GameStartManager::BackButton() {
    PlayButtonSound();
    ClosePanel();
}

void GameStartManager::ShowPopup(const kit::Popup& popup) {
    ShowOnTop(popup);
    isUIOpen = true;
}

void GameStartManager::HidePopup(const kit::Popup& popup) {
    // Makes it harmless to hide a popup that is not showing. Without this return, such a call
    // would recompute isUIOpen and could clear it while a different popup is still up.
    if (!popup.root->IsActiveSelf()) return;
    popup.root->Hide();
    // A panel may still lie under the popup, and then the screen stays taken.
    isUIOpen = panelCurrentlyOpen != nullptr;
}

// Does the bookkeeping after a popup is gone; the caller hides the popup itself. For the next half
// second popupClosedJustNow is true, which OpenCrystalPopup checks, so a press right after closing
// does not open that popup.
void GameStartManager::ClosePopup() {
    isUIOpen = panelCurrentlyOpen != nullptr;
    popupClosedJustNow = true;
    StartRoutine(ClosePopupDelay());
}

Routine GameStartManager::ClosePopupDelay() {
    co_await Seconds(0.5);
    popupClosedJustNow = false;
}

void GameStartManager::OpenTreasury() {
    PlayButtonSound();
    UpdateTreasury();
    treasuryPanel.sunraySmall->Hide();
    ShowPanel(*treasuryPanel.root);
}

void GameStartManager::OpenCreaturesPanel() {
    PlayButtonSound();
    if (!IsCreaturesPanelOpen(record().tutorialStep)) return ShowFloatingTerm("LOCKED");
    creaturePanelManager->OpenCreaturePanel();
}

void GameStartManager::CoinsButton() {
    if (!IsBankOpen(record().tutorialStep)) return ShowFloatingTerm("LOCKED");
    questManager->ButtonCloseQuestsPanel();
    shopManager->OpenBankTab();
}

// Used when a purchase lacks gems. It goes straight to the bank tab without the tutorial check
// that CoinsButton makes, and hides the popup first so that isUIOpen no longer counts it.
void GameStartManager::SendToBank(const kit::Popup& from) {
    HidePopup(from);
    shopManager->OpenBankTab();
}

void GameStartManager::OpenQuestsPopup() {
    PlayButtonSound();
    if (!IsQuestsPopupOpen(record().tutorialStep)) return ShowFloatingTerm("LOCKED");
    // The campaign tab opens only when its badge alone is lit. With both badges lit, or neither,
    // the daily tab opens.
    if (questManager->campaignBadge->IsActiveSelf() && !questManager->dailyBadge->IsActiveSelf()) {
        questManager->OpenCampaignTab();
    } else {
        questManager->OpenDailyTab();
    }
}

// Takes the player from a quest to the place where it can be done. The quests panel closes first
// so that it does not cover the destination. Quest types without a case of their own get the
// castle's text instead.
void GameStartManager::GoQuest(QuestType type) {
    PlayButtonSound();
    questManager->ButtonCloseQuestsPanel();
    switch (type) {
        case QuestType::LevelDaily:
        case QuestType::Level: PlayGame(); break;
        case QuestType::TreasuryDaily: OpenTreasury(); break;
        case QuestType::BuyItemDaily: shopManager->OpenItemsTab(); break;
        case QuestType::BuyEggDaily: shopManager->OpenCreaturesTab(); break;
        case QuestType::SleepDaily: OpenCreaturesPanel(); break;
        case QuestType::Facebook:
        case QuestType::Instagram: StartRoutine(VisitSocialPage(type)); break;
        default: boardCastle->ShowPlayMoreText(); break;
    }
}

void GameStartManager::OpenCrystalPopup() {
    // Every condition must be clear: no active crystal, room 4 open, no cut-scene cooldown, no
    // other panel or popup, and none closed within the last half second. A refused press makes no
    // sound.
    if (boardCastle->FindActiveCrystal() || record().roomStates[4] <= 0 || cinematicManager->IsCutsceneCooldown() ||
        isUIOpen || popupClosedJustNow) {
        return;
    }
    PlayButtonSound();
    ShowPopup(crystalPopup);
}

// At 9 of 10 points the bar moves; at 10 of 10 the popup closes. HidePopup ignores the call if it
// was not showing.
void GameStartManager::UpdateCrystalPopupBar(int points, int required) {
    if (points < required) {
        crystalPopup.progress.Set(points, required);
    } else {
        HidePopup(crystalPopup);
    }
}

void GameStartManager::OpenCollectionPanel(std::string tag) {
    PlayButtonSound();
    collectionManager->OpenCollectionPanel(std::move(tag));
}

void GameStartManager::OpenCollectionPanelNewItem() {
    // front() on an empty list is undefined behaviour, so with no new item the button does
    // nothing.
    if (!collectionManager->newCollectionItem.empty())
        OpenCollectionPanel(collectionManager->newCollectionItem.front());
}

void GameStartManager::OpenBonusesMenu() { bonusesManager->OpenBonusesMenu(); }

void GameStartManager::UpdateCreatureButtonBadge() { creaturePanelManager->UpdateListOfItems(); }

void GameStartManager::ButtonShowHint() {
    PlayButtonSound();
    if (!IsHintOpen(record().tutorialStep, record().roomStates[5])) return ShowFloatingTerm("LOCKED");
    tutorialManager->ButtonShowHint();
}

void GameStartManager::ButtonHelpPanel() {
    PlayButtonSound();
    tutorialManager->ButtonOpenHintPanel();
}

}  // namespace brisk

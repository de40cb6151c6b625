/*
 * Prepares the start of a level: it shows the keys towards the next door, lets the player pick or
 * buy power-ups, and then spends a life. Open stores the level and fills the panel from the saved
 * record through LoadData. Toggles change nothing but the panel's own isUsed flags until Play,
 * which takes the stock and leaves the choices in the preferences for the level to read.
 * GameStartManager supplies the sounds, the bank and the closing animation.
 */
#include "meta/panels/ConfirmPanel.h"

#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"
#include "meta/panels/PopupCancel.h"
#include "meta/rules/Countdown.h"
#include "meta/rules/Gates.h"
#include "meta/views/Pieces.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "state/GameData.h"

namespace brisk {

// Ties one power-up's offer to its stock, given as a pointer to a SaveData member, so that one set
// of methods serves all the kinds.
struct ConfirmPanel::PowerUpKind {
    PowerUpOffer offer;
    int SaveData::*stock;
    std::string_view preference;  ///< tells the level to place it
};

namespace {

// Compared with the saved level: at 106 the power-ups are still locked, at 107 they are open.
constexpr int firstLevelWithPowerUps = 107;
constexpr Color chosenColor{0, 1, 0, 0.8f};

}  // namespace

ConfirmPanel::ConfirmPanel(GameStartManager& controller)
    : view(AddConfirmView(*controller.hud.popups)), gameStartManager(controller) {
    // Static because each PowerUp keeps a pointer to its entry for as long as the panel lives.
    static const PowerUpKind kinds[] = {
        {{"PowerUpRow", RewardKind::powerUpRow, "prelevel_row_descr", 3, 100}, &SaveData::powerUpRow, "RowPowerUp"},
        {{"PowerUpArea", RewardKind::powerUpArea, "prelevel_area_descr", 3, 150},
         &SaveData::powerUpArea,
         "BombPowerUp"},
        {{"PowerUpColumn", RewardKind::powerUpColumn, "prelevel_column_descr", 3, 100},
         &SaveData::powerUpColumn,
         "ColumnPowerUp"},
    };
    int place = -1;
    // The three slots get the places -1, 0 and 1, in the order of the table.
    for (const PowerUpKind& kind : kinds) powerUps.push_back({&kind, AddPowerUpSlot(view, kind.offer, place++)});
}

void ConfirmPanel::OnCreate() {
    gameData = FindAny<GameData>();
    view.play->OnClick(this, &ConfirmPanel::Play);
    view.close->OnClick(this, &ConfirmPanel::ButtonCancel);
    for (PowerUp& powerUp : powerUps) {
        // The handlers keep the address of this element, so powerUps must not grow or be reordered
        // after this point.
        powerUp.slot.button->OnClick(this, &ConfirmPanel::PowerUpButton, &powerUp);
        powerUp.slot.buy.button->OnClick(this, &ConfirmPanel::BuyPowerUp, &powerUp);
        // This popup lies over the panel, so closing it must not report the castle as uncovered.
        AddPopupCancel(powerUp.slot.notEnough, PopupCancel::Over::popup);
    }
}

void ConfirmPanel::Open(int levelIndex, const std::string& levelText) {
    level = levelIndex;
    view.title->SetText(levelText);
    ShowOnTop(view);
    UpdatePanel();
}

void ConfirmPanel::UpdatePanel() {
    LoadData();
    gameStartManager->isUIOpen = true;
    FindAny<MetaTutorial>()->UpdatePreLevelArrow();
}

void ConfirmPanel::ResetConfirmPanel() {
    view.root->Hide();
    for (PowerUp& powerUp : powerUps) SetUsed(powerUp, false);
}

bool ConfirmPanel::ArePowerUpsUnlocked() const { return gameData->saveData.level >= firstLevelWithPowerUps; }

// A reference into the saved record: writing through it changes the stock at once, but not the
// file until the record is saved.
int& ConfirmPanel::StockOf(const PowerUp& powerUp) const { return gameData->saveData.*powerUp.kind->stock; }

// While power-ups are locked, each slot shows a lock and a count of 0, even if the record already
// holds some.
void ConfirmPanel::LoadData() {
    UpdateDoorCounter();
    const bool isUnlocked = ArePowerUpsUnlocked();
    view.powerUpsText->SetText(Tr(isUnlocked ? "prelevel_powerups" : "prelevel_powerups_locked"));
    for (const PowerUp& powerUp : powerUps) {
        powerUp.slot.number.SetCount(isUnlocked ? StockOf(powerUp) : 0);
        powerUp.slot.add->SetActive(isUnlocked && StockOf(powerUp) <= 0);
        powerUp.slot.texture->SetPicture(isUnlocked ? GetRewardSprite(powerUp.kind->offer.kind) : "icons/lock");
    }
}

void ConfirmPanel::UpdateDoorCounter() {
    const int keys = gameData->saveData.levelKeys;
    const int needed = FindAny<BoardCastle>()->GetNextDoorKeys();
    view.doorCaption->SetText(Tr(needed > 0 ? "prelevel_next_door" : "prelevel_keys"));
    // A result of 0 or less means that no door is left to count towards. The bar is then shown
    // full, beside the plain number of keys.
    if (needed > 0) return view.doorCounter.Set(keys, needed);
    log().Info("door not found");
    view.doorCounter.fill->fillAmount = 1;
    view.doorCounter.label->SetNumber(keys);
}

void ConfirmPanel::SetUsed(PowerUp& powerUp, bool isUsed) {
    powerUp.isUsed = isUsed;
    powerUp.slot.backGround->color = isUsed ? chosenColor : Color{};
    powerUp.slot.check->SetActive(isUsed);
}

// Toggling takes nothing from the stock, so a choice can be undone freely. With an empty stock the
// tap opens the offer to buy instead.
void ConfirmPanel::PowerUpButton(PowerUp* powerUp) {
    gameStartManager->PlayButtonSound();
    const bool isRow = powerUp->kind->offer.kind == RewardKind::powerUpRow;
    if (!ArePowerUpsUnlocked() || !IsPowerUpToggleOpen(gameData->saveData.tutorialStep, isRow)) return;
    if (StockOf(*powerUp) <= 0) return ShowOnTop(powerUp->slot.notEnough);
    SetUsed(*powerUp, !powerUp->isUsed);
}

// One purchase buys a whole pack. With 250 of the currency and none in stock, the area power-up
// costs 150, leaving 100 and a stock of 3. The closing call to PowerUpButton then selects it, as
// if the player had tapped the slot again.
void ConfirmPanel::BuyPowerUp(PowerUp* powerUp) {
    const PowerUpOffer& offer = powerUp->kind->offer;
    powerUp->slot.notEnough.root->Hide();
    if (gameData->saveData.hardCurrency < offer.price) return gameStartManager->SendToBank(view);

    gameData->saveData.hardCurrency -= offer.price;
    StockOf(*powerUp) += offer.amount;
    gameData->SaveData();
    LoadData();
    gameStartManager->UpdateCurrencyNumber();
    PowerUpButton(powerUp);
}

void ConfirmPanel::Play() {
    // Once the scene is being left, another tap must not take a second life or more stock.
    if (gameStartManager->IsLeaving()) return;
    gameStartManager->PlayButtonSound();
    SaveData& record = gameData->saveData;
    if (!IsLevelStartOpen(record.tutorialStep, record.powerUpRow)) return;
    if (record.lives <= 0) return log().Info("Not enough lives to start -> call popup to buy lives");

    if (gameData->NotificationsGranted()) {
        const int delay = SecondsUntilFullLives(record.lives);
        log().Info("lives timer = " + std::to_string(delay));
        // The old reminder is cancelled first, since spending a life changes when all of them will
        // be back.
        gameData->CancelNotification(Reminder::lives);
        gameData->SetNotification(Reminder::lives, delay);
    }
    --record.lives;
    record.levelStatus = SaveData::levelStarted;
    record.isStartingLevel = true;

    services().preferences.SetInt("CurrentLevel", level);
    for (const PowerUp& powerUp : powerUps) {
        if (!powerUp.isUsed) continue;
        services().preferences.SetInt(powerUp.kind->preference, 1);
        // The stock is paid here, one of each chosen kind, and not when the toggle was set.
        --StockOf(powerUp);
    }
    gameStartManager->CloudsCloseAnimation(level);
}

void ConfirmPanel::ButtonCancel() {
    gameStartManager->PlayButtonSound();
    // During this tutorial step the cross makes its sound but the panel stays open, so the player
    // has to go on to the level.
    if (gameData->saveData.tutorialStep == firstLevelStep) return;
    gameStartManager->ClosePopup();
    view.root->Hide();
}

}  // namespace brisk

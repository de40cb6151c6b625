/*
 * Sells gems inside a level and writes delivered purchases into the save record. The offer's price
 * is polled from the store until its connection is on. A delivery is saved first and then shown,
 * and the popups change only if it holds the gem offer's amount. Closing the receipt can lead
 * straight back into the lose panel's purchase.
 */
#include "level/GameplayIAPControler.h"

#include "level/EndGameControler.h"
#include "level/LevelHost.h"
#include "level/Spells.h"
#include "level/rules/SpellBook.h"
#include "platform/services/Log.h"
#include "state/GameData.h"
#include "state/SoundManager.h"

namespace brisk {
namespace {

constexpr int moneyTreeDays = 30;
constexpr int moneyTreeGems = 1000;

}  // namespace

void GameplayIAPControler::OnFirstRun() {
    notEnoughGoldPopup.buy.button->OnClick(this, &GameplayIAPControler::BuyIAP_005_Button);
    IAPPopup.ok->OnClick(this, &GameplayIAPControler::ButtonCancelIAPpopup);
    StartRoutine(UpdateIAPText());
}

Routine GameplayIAPControler::UpdateIAPText() {
    const Ref<LevelStore> store = FindAny<LevelStore>();
    notEnoughGoldPopup.buy.root->SetActive(store != nullptr);
    // The label is set before the connection is tested, so the pass that ends the loop has already
    // written the final price. Without a store the button stays hidden and the loop never runs.
    while (store) {
        notEnoughGoldPopup.buy.label->SetText(store->PriceTextOf(GemOffer::product));
        if (store->IsIAPConnectionOn()) break;
        co_await Seconds(0.25f);
    }
}

void GameplayIAPControler::BuyIAP_005_Button() {
    if (auto* store = FindAny<LevelStore>()) store->BuyInLevel(GemOffer::product);
}

void GameplayIAPControler::GiveIAPRewardsConsumables(int coins, int hardCurrency, int powerUps, int crowns) {
    GameData& gameData = *Find<GameData>();
    SaveData& record = gameData.saveData;
    record.coins += coins;
    record.hardCurrency += hardCurrency;
    record.crowns += crowns;
    // Each spell names the record field that holds its charges. With powerUps = 2, each spell and
    // each of the three stocks below gains 2.
    for (const Spell& spell : spellBook) record.*spell.charges += powerUps;
    for (int* stock : {&record.powerUpArea, &record.powerUpRow, &record.powerUpColumn}) *stock += powerUps;
    gameData.SaveData();
    Find<Spells>()->UpdateSpellNumbers();

    // Deliveries of another gem amount are already granted and saved here; they just leave the
    // popups alone.
    if (hardCurrency != GemOffer::gems) return;
    notEnoughGoldPopup.popup.root->Hide();
    IAPPopup.popup.root->Show();
}

void GameplayIAPControler::GiveIAPRewardsTreeMoney() {
    log().Info("Bought IAP, activate the tree...");
    GameData& gameData = *Find<GameData>();
    // The days are set, not added: 12 days left become 30, not 42. The gems do add up.
    gameData.saveData.treeMoneyDaysLeft = moneyTreeDays;
    gameData.saveData.moneyTreeInit = true;
    gameData.saveData.hardCurrency += moneyTreeGems;
    gameData.SaveData();
}

void GameplayIAPControler::ButtonCancelIAPpopup() {
    IAPPopup.popup.root->Hide();
    if (auto* endGameControler = Find<EndGameControler>(); endGameControler && endGameControler->IsLosePanelShown()) {
        endGameControler->LoseBuyButton();
    } else if (auto* sounds = Find<SoundManager>()) {
        sounds->ButtonSoundPlay();
    }
}

}  // namespace brisk

/*
 * Sells the money tree and the paid rooms through the store and hands over what was bought. A
 * popup shows the price, its button starts the purchase by product id, and a separate method gives
 * the goods once the purchase has gone through. The tree then pays out gems one collection at a
 * time, counted down in the record. The room popup remembers its room in payedRoomID, so it must
 * be opened before its buy button can find a product.
 */
#include <algorithm>
#include <array>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "meta/GameStartManager.h"
#include "meta/panels/PopupCancel.h"
#include "meta/rules/Countdown.h"
#include "meta/store/BuyingConsumables.h"
#include "meta/timers/TimerKeys.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "state/GameData.h"

namespace brisk {
namespace {

constexpr std::string_view treeProduct = "iap_tree";
constexpr int treeDays = 30, treeGemsAtPurchase = 1000, treeGemsEachDay = 200;

struct PayedRoom {
    int roomID;
    std::string_view product;
    int worth;  ///< of its contents, in gems
};

// The one list of rooms on sale: the popup, its picture path and the purchase all take the product
// from here, so a new paid room needs a row.
constexpr std::array<PayedRoom, 3> payedRooms{{
    {33, "iap_room03a", 3500},
    {34, "iap_room02", 2250},
    {35, "iap_room01", 1250},
}};

// Returns null for a room that is not on sale. The pointer leads into a constant table of static
// lifetime, so callers may keep it.
const PayedRoom* FindPayedRoom(int roomID) {
    const auto found = std::ranges::find(payedRooms, roomID, &PayedRoom::roomID);
    return found == payedRooms.end() ? nullptr : &*found;
}

}  // namespace

void GameStartManager::BindPaidBuildings() {
    AddPopupCancel(treeMoneyPopup);
    treeMoneyPopup.buy.button->OnClick(this, &GameStartManager::BuyIAP_MoneyTree_Button);
    AddPopupCancel(payedRoomPopup);
    payedRoomPopup.buy.button->OnClick(this, &GameStartManager::BuyIAP_UnlockRoom_Button);
}

void GameStartManager::OpenTreeMoneyPopup() {
    PlayButtonSound();
    treeMoneyPopup.purchaseReward->SetNumber(treeGemsAtPurchase);
    treeMoneyPopup.dailyReward->SetNumber(treeGemsEachDay);
    // The purchase and all the days together: 1000 + 30 * 200 = 7000 gems.
    treeMoneyPopup.totalReward->SetNumber(treeGemsAtPurchase + treeDays * treeGemsEachDay);
    treeMoneyPopup.buy.label->SetText(buyingConsumables->PriceText(treeProduct));
    ShowPopup(treeMoneyPopup);
}

void GameStartManager::BuyIAP_MoneyTree_Button() { buyingConsumables->BuyButton(treeProduct); }

// The tree's fields are set before GiveRewards, whose SaveData stores them along with the gems;
// there is no other save here.
void GameStartManager::GiveIAPRewardsTreeMoney() {
    record().treeMoneyDaysLeft = treeDays;
    record().moneyTreeInit = true;
    HidePopup(treeMoneyPopup);
    boardCastle->UpdateMoneyTreeStatus();
    GiveRewards(Bundle(0, treeGemsAtPurchase, 0, 0, 0));
}

// Does not check that a day is left, so callers must offer it only when one is. Collecting takes
// the count from 30 to 29 and so on; the collection that brings it to 0 shows the closing text and
// sets no further reminder.
void GameStartManager::TreeMoneyCollect() {
    record().moneyTreeInit = false;
    --record().treeMoneyDaysLeft;
    record().hardCurrency += treeGemsEachDay;
    services().preferences.SetString(timers::moneyTree.textKey, timers::claimed);
    gameData->SaveData();
    ShowGemsAnimation(boardCastle->treeMoney->object().Position(), treeGemsEachDay, false);
    boardCastle->UpdateMoneyTreeStatus();
    if (record().treeMoneyDaysLeft <= 0) {
        boardCastle->ShowTreeMoneyLastText();
    } else if (gameData->NotificationsGranted()) {
        gameData->SetNotification(Reminder::tree, secondsPerDay);
    }
}

void GameStartManager::OpenPayedRoomPopup(int roomID) {
    const PayedRoom* room = FindPayedRoom(roomID);
    if (!room) return log().Error("Room " + std::to_string(roomID) + " has a sign but is not for sale");
    PlayButtonSound();
    payedRoomID = roomID;
    payedRoomPopup.buy.label->SetText(buyingConsumables->PriceText(room->product));
    payedRoomPopup.worthText->SetNumber(room->worth);
    payedRoomPopup.picture->SetPicture("store/" + std::string(room->product));
    ShowPopup(payedRoomPopup);
}

void GameStartManager::BuyIAP_UnlockRoom_Button() {
    if (const PayedRoom* room = FindPayedRoom(payedRoomID)) buyingConsumables->BuyButton(room->product);
}

void GameStartManager::PayedRoomIAPSuccess(int roomID) {
    log().Info("Bought IAP, open the room...");
    HidePopup(payedRoomPopup);
    // A state above 0 means the room is already open. Stopping here keeps a purchase reported
    // twice from lending keys and score again; the popup has been closed by then in either case.
    if (record().roomStates.at(roomID) > 0) return;

    // The room opens as any other does, with a loan of exactly the keys and the score that this spends.
    const RoomCastleTypeClass& room = boardCastle->castleRoomLayout.at(roomID);
    record().levelKeys += room.keysRequired;
    record().scoreCastle += room.scoreRequired;
    record().roomStates[roomID] = -1;
    boardCastle->UnlockRoom(roomID);
    boardCastle->StopRoomFog(roomID);
    boardCastle->RemoveBuyRoomUI(roomID);
    gameData->SaveData();
}

}  // namespace brisk

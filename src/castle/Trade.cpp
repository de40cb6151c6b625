#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "platform/engine/Camera.h"
#include "state/ContentTables.h"
#include "state/GameData.h"

namespace brisk {

bool BoardCastle::CreateShopItem(const std::string& tag, int priceCoins, int priceGems) {
    SaveData& save = Save();
    if (save.hardCurrency < priceGems || save.coins < priceCoins) {
        panels->BackButton();
        panels->CoinsButton();
        save.hardCurrency < priceGems ? ShowNotEnoughGemsText() : ShowNotEnoughCoinsText();
        return false;
    }
    const bool isItem = ChoseObjectTypeByTag(tag) != nullptr;
    if (!FindEmptyPlaceOnAllBoard(isItem ? FootprintOf(tag, false) : Footprint{})) {
        ShowNoSpaceText();
        return false;
    }

    save.coins -= priceCoins;
    save.hardCurrency -= priceGems;
    if (priceCoins > 0) shop->IncreasePrice(tag);
    isItem ? CreateNewMoveableFromShop(tag, true) : CreateNewCreatureFromShop(tag);
    gameData->SaveData();
    counters->UpdateCurrencyNumber();
    return true;
}

TileCastle BoardCastle::TileAtCamera() const {
    const TileCastle centre = TileAt(cameraMain->object().Position());
    const auto open = FindTileNear(centre, [this](TileCastle tile) { return !IsTileLocked(tile); });
    return open.value_or(FindEmptyPlaceOnAllBoard().value_or(creatureHouse ? creatureHouse->tile : centre));
}

void BoardCastle::CreateNewMoveableFromShop(const std::string& tag, bool isFromShop) {
    const bool isPlaced = CreateNewMoveableNear(TileAtCamera(), tag, {true, isFromShop}) != nullptr;
    if (isFromShop && tag == itemTag::randomEgg) quests->IncrementDailyQuest(QuestType::BuyEggDaily);
    if (isFromShop && !Contains(families.cagesTags, tag)) quests->IncrementDailyQuest(QuestType::BuyItemDaily);
    gameData->SaveMoveables();
    collection->TryAddTagInCollection(tag);
    if (isFromShop && isPlaced) ShowShopCreatedText(Tables().moveables.GetName(tag));
}

void BoardCastle::CreateNewCreatureFromShop(const std::string& tag) {
    CreateNewCreatures(TileAtCamera(), 1, tag, true);
    ShowShopCreatedText(Tables().creatures.GetName(tag));
}

void BoardCastle::CreateItemFromReserve() {
    Tags& reserve = Save().itemsInReserve;
    if (reserve.empty()) return;
    const std::string tag = reserve.front();
    const auto place = FindEmptyPlaceOnAllBoard(FootprintOf(tag, false));
    if (!place) return ShowNoSpaceText();

    reserve.erase(reserve.begin());
    // It leaps out of the reserve, so that the player sees where it goes.
    if (MoveableInCastle* item = CreateNewMoveableNear(*place, tag)) item->Appear(reserveItem->object().Position());
    gameData->SaveMoveables();
    reserveItem->UpdateReserveItems();
    ShowShopCreatedText(Tables().moveables.GetName(tag));
}

void BoardCastle::SellMoveableItem() {
    if (!itemToMove) return;
    const int price = Tables().moveables.GetSellSC(itemToMove->Tag());
    Save().coins += price;
    counters->ShowCoinsAnimation(itemToMove->object().Position(), price, false);
    RemoveMoveable();
}

void BoardCastle::RemoveMoveable() {
    if (!itemToMove) return;
    DestroyMatchesAt(*itemToMove, itemToMove->tile);
    gameData->SaveMoveables();
}

void BoardCastle::RotateMoveableItem() {
    if (!itemToMove || !itemToMove->CanRotate()) return;
    if (!itemToMove->Rotate()) ShowNoSpaceText();
    UpdateSelection();
}

}  // namespace brisk

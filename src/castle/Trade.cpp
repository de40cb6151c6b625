/*
 * Brings bought and reserved things onto the board and sells, removes or rotates the selected
 * item. A purchase is checked for money and room before anything is paid, then placed near the
 * camera. An item that finds no place there goes to the reserve, from which CreateItemFromReserve
 * later takes the oldest first.
 */
#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "platform/engine/Camera.h"
#include "platform/services/Log.h"
#include "state/ContentTables.h"
#include "state/GameData.h"

namespace brisk {
namespace {

constexpr std::string_view noEmptySlot = "Empty slot not found, nowhere to place object";

}  // namespace

bool BoardCastle::CreateShopItem(const std::string& tag, int priceCoins, int priceGems) {
    SaveData& save = Save();
    // Both prices must be covered. When both fall short, the message is about gems.
    if (save.hardCurrency < priceGems || save.coins < priceCoins) {
        panels->BackButton();
        panels->CoinsButton();
        save.hardCurrency < priceGems ? ShowNotEnoughGemsText() : ShowNotEnoughCoinsText();
        return false;
    }
    // A tag without an object type is taken for a creature, which is checked with the default
    // footprint.
    const bool isItem = ChoseObjectTypeByTag(tag) != nullptr;
    if (!FindEmptyPlaceOnAllBoard(isItem ? FootprintOf(tag, false) : Footprint{})) {
        ShowNoSpaceText();
        return false;
    }

    save.coins -= priceCoins;
    save.hardCurrency -= priceGems;
    // Only a purchase with coins raises the price; one for gems alone leaves it as it was.
    if (priceCoins > 0) shop->IncreasePrice(tag);
    isItem ? CreateNewMoveableFromShop(tag, true) : CreateNewCreatureFromShop(tag);
    gameData->SaveData();
    counters->UpdateCurrencyNumber();
    return true;
}

std::optional<TileCastle> BoardCastle::FindEmptySlot(Vec2 position, Footprint size) const {
    return FindEmptyPlaceNear(TileAt(position), size);
}

void BoardCastle::CreateNewMoveableFromShop(const std::string& tag, bool isFromShop) {
    if (const auto place = FindEmptySlot(cameraMain->object().Position(), FootprintOf(tag, false))) {
        CreateNewMoveableNear(*place, tag, {.isAddingScore = true, .isFromShop = isFromShop});
        // Before the quest is counted, which may write a record that has the price paid and no item.
        gameData->SaveMoveables();
    } else {
        // The purchase still succeeds, so the quests, the collection and the message below apply
        // to a reserved item too.
        log().Warning(noEmptySlot);
        AddToReserve(tag);
    }
    if (isFromShop && tag == itemTag::randomEgg) quests->IncrementDailyQuest(QuestType::BuyEggDaily);
    if (isFromShop && !Contains(families.cagesTags, tag)) quests->IncrementDailyQuest(QuestType::BuyItemDaily);
    TryAddTagInCollection(tag);
    if (isFromShop) ShowShopCreatedText(Tables().moveables.GetName(tag));
}

void BoardCastle::CreateNewCreatureFromShop(const std::string& tag) {
    const auto place = FindEmptySlot(cameraMain->object().Position());
    if (!place) log().Warning(noEmptySlot);
    // A creature can stand where furniture does, so even a full castle takes it in.
    CreateNewCreatures(place.value_or(creatureHouse->tile), 1, tag, true);
    ShowShopCreatedText(Tables().creatures.GetName(tag));
}

void BoardCastle::CreateItemFromReserve() {
    Tags& reserve = Save().itemsInReserve;
    if (reserve.empty()) return;
    // A copy, because the entry is erased before the tag is last used. With no place on the board
    // the method returns first, and the reserve stays whole.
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
    // Price and position are read while the item exists; RemoveMoveable destroys it and saves.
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
    // A turn that finds no space only shows the message. The marker is laid again either way,
    // since a turned item may cover other tiles.
    if (!itemToMove->UpdateRotation(!itemToMove->isLeft)) ShowNoSpaceText();
    UpdateSelection();
}

}  // namespace brisk

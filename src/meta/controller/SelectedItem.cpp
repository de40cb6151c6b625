/*
 * Shows the panel for the item selected in the castle and carries out its actions: selling,
 * opening, rotating and collecting it as a power-up. The panel is filled from the item's tag and
 * content table, while the actions work on boardCastle->itemToMove, so the castle must have set
 * its selection before the panel is updated. Some item types open as soon as they are selected,
 * without waiting for a button. The drop rate popups for eggs and baskets build their pictures and
 * names from the castle's lists of tags.
 */
#include <optional>

#include "castle/BoardCastle.h"
#include "castle/MoveableInCastle.h"
#include "meta/GameStartManager.h"
#include "meta/panels/PopupCancel.h"
#include "meta/rules/Gates.h"
#include "meta/views/Pieces.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "state/ContentTables.h"
#include "state/GameData.h"

namespace brisk {
namespace {

constexpr int royaleChestPrice = 75;  ///< gems

/// The power-up that an item can be collected as.
std::optional<RewardKind> BoosterOf(std::string_view tag) {
    if (tag == "Castle_Match3_Book") return RewardKind::powerUpArea;
    if (tag == "Castle_Match3_Scroll_V") return RewardKind::powerUpColumn;
    if (tag == "Castle_Match3_Scroll_H") return RewardKind::powerUpRow;
    return std::nullopt;
}

// Types that skip the open button. Each needs a branch in OpenMoveableChest, or selecting such an
// item would only play a sound.
bool OpensWhenSelected(std::string_view type) {
    return type == "Chests" || type == "Royale" || type == "Baskets" || type == "Cages";
}

// Works with any table that has GetName. The separator is translated and goes between names only,
// so one tag gives a bare name and no tags give an empty string.
template <class Table>
std::string NamesOf(const Tags& tags, const Table& table, Localization& localization) {
    std::string names;
    for (const std::string& tag : tags) {
        if (!names.empty()) names += localization.Translate("list_separator") + " ";
        names += localization.Translate(table.GetName(tag));
    }
    return names;
}

}  // namespace

void GameStartManager::BindItemInfo() {
    itemInfoPanel.sell->OnClick(this, &GameStartManager::SellMoveableItem);
    itemInfoPanel.open->OnClick(this, &GameStartManager::OpenMoveableChest);
    itemInfoPanel.rotate->OnClick(this, &GameStartManager::ButtonRotateMoveable);
    itemInfoPanel.collection->OnClick(this, &GameStartManager::ButtonItemCollection);
    itemInfoPanel.minimize->OnClick(this, &GameStartManager::MinimizeItemInfoPanel);
    itemInfoPanel.maximize->OnClick(this, &GameStartManager::MaximizeItemInfoPanel);
    itemInfoPanel.close->OnClick(this, &GameStartManager::ButtonCancelMovableSelection);
    AddPopupCancel(dropRatesPopup, PopupCancel::Over::popup);
    AddPopupCancel(royaleChestPopup);
    royaleChestPopup.open.button->OnClick(this, &GameStartManager::ButtonOpenRoyaleChest);
    royaleChestPopup.sell.button->OnClick(this, &GameStartManager::SellMoveableItem);
}

void GameStartManager::UpdateItemInfoPanel(std::string itemTag) {
    // Keeps the form, small or full, that the player last chose.
    if (record().itemInfoPanelMini) {
        MinimizeItemInfoPanel();
    } else {
        MaximizeItemInfoPanel();
    }

    const DataMoveable& item = gameData->Tables().moveables.Get(itemTag);
    const bool isBooster = BoosterOf(itemTag).has_value();
    const bool opens = OpensWhenSelected(item.type);
    // Selling is offered for what is left: no power-up, nothing that opens by itself, no ruins,
    // and only once the tutorial allows it. A royale chest is therefore sold from its own popup.
    const bool sells = !isBooster && !opens && item.type != "Ruins" && IsSellingOpen(record().tutorialStep);
    itemInfoPanel.open->object().SetActive(isBooster);
    itemInfoPanel.sell->object().SetActive(sells);
    itemInfoPanel.sellText->SetText(Tr(item.type == "Treasures" ? "Collect_lowcase" : "Sell_lowcase"));
    itemInfoPanel.sellPrice->SetNumber(item.sellSC);
    itemInfoPanel.rotate->object().SetActive(boardCastle->itemToMove && boardCastle->itemToMove->CanRotate());

    itemInfoPanel.picture->SetPicture(boardCastle->ChoseMoveableImageByTag(itemTag));
    itemInfoPanel.name->SetText(Tr(item.name));
    const std::string level = engine().localization().Compose({Tr("Level_lowcase"), " ", std::to_string(item.level)});
    // Items of level 0 have no level to speak of, so the label is emptied rather than left with
    // the previous item's text.
    itemInfoPanel.level->SetText(item.level > 0 ? level : "");
    // Moved only now, because the lines above still read the tag.
    itemInfoTag = std::move(itemTag);
    // Runs last, when the panel is complete, since opening may remove the item or put a popup on
    // top.
    if (opens) OpenMoveableChest();
}

void GameStartManager::MinimizeItemInfoPanel() {
    PlayButtonSound();
    record().itemInfoPanelMini = true;
    itemInfoPanel.root->Hide();
    itemInfoPanel.maximize->object().Show();
}

void GameStartManager::MaximizeItemInfoPanel() {
    record().itemInfoPanelMini = false;
    itemInfoPanel.root->Show();
    itemInfoPanel.maximize->object().Hide();
    // The full panel and the hint panel do not stay up together once room 4 is open.
    if (record().roomStates[4] > 0) tutorialManager->HideHintPanel();
}

// Hides the panel and its maximize button alike, but leaves itemInfoPanelMini alone, so the next
// selection comes up in the same form.
void GameStartManager::HideItemInfoPanel() {
    itemInfoPanel.root->Hide();
    itemInfoPanel.maximize->object().Hide();
}

void GameStartManager::ButtonCancelMovableSelection() {
    boardCastle->CancelSelectAnimation();
    HideItemInfoPanel();
}

// Reached from the open button and directly from UpdateItemInfoPanel. It does nothing without a
// selected item, or while an earlier opening is being held.
void GameStartManager::OpenMoveableChest() {
    const Ref<MoveableInCastle> item = boardCastle->itemToMove;
    if (openningMoveableItem || !item) return;
    StartRoutine(HoldOpening());
    PlayButtonSound();

    const std::string& type = gameData->Tables().moveables.GetType(item->Tag());
    // Power-ups are recognised by tag and all the other cases by type, so the tag is tested first.
    // An item that fits no case is left as it is.
    if (const auto booster = BoosterOf(item->Tag())) {
        CollectBooster(*booster);
    } else if (type == "Chests") {
        boardCastle->OpenMoveableChest();
    } else if (type == "Baskets") {
        boardCastle->OpenMoveableBasket();
    } else if (type == "Cages") {
        cinematicManager->OpenPrison(*item);
    } else if (type == "Royale") {
        OpenRoyaleChest();
    }
}

// Keeps further openings out for 1.1 seconds, so that a double press does not open or collect
// twice.
Routine GameStartManager::HoldOpening() {
    openningMoveableItem = true;
    co_await Seconds(1.1);
    openningMoveableItem = false;
}

void GameStartManager::CollectBooster(RewardKind kind) {
    RewardSet booster;
    booster[kind] = 1;
    AddRewards(record(), booster);
    // The item goes before the save, so that the stored power-up and the item it came from do not
    // both remain.
    boardCastle->RemoveMoveable();
    gameData->SaveData();
    ShowRewardImage(kind, 1);
}

void GameStartManager::OpenRoyaleChest() {
    const std::string& tag = boardCastle->itemToMove->Tag();
    royaleChestPopup.chestImage->SetPicture(boardCastle->ChoseMoveableImageByTag(tag));
    royaleChestPopup.open.label->SetNumber(royaleChestPrice);
    royaleChestPopup.sell.label->SetNumber(gameData->Tables().moveables.GetSellSC(tag));
    ShowPopup(royaleChestPopup);
}

void GameStartManager::ButtonOpenRoyaleChest() {
    // The popup closes in every case, also when the selection has gone in the meantime or the gems
    // do not suffice.
    HidePopup(royaleChestPopup);
    if (!boardCastle->itemToMove) return;
    // With 74 gems the player is sent to the bank; with 75 the chest opens and 0 remain.
    // CoinsButton keeps its tutorial check, so the bank may stay locked.
    if (record().hardCurrency < royaleChestPrice) {
        CoinsButton();
        return boardCastle->ShowNotEnoughGemsText();
    }
    PlayButtonSound();
    record().hardCurrency -= royaleChestPrice;
    boardCastle->OpenRoyaleChest();
    UpdateCurrencyNumber();
}

void GameStartManager::SellMoveableItem() {
    PlayButtonSound();
    // The panel and the royale popup share this handler. For a sale from the panel the popup is
    // not showing, and HidePopup does nothing.
    HidePopup(royaleChestPopup);
    boardCastle->SellMoveableItem();
}

void GameStartManager::ButtonRotateMoveable() {
    PlayButtonSound();
    boardCastle->RotateMoveableItem();
}

// Pictures and names come from the same list of tags, so they appear in the same order.
void GameStartManager::ShowLuckyEggInfo() {
    std::vector<std::string> pictures;
    for (const std::string& tag : boardCastle->families.luckyEggDropTags) {
        pictures.push_back(boardCastle->ChoseCreatureImageByTag(tag));
    }
    dropRatesPopup.ShowPictures(pictures);
    ShowDropRates(
        "lucky_descr_details", "Creatures",
        NamesOf(boardCastle->families.luckyEggDropTags, gameData->Tables().creatures, engine().localization()));
}

void GameStartManager::ShowBasketInfo(std::string tag) {
    const Families& families = boardCastle->families;
    // Any tag other than the second basket's gets the first basket's list.
    const Tags& eggs = tag == itemTag::secondBasket ? families.basket02DropTags : families.basket01DropTags;
    std::vector<std::string> pictures;
    for (const std::string& egg : eggs) pictures.push_back(boardCastle->ChoseMoveableImageByTag(egg));
    dropRatesPopup.ShowPictures(pictures);
    ShowDropRates("basket_descr_details", "Eggs", NamesOf(eggs, gameData->Tables().moveables, engine().localization()));
}

void GameStartManager::ShowDropRates(std::string_view descriptionTerm, std::string_view listTerm,
                                     const std::string& names) {
    ShowOnTop(dropRatesPopup);
    dropRatesPopup.ratesText->SetText(Tr(descriptionTerm));
    // One run of words, unlike a composed label: in Persian the list reads on from the right.
    const std::string list = WithoutIsolates(Tr(listTerm) + ": " + names);
    const bool fromRight = engine().localization().IsRightToLeft();
    // U+2067 starts a right-to-left isolate and U+2069 ends it, so the whole list keeps one
    // direction even if a name contains left-to-right letters. Inner isolates were removed above,
    // as each would be laid out as a separate run.
    dropRatesPopup.itemsListText->SetText(fromRight ? "\u2067" + list + "\u2069" : list);
}

}  // namespace brisk

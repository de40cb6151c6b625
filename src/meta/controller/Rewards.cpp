/*
 * Gives rewards of every source and shows them one by one. The giving methods put extras such as
 * keys, creatures or eggs in place and end up in GiveRewards, which changes the record, saves,
 * refreshes the numbers and starts the display. The display routine and the close button meet in
 * isWaitingToCollect: it is set for each picture shown and cleared once the player has closed that
 * picture.
 */
#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"
#include "meta/rules/Countdown.h"
#include "state/GameData.h"
#include "state/UISoundManager.h"

namespace brisk {

void GameStartManager::ShowRewardImage(RewardKind kind, int amount) {
    // The picture is still set up when the castle is not active, but without the sound.
    if (isActive) uiSoundManager->RewardSound();
    rewardPopup.root->Show();
    rewardPopup.rewardAnimation->Rebind();
    rewardPopup.itemImage->SetPicture(GetRewardSprite(kind));
    rewardPopup.itemName->SetText(Tr(RewardNameTerm(kind)));
    // One is an amount too: without it a single life reads as the lives being full.
    rewardPopup.itemQuantity->SetNumber(amount);
}

void GameStartManager::ButtonCloseReward() {
    // A second press would close the next popup of the queue unseen.
    if (!rewardClosing.IsRunning()) rewardClosing = StartRoutine(CloseReward());
}

Routine GameStartManager::CloseReward() {
    rewardPopup.rewardAnimation->SetFlag("isClose", true);
    co_await Seconds(0.25);
    // The popup has a quarter of a second to play its closing animation. The flag is cleared after
    // the hide, since ShowEachReward shows the next picture as soon as it sees the flag down.
    rewardPopup.root->Hide();
    isWaitingToCollect = false;
}

// Takes the set by value on purpose: the routine runs on after GiveRewards has returned, when a
// reference to a temporary bundle would dangle.
Routine GameStartManager::ShowEachReward(RewardSet rewards) {
    for (int index = 0; index < rewardKindCount; ++index) {
        const auto kind = static_cast<RewardKind>(index);
        while (isWaitingToCollect) co_await NextFrame();
        // Kinds with nothing to give are skipped. The wait stands before this test, so such a kind
        // also waits for the previous picture to close.
        if (rewards[kind] <= 0) continue;
        isWaitingToCollect = true;
        ShowRewardImage(kind, rewards[kind]);
        co_await Seconds(0.25);
    }
    if (gameData->NotificationsGranted()) {
        // Cancelling first restarts the day from now instead of leaving an earlier reminder
        // standing.
        gameData->CancelNotification(Reminder::gold);
        gameData->SetNotification(Reminder::gold, secondsPerDay);
    }
}

// The record is changed and saved before anything is shown, so leaving during the pictures loses
// no reward.
void GameStartManager::GiveRewards(const RewardSet& rewards) {
    AddRewards(record(), rewards);
    gameData->SaveData();
    UpdateCurrencyNumber();
    UpdateTreasury();
    ShowMultipleRewards(rewards);
}

void GameStartManager::GiveBonusCodeRewards(int coinsGiven, int hardCurrency, int powerUps, int spells, int crowns,
                                            int keys, int manaGiven) {
    // Keys and mana are no part of the bundle. They are added before GiveRewards so that its save
    // includes them, and the doors and crystals are refreshed afterwards, only if their number
    // grew.
    record().levelKeys += keys;
    record().scoreCastle += manaGiven;
    GiveRewards(Bundle(coinsGiven, hardCurrency, spells, powerUps, crowns));
    UpdateManaNumber();
    UpdateKeysNumber();
    if (keys > 0) boardCastle->UpdateDoors();
    if (manaGiven > 0) boardCastle->UpdateCrystals();
}

void GameStartManager::GiveIAPRewardsConsumables(int coinsGiven, int hardCurrency, int powerUps, int crowns) {
    // Bundle takes spells before power-ups; here both get the same count.
    GiveRewards(Bundle(coinsGiven, hardCurrency, powerUps, powerUps, crowns));
}

void GameStartManager::GiveIAPRewardsCreatures(int coinsGiven, int hardCurrency, int crowns) {
    for (const PackPart& part : CreaturePackParts(crowns)) {
        for (int made = 0; made < part.count; ++made) {
            if (part.isCreature) {
                boardCastle->CreateNewCreatureFromShop(std::string(part.tag));
            } else {
                boardCastle->CreateNewMoveableFromShop(std::string(part.tag), true);
            }
        }
    }
    GiveRewards(CreaturePack(coinsGiven, hardCurrency, crowns));
}

void GameStartManager::GiveIAPRewardsOffers(const RewardSet& rewards) {
    for (int egg = 0; egg < rewards[RewardKind::superEgg]; ++egg) {
        boardCastle->CreateNewMoveableFromShop(std::string(itemTag::superEgg), true);
    }
    GiveRewards(rewards);
}

}  // namespace brisk

/*
 * Sets what the castle's buildings show over themselves: a bar with a fill and a label, and signs
 * and effects switched on or off. Timer texts arrive as plain strings and are compared with fixed
 * words such as COLLECT, CLAIM and EMPTY before translation, so callers must pass them
 * untranslated. ShowOnBar is the shared last step for the bar. The creature house goes further:
 * when its text turns to EMPTY, it starts a waking routine for each creature on the board.
 */
#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "state/GameData.h"

namespace brisk {
namespace {

constexpr std::string_view noInternet = "No internet";

}  // namespace

void ClickableInCastle::ShowOnBar(float fill, const std::string& text) const {
    view.hitPointBar.fill->fillAmount = Clamp01(fill);
    view.hitPointBar.label->SetText(text);
}

void ClickableInCastle::UpdateTreasury(const std::string& text) {
    const bool isOpen = StateOfRoom() == RoomState::open, isReady = text == "COLLECT";
    view.hitPointBar.root->SetActive(isOpen);
    view.treasures->SetActive(isOpen && isReady);
    if (!isOpen) return;

    if (isReady || text == noInternet) {
        ShowOnBar(isReady ? 1 : 0, Tr(text));
    } else {
        // The bar empties as the day's wait runs down: six hours left give 360 / 1440, a quarter
        // full. A text that does not parse falls back to a default TimeOfDay.
        constexpr float minutesADay = 24 * 60;
        ShowOnBar(static_cast<float>(ParseTimeOfDay(text).value_or(TimeOfDay{}).TotalMinutes()) / minutesADay, text);
    }
    // Reads the label back instead of passing on the argument, so the counter shows the translated
    // text where there is one.
    board->counters->SetDailyCoinsLevelText(view.hitPointBar.label->GetText());
}

void ClickableInCastle::UpdateMoneyTreeStatus() {
    const bool isOffered = board->StateOfRoom(milestoneRoom::allFeatures) >= RoomState::fogged;
    const bool isInLeaf = isOffered && board->Save().treeMoneyDaysLeft > 0;
    view.treeActive->SetActive(isInLeaf);
    view.hitPointBar.root->SetActive(isInLeaf);
    // Tree and sign are never shown together: neither before the milestone room is fogged, then
    // the tree while paid days are left, otherwise the sign.
    view.statusBar->SetActive(isOffered && !isInLeaf);
    if (!isInLeaf) view.treeReadyCheckmark->Hide();
    view.treeRewardText->SetText(isInLeaf ? "200 " + Tr("Daily") : "");
}

void ClickableInCastle::UpdateMoneyTreeTimer(const std::string& text) {
    constexpr int firstStepWithTimer = 10;
    if (text == noInternet) return ShowOnBar(0, Tr(noInternet));
    if (board->Save().tutorialStep < firstStepWithTimer) return;

    const bool isReady = text == "CLAIM" || board->Save().moneyTreeInit;
    // The checkmark also needs the tree to be showing, so it depends on what UpdateMoneyTreeStatus
    // last set.
    view.treeReadyCheckmark->SetActive(isReady && view.treeActive->IsActiveSelf());
    ShowOnBar(1, isReady ? Tr("CLAIM") : text);
}

void ClickableInCastle::UpdateUnlockRoomStatus() {
    view.statusBar->SetActive(board->StateOfRoom(milestoneRoom::allFeatures) >= RoomState::fogged);
}

void ClickableInCastle::UpdateBallVideos(bool isActive) {
    // Kept even while the room is not open, when the sign and the effect stay off.
    isBallActive = isActive;
    const bool isCalling = isActive && StateOfRoom() == RoomState::open;
    view.statusBar->SetActive(isCalling);
    view.ballVideoFX->SetActive(isCalling);
}

void ClickableInCastle::UpdateReserveItems() {
    const Tags& reserve = board->Save().itemsInReserve;
    view.reserveItemsCloud->SetActive(!reserve.empty());
    view.hitPointBar.root->SetActive(!reserve.empty());
    if (reserve.empty()) return;
    ShowOnBar(1, Tr("TAP"));
    view.reserveItemsImage->SetPicture(board->ChoseMoveableImageByTag(reserve.front()));
}

int ClickableInCastle::MaxSleepingTime() const { return MaxSleepingMinutes(board->CountSleepingCreatures()); }

void ClickableInCastle::UpdateCreatureTimer(const std::string& text) {
    if (text.empty()) return;
    creaturesGlobalTime = ParseTimeOfDay(text).value_or(TimeOfDay{});
    // The windows' old state must be read before the next line changes it. It marks the step from
    // lit to EMPTY, so that repeated EMPTY texts do not start the waking again.
    const bool isEmpty = text == "EMPTY", wasLit = view.creatureHouseWindows->IsActiveSelf();
    view.creatureHouseWindows->SetActive(!isEmpty);

    if (isEmpty || text == noInternet) {
        ShowOnBar(0, Tr(text));
    } else {
        // Fills up as the sleep passes: with 30 of at most 120 minutes left, the bar stands at 1 -
        // 30 / 120 = 0.75.
        ShowOnBar(1 - static_cast<float>(creaturesGlobalTime->TotalMinutes()) / static_cast<float>(MaxSleepingTime()),
                  text);
    }
    if (isEmpty && wasLit) WakeUpAllCreatures();
}

void ClickableInCastle::WakeUpAllCreatures() {
    // A copy, so the loop stays valid if a started routine changes the board's list.
    const auto roster = board->creatures;
    for (const auto& creature : roster) WakeUpCreature(creature);
}

void ClickableInCastle::WakeUpCreature(std::shared_ptr<Creature> creature) { StartRoutine(Wake(std::move(creature))); }

Routine ClickableInCastle::Wake(std::shared_ptr<Creature> creature) {
    while (!creature->creatureLoaded) co_await Seconds(0.1);
    // Checked only after the wait for loading, so a creature that another routine has woken
    // meanwhile is not brought out twice.
    if (creature->isSleeping) {
        creature->isSleeping = false;
        board->CreateCreateFromHouse(*creature);
        board->gameData->SaveCreatures();
    }
    co_await Seconds(0.1);
    if (board->CountSleepingCreatures() == 0) board->Save().removeSleepingCreature = true;
}

}  // namespace brisk

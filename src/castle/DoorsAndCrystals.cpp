/*
 * Shows how far a door or crystal is paid for and carries out its opening. UpdateScore slides the
 * bar until the points reach the goal, when the activate sign takes its place. A tap then starts
 * Unlock or Charge: BeginActivation claims the sign, the effects play, and the balance is checked
 * again before the board opens the room. Meanwhile isActivated keeps score updates from bringing
 * the bar back.
 */
#include <fmt/format.h>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/views/CastleEffects.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ui/Text.h"
#include "state/SaveData.h"
#include "state/UISoundManager.h"

namespace brisk {

// Stores the new value and hands on the old one, from which the bar slides.
void ClickableInCastle::UpdateScore(int value) { UpdateHPBar(std::exchange(hitPoints, value)); }

void ClickableInCastle::UpdateHPBar(int oldPoints) {
    if (isActivated) return;
    if (clickableObjectType == ClickableObjectType::roomCrystal) {
        board->panels->UpdateCrystalPopupBar(hitPoints, hitPointsOriginal);
    }
    if (IsAffordable()) return ShowActivateButton();

    view.statusBar->Hide();
    view.hitPointBar.root->Show();
    view.hitPointBar.label->SetText(fmt::format("{}/{}", hitPoints, hitPointsOriginal));
    const auto goal = static_cast<float>(std::max(hitPointsOriginal, 1));
    // The earlier slide must end first, or two routines would drive the same fill. Going from 5 to
    // 8 points of 10 slides it from 0.5 to 0.8.
    barRoutine.Stop();
    barRoutine = StartRoutine(
        SlideBar(view.hitPointBar.fill, static_cast<float>(oldPoints) / goal, static_cast<float>(hitPoints) / goal));
}

void ClickableInCastle::ShowActivateButton() {
    if (isActivated) return;
    view.hitPointBar.root->Hide();
    view.statusBar->Show();
}

bool ClickableInCastle::BeginActivation() {
    // Needs the sign to be showing, and so gives true only to the first of several calls during
    // one activation.
    if (isActivated || !view.statusBar->IsActiveSelf()) return false;
    isActivated = true;
    view.hitPointBar.root->Hide();
    view.statusBar->Hide();
    return true;
}

bool ClickableInCastle::CanStillPay(int owned) {
    if (owned >= hitPointsOriginal) return true;
    // Another door or crystal was paid for in the meantime.
    isActivated = false;
    // Works only because isActivated was cleared first; UpdateHPBar returns at once while it is
    // set. With 4 owned of 6 needed, the bar comes back at 4/6.
    UpdateScore(owned);
    return false;
}

void ClickableInCastle::DoorTapped() {
    if (StateOfRoom() != RoomState::locked) return;
    IsAffordable() ? OpenRoom() : board->ShowDoorLockedText();
}

void ClickableInCastle::OpenRoom() { StartRoutine(Unlock()); }

Routine ClickableInCastle::Unlock() {
    if (BeginActivation()) {
        board->uiSoundManager->DoorLock();
        view.animator->Play("rattle");
        PlayKeyFX(board->object(), object().Position());
        co_await Seconds(1);
        board->uiSoundManager->DoorOpen();
    }
    if (StateOfRoom() != RoomState::locked || CanStillPay(board->Save().levelKeys)) board->UnlockRoom(roomID);
}

void ClickableInCastle::CrystalTapped() {
    if (StateOfRoom() != RoomState::fogged) return;
    if (IsAffordable()) return ActivateCrystal();
    // The tap that closes the popup must not open it again.
    if (!board->panels->PopupClosedJustNow()) board->panels->OpenCrystalPopup();
}

void ClickableInCastle::ActivateCrystal() { StartRoutine(Charge()); }

Routine ClickableInCastle::Charge() {
    if (BeginActivation()) {
        PlayCrystalPrepareFX(board->object(), object().Position());
        board->uiSoundManager->CrystalPrep();
        view.animator->Play("rattle");
        co_await Seconds(1);
        PlayCrystalActivateFX(board->object(), object().Position());
        board->ShakeCameraAfterDelay();
        board->uiSoundManager->CrystalShoot();
        co_await Seconds(1);
    }
    // Two seconds may have passed, so state and score are read afresh. If the fog has already been
    // stopped, nothing more happens.
    if (StateOfRoom() == RoomState::fogged && CanStillPay(board->Save().scoreCastle)) board->StopRoomFog(roomID);
}

void ClickableInCastle::ActiveCrystalFX() {
    isActivated = true;
    view.hitPointBar.root->Hide();
    view.statusBar->Hide();
    view.crystalFX->Show();
    // Emptying the pointer means the dark crystal is removed once. It fades in a finished castle,
    // but goes at once while the castle is still being built.
    if (Object* dark = std::exchange(view.darkCrystal, nullptr)) board->isBuilt ? FadeAway(*dark) : dark->Destroy();
}

}  // namespace brisk

/*
 * Shows the castle's short floating messages, translated through Tr, and starts a delayed camera
 * shake. The no-space message is guarded by showingMessage, since several items may go to the
 * reserve in a row.
 */
#include "castle/BoardCastle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "state/SaveData.h"

namespace brisk {

void BoardCastle::ShowText(std::string_view term) { panels->ShowFloatingText(Tr(term)); }

void BoardCastle::ShowDoorLockedText() {
    constexpr int firstStepWithLevels = 7;
    // From step 7 on, the locked door also calls PlayGame; before that the player just gets the
    // text.
    if (Save().tutorialStep >= firstStepWithLevels) panels->PlayGame();
    ShowText("floating_more_levels");
}

void BoardCastle::ShowShopCreatedText(std::string_view nameTerm) {
    panels->ShowFloatingText(engine().localization().Compose({Tr(nameTerm), " ", Tr("floating_item_created")}));
}

void BoardCastle::ShowNoSpaceText() {
    if (!showingMessage) StartRoutine(HoldNoSpaceText());
}

Routine BoardCastle::HoldNoSpaceText() {
    showingMessage = true;
    ShowText("floating_no_space");
    co_await Seconds(2);
    // Calls made during the 2 seconds are dropped, not queued.
    showingMessage = false;
}

void BoardCastle::ShakeCameraAfterDelay() { StartRoutine(ShakeCameraNextFrame()); }

Routine BoardCastle::ShakeCameraNextFrame() {
    co_await NextFrame();
    cinematics->PlayCameraShake();
}

}  // namespace brisk

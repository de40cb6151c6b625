/*
 * Brings the numbers on screen level with the saved record, by counting towards them and by flying
 * keys and currency icons to their counters. A currency gain goes through ShowCurrencyAnimation,
 * which sends out the icons, waits, refreshes the counter from the record and then labels the
 * gain. A Counter keeps the value last aimed at, the running count and the gain still to be
 * labelled, so overlapping gains can stop and replace each other's routines.
 */
#include <algorithm>
#include <utility>

#include "meta/GameStartManager.h"
#include "meta/rules/Countdown.h"
#include "meta/rules/Counting.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/services/Clock.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"
#include "state/GameData.h"
#include "state/UISoundManager.h"

namespace brisk {
namespace {

constexpr double stepTime = 0.01;
// With 0.01 seconds between steps this ends a flight after some ten seconds of waiting, even if
// the icon hasn't arrived.
constexpr int maxFlightSteps = 1000;
constexpr float keySpacing = 50;

bool AnimatorIsPlaying(const Animator& animator) { return animator.StateLength() > animator.NormalizedTime(); }

Routine Fly(Ref<Object> icon, Vec2 destination, float stepLength) {
    for (int step = 0; step < maxFlightSteps && Distance(icon->Position(), destination) > 1; ++step) {
        icon->SetPosition(MoveTowards(icon->Position(), destination, stepLength));
        co_await Seconds(stepTime);
    }
}

}  // namespace

void GameStartManager::UpdateCoinsNumber() { CountTo(coins, record().coins); }

void GameStartManager::UpdateGemsNumber() { CountTo(gems, record().hardCurrency); }

void GameStartManager::UpdateManaNumber() { CountTo(mana, record().scoreCastle); }

void GameStartManager::UpdateCurrencyNumber() {
    UpdateCoinsNumber();
    UpdateGemsNumber();
}

void GameStartManager::UpdateLivesNumber() {
    // The cap is written into the record itself, so lives above maxLives are dropped here and not
    // merely hidden.
    record().lives = std::min(record().lives, maxLives);
    CountTo(lives, record().lives);
    notEnoughLivesPopup.number->SetNumber(record().lives);
}

void GameStartManager::UpdateKeysNumber() {
    levelChestKeys = record().levelKeys;
    hud.keys.text->SetNumber(levelChestKeys);
}

// Raises the shown number, not the record, as a key lands. With 3 shown and 5 saved, two landings
// show 4 and then 5, and a third stays at 5.
void GameStartManager::UpdateKeysNumberPlusOne() {
    // A door may have been paid while the key was in the air.
    levelChestKeys = std::min(levelChestKeys + 1, record().levelKeys);
    hud.keys.text->SetNumber(levelChestKeys);
    StartRoutine(ClickAnimation(hud.keys.panel));
}

void GameStartManager::CountTo(Counter& counter, int value) {
    // Asking again for the value already being counted to leaves the count running instead of
    // restarting it.
    if (value == counter.current && counter.counting.IsRunning()) return;
    counter.counting.Stop();
    // The new count starts from the old target, not from the digits on screen: a count from 100 to
    // 150 that is interrupted by 180 goes on from 150.
    counter.counting =
        StartRoutine(IncreaseUINumberAnimation(counter.view->text, std::exchange(counter.current, value), value));
}

Routine GameStartManager::IncreaseUINumberAnimation(Ref<Text> label, int startNumber, int endNumber) {
    const CountSteps steps = StepsBetween(startNumber, endNumber);
    const char decimalSeparator = services().clock.DeviceCulture().decimalSeparator;
    for (int step = 1; step <= steps.count; ++step) {
        label->SetText(
            UIFriendlyNumber(static_cast<float>(std::max(0, startNumber + step * steps.step)), decimalSeparator));
        // The steps share half a second however many there are. With a count of zero the loop is
        // skipped, so nothing divides by zero.
        co_await Seconds(0.5 / steps.count);
    }
    co_await Seconds(stepTime);
    // Sets the exact end, whatever the steps added up to.
    label->SetText(UIFriendlyNumber(static_cast<float>(endNumber), decimalSeparator));
}

Routine GameStartManager::ClickAnimation(Ref<Object> objectToAnimate) {
    objectToAnimate->Get<Animator>()->SetFlag("isClicked", true);
    // A little longer than one frame at the 30 a second that OnFirstRun asks for, so the flag
    // outlasts a frame.
    co_await Seconds(0.04);
    objectToAnimate->Get<Animator>()->SetFlag("isClicked", false);
}

Routine GameStartManager::UpdateWinStreakNumber(float delta) {
    // Grows with the number of keys: three keys give a delta of 100 and a wait of 2 seconds, one
    // key gives 1.5. The streak is read after the wait, so a change in between is shown.
    co_await Seconds(delta / 200 + 1.5);
    const int streak = record().levelChestWinStreak;
    if (streak > 0) hud.winStreak->SetText("x" + std::to_string(KeysForNextWin(streak)));
    hud.winStreakPanel->SetActive(streak > 0);
}

// The count must not exceed the number of icons in keysFlying, which is indexed without a check.
void GameStartManager::ShowWonKeys(int count) {
    hud.keys.panel->Show();
    hud.keys.panel->Get<Animator>()->Rebind();
    for (int key = 0; key < count; ++key) {
        StartRoutine(FlyingKeyAnimation(hud.keysFlying[key], keySpacing * static_cast<float>(key)));
    }
    StartRoutine(UpdateWinStreakNumber(keySpacing * static_cast<float>(count - 1)));
    // Ends the hiding begun by an earlier win, which would otherwise take the panel away while
    // these keys fly.
    keyPanelHiding.Stop();
    keyPanelHiding = StartRoutine(HideKeyPanel());
}

Routine GameStartManager::FlyingKeyAnimation(Ref<Object> key, float delta) {
    co_await Seconds(0.1);
    const int jitter = engine().effectsRandom().Range(-30, 30);
    // Spreads the keys in a row: deltas of 0, 50 and 100 start 50 left of the button, level with
    // it and 50 right. The wait below then sends them off after 0.2, 0.45 and 0.7 seconds.
    key->SetPosition(hud.startButton->Position() + Vec2(delta - keySpacing, 100 + jitter));
    key->Show();
    co_await Seconds(delta / 200 + 0.2);

    const Vec2 destination = hud.keys.panel->Position();
    // Each step covers a share of the distance left, so the key slows down and might never arrive
    // exactly. Within 30 units counts as arrival, and 100 steps end the flight in any case.
    for (int step = 0; step < 100 && Distance(key->Position(), destination) > 30; ++step) {
        key->SetPosition(Lerp(key->Position(), destination, DeltaTime() * 3));
        co_await Seconds(stepTime);
    }
    key->Hide();
    // Only the sound depends on isActive; the number has to rise either way.
    if (isActive) uiSoundManager->KeysCollected();
    UpdateKeysNumberPlusOne();
}

Routine GameStartManager::HideKeyPanel() {
    co_await Seconds(3);
    hud.keys.panel->Get<Animator>()->SetFlag("hide", true);
    co_await Seconds(1);
    hud.keys.panel->Get<Animator>()->SetFlag("hide", false);
    hud.keys.panel->Hide();
}

void GameStartManager::ShowCoinsAnimation(Vec2 point, int amount, bool isUiAnimation) {
    StartRoutine(ShowCurrencyAnimation(point, amount, &coins, &GameStartManager::UpdateCoinsNumber, isUiAnimation));
}

void GameStartManager::ShowGemsAnimation(Vec2 point, int amount, bool isUiAnimation) {
    StartRoutine(ShowCurrencyAnimation(point, amount, &gems, &GameStartManager::UpdateGemsNumber, isUiAnimation));
}

void GameStartManager::ShowManaAnimation(Vec2 point, int amount, bool isUiAnimation) {
    // Nothing flies across a cut-scene, but the counter must be right when it is over.
    if (cinematicManager->AreStripesShown()) return UpdateManaNumber();
    StartRoutine(ShowCurrencyAnimation(point, amount, &mana, &GameStartManager::UpdateManaNumber, isUiAnimation));
}

Routine GameStartManager::WhilePanelIsOpen() {
    while (panelCurrentlyOpen) co_await Seconds(stepTime);
}

Routine GameStartManager::ShowCurrencyAnimation(Vec2 point, int amount, Counter* counter, Refresh refresh,
                                                bool isUiAnimation) {
    // A point of exactly zero means that none was given: the icons then start from the middle of
    // the screen or from the camera's position.
    if (point == Vec2{}) point = isUiAnimation ? engine().ScreenSize() * 0.5f : mainCamera->object().Position();
    const int spread = isUiAnimation ? 100 : 30;
    for (int icon = 0; icon < FlyingIconCount(amount); ++icon) {
        Vec2 firstMove = point;
        // The first icon keeps the starting point, and the others first scatter around it.
        if (icon > 0) {
            firstMove.x += static_cast<float>(engine().effectsRandom().Range(-spread, spread));
            firstMove.y += static_cast<float>(engine().effectsRandom().Range(-spread, spread));
        }
        StartRoutine(FlyingCurrencyAnimation(point, firstMove, counter->view, isUiAnimation));
    }

    co_await WhilePanelIsOpen();
    // The counter is refreshed on a timer, not when an icon lands, so it comes right whatever
    // becomes of the flights.
    co_await Seconds(2.1);
    (this->*refresh)();
    co_await Seconds(0.2);
    // Gains add up until their label has finished: 10 followed closely by 5 shows "+15". The old
    // labelling is stopped first, or it would set the sum back to zero under the new one.
    counter->added += amount;
    counter->labelling.Stop();
    counter->labelling = StartRoutine(AddedCurrencyAnimation(counter));
}

Routine GameStartManager::FlyingCurrencyAnimation(Vec2 point, Vec2 firstMove, const HudCounter* target,
                                                  bool isUiAnimation) {
    co_await WhilePanelIsOpen();
    co_await Seconds(0.2);
    // World points are turned into screen points only after the wait, as the camera may have moved
    // while a panel was open.
    if (!isUiAnimation) {
        point = mainCamera->WorldToScreen(point);
        firstMove = mainCamera->WorldToScreen(firstMove);
    }
    const float screenHeight = engine().ScreenSize().y;
    const Ref<Object> icon =
        AddFlyingIcon(isUiAnimation ? *hud.mainUIPanel : *hud.flyingCurrencyTarget, target->icon->PictureName());
    icon->SetPosition(point);
    // Size and speed both follow the screen's height, so a flight looks alike on different
    // screens: at 2048 the scale is 2, and a step of height / 65 crosses the full height in 65
    // steps.
    icon->SetScale(screenHeight / 1024);

    co_await Fly(icon, firstMove, screenHeight / 150);
    co_await Seconds(0.5);
    co_await Fly(icon, target->icon->object().Position(), screenHeight / 65);
    StartRoutine(ClickAnimation(target->panel));
    icon->Destroy();
    if (isActive) uiSoundManager->ManaCollected();
}

Routine GameStartManager::AddedCurrencyAnimation(Counter* counter) {
    const Ref<Text> label = counter->view->addedText;
    const Ref<Animator> animator = label->object().Get<Animator>();
    label->SetText("+" + std::to_string(counter->added));
    const Ref<Object> number = counter->view->text->object();
    // The number gives way to the label when PlaceGainLabel returns true, and is shown again at
    // the end in either case.
    number->SetActive(!PlaceGainLabel(hud, *counter->view));
    if (label->object().IsActive()) animator->Play("AddedCurrency_appear");
    co_await NextFrame();
    co_await NextFrame();
    while (label->object().IsActive() && AnimatorIsPlaying(*animator)) co_await NextFrame();
    label->SetText("");
    number->Show();
    counter->added = 0;
}

}  // namespace brisk

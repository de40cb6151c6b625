/*
 * Puts the castle into its cinema state and takes it out again: board locked, main interface
 * hidden, stripes shown, camera on the shot. HoldStripes keeps that state until cutsceneFinished
 * is raised, so whoever asks for stripes must lower the flag beforehand and raise it at the end.
 * The epic effect is built on the same stripes and looks after the flag itself.
 */
#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "story/CinematicManager.h"
#include "story/dialogs/DialogCastleManager.h"

namespace brisk {

void CinematicManager::ShowCinematicStripes(Shot shot) {
    // A routine stopped here skips its own closing steps. The new one sets the same state again
    // and undoes it at its end, so the board is not left locked.
    stripes.Stop();
    stripes = StartRoutine(HoldStripes(shot));
}

Routine CinematicManager::HoldStripes(Shot shot) {
    constexpr float closingSeconds = 0.5f;
    boardCastle->currentState = CastleState::boardLocked;
    gameStartManager->hud.mainUI->Hide();
    view.cinematicStripes->Show();
    view.cinematicStripeTop->Rebind();
    view.cinematicStripeBottom->Rebind();
    ZoomCamera(shot.size);
    // A shot at the origin counts as having no place, and the camera stays where it is. The flag
    // goes up before the move starts, because Glide lowers it on arrival and a later raise would
    // leave the loop below waiting.
    waitingForCamera = shot.point != Vec2{};
    if (waitingForCamera) MoveCameraToPosition(shot.point);

    while (waitingForCamera) co_await NextFrame();
    while (shot.hasDialog && !dialogCastleManager->dialogFinished) co_await NextFrame();
    while (!cutsceneFinished) co_await NextFrame();
    // Counted from the end of the scene, with the closing included: a showTime of 3 holds for 2.5
    // seconds and closes in the last 0.5.
    co_await Seconds(shot.showTime - closingSeconds);

    view.cinematicStripeTop->SetFlag("isFinished", true);
    view.cinematicStripeBottom->SetFlag("isFinished", true);
    if (shot.returnZoomBack) ZoomCamera(previousCameraZoom);
    co_await Seconds(closingSeconds);

    gameStartManager->hud.mainUI->Show();
    view.cinematicStripes->Hide();
    view.newCreatureName->Hide();
    boardCastle->currentState = CastleState::boardAvailable;
    // Left raised, so that a routine which looks at it before the next shot has set it goes on
    // waiting.
    waitingForCamera = true;
}

void CinematicManager::ShowNewCreatureName(std::string name) {
    view.newCreatureNameText->SetText(name);
    view.newCreatureName->Show();
}

void CinematicManager::PlayEpicEffect(float showTime, Vec2 point, float cameraSize) {
    cutsceneFinished = false;
    ShowCinematicStripes({.showTime = showTime, .point = point, .size = Framed(cameraSize), .returnZoomBack = true});
    StartRoutine(EpicEffect(showTime));
}

Routine CinematicManager::EpicEffect(float showTime) {
    while (waitingForCamera) co_await Seconds(0.01);
    view.awesomeWord->SetActive(engine().localization().CurrentLanguage() == "English");
    view.rainbowMagicPopup->Show();
    co_await FadeSky(true);
    // Each fade has 29 pauses of 0.01 seconds, so the two take about 0.6 together and the whole
    // effect lasts roughly showTime. For 3 seconds the pink sky stays for 2.4.
    co_await Seconds(showTime - 0.6);
    co_await FadeSky(false);
    view.rainbowMagicPopup->Hide();
    cutsceneFinished = true;
}

// The sky picture fades out as the colour behind it turns pink, and comes back the other way. To
// pink the share runs from 1/30 to 1, back from 29/30 to 0, so both ends are reached exactly. The
// last part has no pause after it.
Routine CinematicManager::FadeSky(bool toPink) {
    constexpr Color blue{0, 0.77f, 1, 1}, pink{1, 0.3f, 0.7f, 1};
    constexpr int parts = 30;
    const Ref<Object> backgroundSky = cameraMain->object().FindChild("backgroundSky");
    for (int done = 1; done <= parts; ++done) {
        const float pinkness = static_cast<float>(toPink ? done : parts - done) / parts;
        cameraMain->backgroundColor = Lerp(blue, pink, pinkness);
        backgroundSky->SetOpacity(1 - pinkness);
        if (done < parts) co_await Seconds(0.01);
    }
}

}  // namespace brisk

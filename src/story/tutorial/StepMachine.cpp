/*
 * Drives the tutorial from the step number in the save record. UpdateTutorialSteps is the hub: it
 * compares the saved step with runningStep, has StartStep launch the matching lesson, and then
 * refreshes the menu buttons and the hints. CompleteStep moves the saved number on, and RunStep
 * goes back to the hub when a lesson ends with that number changed. The constructor builds the
 * panels and arrows, while the managers are looked up later in OnFirstRun, which has to run before
 * the rest.
 */
#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"
#include "meta/creatures/CreaturePanelManager.h"
#include "meta/quests/QuestManager.h"
#include "meta/shop/ShopManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "state/GameData.h"
#include "story/CinematicManager.h"
#include "story/TutorialManager.h"
#include "story/rules/TutorialSteps.h"
#include "story/views/HelpPanel.h"

namespace brisk {
namespace {

// The face is the button's own image, and the contents are its child objects, which are tinted so
// that icons and labels change along with it.
void PaintButton(Object& button, Color face, Color contents) {
    button.Get<Image>()->color = face;
    for (Object* part : button.Children()) part->SetTint(contents);
}

void SaturateButton(Object& button) { PaintButton(button, Color{}, Color{}); }
void DesaturateButton(Object& button) { PaintButton(button, {0.55f, 0.52f, 0.64f}, {0.62f, 0.62f, 0.66f}); }

}  // namespace

// topPanelRest is read from the freshly built top panel, before a shift has moved it;
// PlaceTopPanel adds its shifts to this resting place.
TutorialManager::TutorialManager(const Hud& hud)
    : layers(hud),
      tutorialHintPanel(layers, HintPanel::Edge::top),
      tutorialHintPanelBottom(layers, HintPanel::Edge::bottom),
      tutorialArrow(TutorialArrow::AddTo(*layers.overPanels, "tutorialArrow")),
      localArrow(TutorialArrow::AddTo(*layers.overPanels, "localArrow")),
      tutorialArrowConfirmPopup(TutorialArrow::AddTo(*layers.overPanels, "tutorialArrowConfirmPopup")),
      topPanelRest(tutorialHintPanel.root->LocalPosition()),
      helpPanel(AddHelpPanel(hud)) {
    KeepCastleSignsClearOf(hud, *tutorialHintPanel.root);
}

// The record belongs to the castle, so this can be called only once OnFirstRun has found
// boardCastle.
SaveData& TutorialManager::record() const { return boardCastle->Save(); }

void TutorialManager::OnFirstRun() {
    boardCastle = FindAny<BoardCastle>();
    gameStartManager = FindAny<GameStartManager>();
    cinematicManager = FindAny<CinematicManager>();
    questManager = FindAny<QuestManager>();
    shopManager = FindAny<ShopManager>();
    creaturePanelManager = FindAny<CreaturePanelManager>();
    // The hand and the far pointers both take the castle's camera, so the castle has to be found
    // first.
    morganaHand = MorganaHand::AddTo(boardCastle->object(), *boardCastle->cameraMain);
    farPointers = FarPointers::AddTo(*layers.overCastle, *boardCastle->cameraMain);
    for (const HintPanel* panel : {&tutorialHintPanel, &tutorialHintPanelBottom}) {
        panel->closeButton->OnClick(this, &TutorialManager::ButtonCloseHintBanner);
    }
    tutorialArrow->GiveWayTo(*gameStartManager->itemInfoPanel.root);
    // This may start a lesson at once, so it comes after the managers, the hand and the pointers
    // are in place.
    UpdateTutorialSteps();
    ScaleArrowForSmallerScreen();
}

// Can be called repeatedly: a lesson that is still running for the saved step is left alone. A
// lesson that ended without completing its step is started again by the next call.
void TutorialManager::UpdateTutorialSteps() {
    // A step that ends while the player is away begins on the return, which runs the machine again.
    if (!boardCastle->isBuilt || gameStartManager->IsLeaving()) return;

    EndHint();
    // A save that has left the first campaign level has done with this step. CompleteStep ignores
    // the call at other steps, so repeating it on later visits changes nothing.
    if (record().level != SaveData::firstCampaignLevel) CompleteStep(step::firstLevel);
    // Done before the comparison below, so that StartStep receives the finished number, which has
    // no lesson, rather than the last one.
    if (record().tutorialStep == step::last) FinishTutorial();
    if (record().tutorialStep != runningStep || !stepRoutine.IsRunning()) StartStep(record().tutorialStep);
    UpdateMenuButtons();

    const std::vector<int>& rooms = record().roomStates;
    // A banner that was closed also lands in the second branch, where the help button goes only
    // when the last room with hints is open.
    if (const auto interval = HintInterval(rooms); interval && !hintBannerClosed) {
        RestartHintCo({.repeatHints = true, .delayBeforeStart = 3, .delayRepeat = *interval, .showAll = false});
    } else if (rooms[storyRoom::lastWithHints] >= RoomState::open) {
        gameStartManager->hud.helpButton->Hide();
    }
    // The label routine loops until it is no longer wanted, so it is started only when no copy is
    // running.
    if (IsWorkLabelWanted(rooms) && !workLabel.IsRunning()) workLabel = StartRoutine(ShowWorkHintLabelOnly());
}

// The exchange stores the new number and yields the previous one, so the test below looks at the
// step being left, not the one being entered.
void TutorialManager::StartStep(int number) {
    // When a lesson has just ended, the call comes from inside RunStep, and the routine stopped
    // here is the caller's own; RunStep has nothing left to do after it.
    stepRoutine.Stop();
    // The last lesson stays up until the player has tried the button.
    if (std::exchange(runningStep, number) != step::hintButton) ClearGuidance();
    if (number == step::firstMerge || number == step::furniture) record().removeSleepingCreature = true;
    // Restarted at each of these steps, with the old routine stopped first so that two never run
    // side by side.
    if (number >= step::firstLevel && number <= step::shop) {
        laziness.Stop();
        laziness = StartRoutine(MakeMageLazy());
    }

    const auto run = [this](Routine lesson) { stepRoutine = StartRoutine(RunStep(std::move(lesson))); };
    switch (number) {
        case step::arrival: return run(cinematicManager->ShowBalloonTutorial());
        case step::firstMerge: return run(ShowMergeTutorial());
        case step::keepMerging: return run(KeepMergingTutorial());
        case step::crystal: return run(cinematicManager->ShowCrystalTutorial());
        case step::cage: return run(UnlockCageTutorial());
        case step::furniture: return run(cinematicManager->ShowFurnitureTutorial());
        case step::wakeUp: return run(FirstWakeUpTutorial());
        case step::firstLevel: return run(cinematicManager->ShowDoorTutorial());
        case step::firstDoor: return run(FirstDoorOpened());
        case step::quests: return run(QuestMenuTutorial());
        case step::moreQuests: return run(QuestMenuTutorialContinue());
        case step::shop: return run(ShopMenuTutorial());
        case step::creatureMerge: return run(MergeTutorial());
        case step::praise: return run(FinalizeMergeTutorial());
        case step::hintButton: return run(HelpTutorial());
        default: return;
    }
}

// Every lesson waits at least once, so `stepRoutine` names it by the time it starts the next.
Routine TutorialManager::RunStep(Routine lesson) {
    co_await lesson;
    // An unchanged number means that the lesson ended without completing its step. Going back to
    // the hub then would start the same lesson again at once.
    if (record().tutorialStep != runningStep) UpdateTutorialSteps();
}

// Naming the completed step makes a late or repeated call harmless: if 4 is completed twice, the
// second call finds 5 and returns. The next lesson is not started here.
void TutorialManager::CompleteStep(int completed) {
    if (record().tutorialStep != completed) return;
    ++record().tutorialStep;
    boardCastle->gameData->SaveData();
}

// Leaves step::last behind, so the hub does not come here again for this save and the event is not
// repeated.
void TutorialManager::FinishTutorial() {
    record().tutorialStep = step::finished;
    boardCastle->gameData->SaveData();
    services().attribution.TrackEvent({services().settings.Get("attributionTutorialEndToken")});
}

// Changes colours only; it does not stop a locked button from receiving a press.
void TutorialManager::UpdateMenuButtons() {
    const auto paint = [](Object& button, bool isOpen) { isOpen ? SaturateButton(button) : DesaturateButton(button); };
    const Hud& hud = gameStartManager->hud;
    const int now = record().tutorialStep;
    paint(*hud.startButton, IsPlayOpen(now));
    paint(*hud.questsButton, IsQuestsPopupOpen(now));
    paint(*hud.itemShopButton, IsCreatureShopOpen(now));
    paint(*hud.creaturesButton, IsCreaturesPanelOpen(now));
    paint(*hud.helpButton, IsHintOpen(now, record().roomStates[storyRoom::dragon]));
}

// The routine's handle is not kept, so this class cannot stop the wait once it has begun.
void TutorialManager::EnableFeaturesAfterTutorial() { StartRoutine(WakeLateBuildings()); }

Routine TutorialManager::WakeLateBuildings() {
    co_await Seconds(0.5);
    boardCastle->UpdateMoneyTreeStatus();
    boardCastle->UpdateUnlockRoomStatus();
}

}  // namespace brisk

#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/CastleHosts.h"
#include "meta/GameStartManager.h"
#include "meta/panels/ConfirmPanel.h"
#include "meta/quests/QuestManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Sprite.h"
#include "state/SaveData.h"
#include "story/CinematicManager.h"
#include "story/TutorialManager.h"
#include "story/rules/TutorialSteps.h"

namespace brisk {
namespace {

constexpr Vec2 bodyHeight{0, MorganaHand::fingertipHeight};

/// A card that nobody sees is there at once.
void MoveCard(Object& card, Vec2 place, float seconds) {
    constexpr float speed = 1400;
    if (card.LocalPosition() == place) return;
    card.SetLocalPosition(card.IsActive() ? MoveTowards(card.LocalPosition(), place, speed * seconds) : place);
}

}  // namespace

void TutorialManager::PointAt(Object& start, HandMoveType move, Vec2 end) {
    isTutorialMove = true;
    morganaHandTarget = start;
    morganaHand->morganaHandChair->SetPicture("");
    gesture.Stop();
    repeatedGesture.Stop();
    repeatedGesture = StartRoutine(MoveFingerRepeat(start, end + bodyHeight, move));
}

void TutorialManager::StopPointing() {
    isTutorialMove = false;
    morganaHandTarget = nullptr;
}

void TutorialManager::EndTutorialMove() {
    // A press on the locked button must not take the hand away from its lesson.
    if (IsPlayOpen(record().tutorialStep)) isTutorialMove = false;
}

bool TutorialManager::IsScreenNarrow() const { return engine().ScreenSize().y > 1.5f * engine().ScreenSize().x; }

void TutorialManager::ScaleArrowForSmallerScreen() {
    if (IsScreenNarrow()) tutorialArrow->object().SetScale(0.8f);
}

void TutorialManager::PointLocalArrowAt(Object* button, ArrowPose pose) {
    constexpr float fullScale = 1.65f;
    localArrow->object().SetScale(fullScale * (IsScreenNarrow() ? pose.narrowScale : pose.squatScale));
    localArrow->PointAt(button, pose.side, pose.reach);
}

void TutorialManager::ClearGuidance() {
    tutorialHintPanel.Hide();
    tutorialHintPanelBottom.Hide();
    tutorialArrow->Hide();
    localArrow->Hide();
}

void TutorialManager::UpdatePreLevelArrow() {
    Object& confirmLevelButton = FindAny<ConfirmPanel>()->view.play->object();
    tutorialArrowConfirmPopup->PointAt(record().tutorialStep == step::firstLevel ? &confirmLevelButton : nullptr,
                                       TutorialArrow::Side::below);
}

void TutorialManager::MoveHintPanels(float topShift, float bottomShift) {
    topPanelShift = topShift;
    bottomPanelShift = bottomShift;
}

void TutorialManager::OnLateFrame() {
    morganaHand->object().SetOpacity(cinematicManager->AreStripesShown() ? 0 : 1);
    PlaceTopPanel();
    PlaceBottomPanel();
    PointFar();
}

// A side gives way only to the buttons that stand down it: on a narrow screen a fixed strip at each side would take
// what the player plainly sees there for out of sight, and stand its pointer on it.
Rect TutorialManager::FreeView() const {
    constexpr float clearOfTheEdges = 24;
    const Vec2 screen = engine().ScreenSize();
    float below = gameStartManager->hud.panelBottom->WorldBox().max.y;
    if (tutorialHintPanelBottom.IsShown()) below = std::max(below, tutorialHintPanelBottom.root->WorldBox().max.y);
    float above = screen.y, left = 0, right = screen.x;
    if (tutorialHintPanel.IsShown()) above = tutorialHintPanel.root->WorldBox().min.y;
    if (const auto* cover = FindAny<CastleScreenCover>()) {
        for (const Rect& top : cover->ShownTopCovers()) above = std::min(above, top.min.y);
        for (const Rect& button : cover->ShownSideButtons()) {
            if (button.Centre().x < screen.x / 2) {
                left = std::max(left, button.max.x);
            } else {
                right = std::min(right, button.min.x);
            }
        }
    }
    return {{left + clearOfTheEdges, below + clearOfTheEdges}, {right - clearOfTheEdges, above - clearOfTheEdges}};
}

// Only while the castle is the player's: not under a scene, a panel or a camera on its way. The hand may be off on
// an errand of its own, such as a box to work at, while an arrow at a button or a hint's pointers say what to do
// now; then it is left to be found where it is, rather than pointed at as a second way to go.
void TutorialManager::PointFar() {
    std::vector<FarPointers::Sought> sought;
    if (!gameStartManager->isUIOpen && cinematicManager->IsIdle() && !cinematicManager->IsCameraMoving()) {
        sought = soughtByHint;
        // Where an arrow, a hint or a card asks for something else, the hand that taps a box beside the lessons keeps
        // quiet, or the player would be sent two ways at once.
        const bool isBesideACard = morganaHandTarget == boxTappedBeside && tutorialHintPanel.IsShown();
        const bool isHandSeeking =
            isTutorialMove && morganaHandTarget && !isBesideACard && !tutorialArrow->ShownTarget();
        if (isHandSeeking && sought.empty()) sought.push_back({morganaHandTarget, "icons/hand"});
    }
    farPointers->Seek(std::move(sought), FreeView());
}

// The top card makes way for the key counter, and stands below the quests so as not to hide their heading.
void TutorialManager::PlaceTopPanel() {
    constexpr float underTheKeys = -80, belowTheQuests = -552;
    Object& card = *tutorialHintPanel.root;
    if (card.IsActive() && record().tutorialStep < step::shop && questManager->questsPanel->IsActiveSelf()) {
        return card.SetPosition({card.Position().x, engine().ScreenSize().y / 2 + belowTheQuests});
    }
    const float shift = topPanelShift + (gameStartManager->hud.keys.panel->IsActiveSelf() ? underTheKeys : 0);
    MoveCard(card, topPanelRest + Vec2(0, shift), DeltaTime());
}

// The bottom card keeps clear of whatever else is down there.
void TutorialManager::PlaceBottomPanel() {
    constexpr float onAPage = 96, overTheButtons = 262, overTheItemPanel = 462;
    const ItemInfoPanel& itemInfo = gameStartManager->itemInfoPanel;
    const bool hasItemPanel = itemInfo.root->IsActiveSelf() || itemInfo.maximize->object().IsActiveSelf();
    Object& card = *tutorialHintPanelBottom.root;
    if (gameStartManager->panelCurrentlyOpen) return card.SetLocalPosition({0, onAPage + bottomPanelShift});
    MoveCard(card, {0, (hasItemPanel ? overTheItemPanel : overTheButtons) + bottomPanelShift}, DeltaTime());
}

Routine TutorialManager::MoveFingerRepeat(Ref<Object> startItem, Vec2 end, HandMoveType move) {
    while (isTutorialMove && startItem && morganaHandTarget == startItem) {
        gesture = StartRoutine(MoveFingerOnce(startItem, end, move));
        while (gesture.IsRunning()) co_await Seconds(1);
    }
}

Routine TutorialManager::MoveFingerOnce(Ref<Object> startItem, Vec2 end, HandMoveType move) {
    Object& hand = morganaHand->object();
    hand.Hide();
    hand.SetPosition(startItem->Position() + bodyHeight);
    morganaHand->SetOpacity(1);
    morganaHand->morganaHandBoard->Rebind();
    hand.Show();

    if (move == HandMoveType::swipe) {
        co_await Pause(0.5);
        co_await SlideFinger(end);
    } else {
        co_await TapFinger(move == HandMoveType::taptap ? "isTap" : "isTapOnce");
    }
    if (move == HandMoveType::tapmovetap) {
        co_await Pause(0.5);
        co_await SlideFinger(end);
        co_await TapFinger("isTapOnce");
    }

    co_await Pause(0.3);
    constexpr int fadeSteps = 25;
    for (int left = fadeSteps; left > 0; --left) {
        morganaHand->SetOpacity(static_cast<float>(left) / fadeSteps);
        co_await Seconds(0.01);
    }
    hand.Hide();
}

Routine TutorialManager::TapFinger(const char* flag) {
    co_await Pause(0.1);
    morganaHand->morganaHandBoard->SetFlag(flag, true);
    co_await Pause(0.5);
    morganaHand->morganaHandBoard->SetFlag(flag, false);
    co_await Pause(0.3);
}

Routine TutorialManager::SlideFinger(Vec2 end) {
    Object& hand = morganaHand->object();
    while (isTutorialMove && Distance(hand.Position(), end) > 2.5f) {
        // A long frame takes the hand to its end, not past it.
        hand.SetPosition(Lerp(hand.Position(), end, std::min(1.0f, 3 * DeltaTime())));
        co_await NextFrame();
    }
}

// A gesture that is no longer wanted skips its waits.
Routine TutorialManager::Pause(double seconds) {
    if (isTutorialMove) co_await Seconds(seconds);
}

}  // namespace brisk

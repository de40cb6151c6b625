#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"
#include "meta/panels/ConfirmPanel.h"
#include "platform/engine/Sprite.h"
#include "state/SaveData.h"
#include "story/CinematicManager.h"
#include "story/TutorialManager.h"
#include "story/rules/TutorialSteps.h"

namespace brisk {
namespace {

constexpr Vec2 bodyHeight{0, MorganaHand::fingertipHeight};

}  // namespace

void TutorialManager::PointAt(Object& start, HandMoveType move, Vec2 end) {
    isTutorialMove = true;
    morganaHandTarget = start;
    morganaHand->morganaHandChair->SetPicture("");
    gesture.Stop();
    gesture = StartRoutine(MoveFingerRepeat(start, end + bodyHeight, move));
}

void TutorialManager::StopPointing() {
    isTutorialMove = false;
    morganaHandTarget = nullptr;
}

void TutorialManager::EndTutorialMove() {
    // A press on the locked button must not take the hand away from its lesson.
    if (IsPlayOpen(record().tutorialStep)) isTutorialMove = false;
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
    Object& top = *tutorialHintPanel.root;
    top.SetLocalPosition(top.LocalPosition() + Vec2(0, topShift));
    bottomPanelShift = bottomShift;
}

void TutorialManager::OnLateFrame() {
    morganaHand->object().SetOpacity(cinematicManager->AreStripesShown() ? 0 : 1);

    // The bottom card keeps clear of whatever else is down there.
    constexpr float onAPage = 96, overTheButtons = 262, overTheItemPanel = 462;
    const ItemInfoPanel& itemInfo = gameStartManager->itemInfoPanel;
    const bool hasItemPanel = itemInfo.root->IsActiveSelf() || itemInfo.maximize->object().IsActiveSelf();
    const float height = gameStartManager->panelCurrentlyOpen ? onAPage
                         : hasItemPanel                       ? overTheItemPanel
                                                              : overTheButtons;
    Object& card = *tutorialHintPanelBottom.root;
    const Vec2 place{0, height + bottomPanelShift};
    if (card.LocalPosition() == place) return;
    const bool glides = card.IsActive() && !gameStartManager->panelCurrentlyOpen;
    card.SetLocalPosition(glides ? MoveTowards(card.LocalPosition(), place, 1400 * DeltaTime()) : place);
}

Routine TutorialManager::MoveFingerRepeat(Ref<Object> startItem, Vec2 end, HandMoveType move) {
    while (isTutorialMove && startItem && morganaHandTarget == startItem) {
        co_await MoveFingerOnce(startItem, end, move);
        co_await Pause(0.1);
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
        hand.SetPosition(Lerp(hand.Position(), end, 3 * DeltaTime()));
        co_await NextFrame();
    }
}

// A gesture that is no longer wanted skips its waits.
Routine TutorialManager::Pause(double seconds) {
    if (isTutorialMove) co_await Seconds(seconds);
}

}  // namespace brisk

/*
 * Drives the tutorial one act at a time until the save reaches the wanted step. Each act tries the
 * sources of guidance in a fixed order: reaching the castle, an arrow, something to close, the
 * hand, and last the free play that suits the step. Each attempt returns whether it used up the
 * act, and the first that did ends it. If none does, a short wait lets the game's time go on.
 */
#include "drive/TutorialBot.h"

#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/Picking.h"
#include "castle/rules/MergeRules.h"
#include "drive/CastleTouches.h"
#include "meta/GameStartManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "state/SaveData.h"
#include "story/TutorialManager.h"
#include "story/rules/Stage.h"
#include "story/rules/TutorialSteps.h"

namespace brisk {
namespace {

/// A finger can get there, and the eye too.
bool IsInPlainSight(const Harness& game, Vec2 point) {
    const TutorialManager& tutorial = game.Get<TutorialManager>();
    // The hint cards are tested by their boxes as well as by the hit test below, so a point behind
    // one counts as hidden whether or not the card takes touches.
    for (const Object* card : {tutorial.tutorialHintPanel.root, tutorial.tutorialHintPanelBottom.root}) {
        if (card->IsActive() && card->WorldBox().Contains(point)) return false;
    }
    // Growing by -30 draws the edges in: a fingertip 20 units from the side counts as out of
    // reach, and the camera is moved instead.
    return Rect{{}, game.engine().ScreenSize()}.Grown(-30).Contains(point) && !game.engine().interface().HitTest(point);
}

}  // namespace

void TutorialBot::PlayToTheEnd() { PlayUntilStep(step::finished); }

void TutorialBot::PlayUntilStep(int wantedStep) {
    constexpr int kMostActsInAStep = 1500;
    for (int acts = 0, lastStep = -1; game.save().tutorialStep < wantedStep; ++acts) {
        // `exchange` stores the present step and returns the one before, so the count starts again
        // whenever the step changes. The limit is therefore for each step and not for the whole
        // tutorial.
        if (std::exchange(lastStep, game.save().tutorialStep) != game.save().tutorialStep) acts = 0;
        if (acts > kMostActsInAStep) throw DriveError("the tutorial does not go on: " + castle.Situation());
        Act();
    }
}

void TutorialBot::Act() {
    if (castle.GetToTheCastle() || FollowArrow() || castle.CloseSomething()) return;
    // While a page is open neither the hand nor free play is tried, since both act on the castle
    // beneath it.
    if (game.Get<GameStartManager>().isUIOpen || !(FollowHand() || PlayFreely())) game.Wait(0.3);
}

bool TutorialBot::FollowArrow() {
    const TutorialManager& tutorial = game.Get<TutorialManager>();
    // Context hints are advice that a player may leave, and the shop's would spend every coin.
    const bool isAdvice = tutorial.hintType != HintType::none ||
                          (game.save().tutorialStep > step::shop && game.FindTouchable("ShopBuy_Random_Egg"));
    // False lets `Act` go on to close the page or play freely.
    if (isAdvice) return false;
    for (const TutorialArrow* arrow :
         {tutorial.tutorialArrowConfirmPopup, tutorial.localArrow, tutorial.tutorialArrow}) {
        const Object* button = arrow->ShownTarget();
        if (!button) continue;
        // Without lives the button is not tapped. `StartLevel` takes over, and its result decides
        // whether the act is used up.
        if (button->Name() == "Play" && game.save().lives <= 0) return castle.StartLevel();
        game.Tap(button->Position());
        game.Wait(0.5);
        return true;
    }
    return false;
}

bool TutorialBot::FollowHand() {
    const TutorialManager& tutorial = game.Get<TutorialManager>();
    const BoardCastle& board = game.Get<BoardCastle>();
    const Ref<Object> target = tutorial.morganaHandTarget;
    // From the quests on, the hand only offers work.
    if (game.save().tutorialStep >= step::quests || !target || !tutorial.isTutorialMove) return false;

    // The touch goes to the drawn fingertip, which stands above the target's own position, so the
    // same lift is used for looking, picking and dragging.
    const Vec2 camera = board.cameraMain->object().Position(), lift{0, MorganaHand::fingertipHeight};
    game.Wait(0.2);
    // If the target, the hand or the camera changed during the pause, the point would be stale.
    // True ends the act, and the next one looks again.
    if (!target || tutorial.morganaHandTarget != target || board.cameraMain->object().Position() != camera) return true;

    const Vec2 fingertip = game.ToScreen(target->Position() + lift);
    if (!IsInPlainSight(game, fingertip)) {
        // Only the camera moves in this act. The touch follows in a later one, when the fingertip
        // is measured anew.
        ++timesHandWasOutOfReach;
        PanTo(game, target->Position());
    } else if (const Picked picked = PickAt(board, target->Position() + lift);
               picked.creature || (target->Get<ClickableInCastle>() && (picked.item || !picked.building))) {
        // A tap would only keep the creature or the item standing in the way.
        return false;
    } else if (game.save().tutorialStep == step::firstMerge) {
        game.Drag(fingertip, game.ToScreen(board.TilePosition(stage::firstMergeGoal) + lift));
        // If the drag did not bring the tutorial on, the bot makes the merge in its own way.
        if (game.save().tutorialStep == step::firstMerge) castle.MergeItems();
    } else if (const auto* building = target->Get<ClickableInCastle>(); building && building->IsAvailableForWork()) {
        game.DoubleTap(fingertip);
    } else {
        game.Tap(fingertip);
    }
    game.Wait(0.5);
    return true;
}

bool TutorialBot::PlayFreely() {
    // False here means there is nothing to do but wait. In `keepMerging`, for instance, items are
    // merged only while more mana is needed.
    switch (game.save().tutorialStep) {
        case step::firstMerge: return castle.MergeItems();
        case step::keepMerging: return game.Get<BoardCastle>().NeedMoreMana() && castle.MergeItems();
        case step::firstDoor: return game.Get<TutorialManager>().tutorialHintPanelBottom.IsShown() && castle.OpenDoor();
        case step::creatureMerge: return GatherMages();
        case step::hintButton:
            return castle.OpenDoor() || castle.ActivateCrystal() ||
                   (game.Get<BoardCastle>().NeedMoreMana() && (castle.MergeItems() || castle.OrderWork())) ||
                   castle.StartLevel();
        default: return false;
    }
}

bool TutorialBot::GatherMages() {
    const BoardCastle& board = game.Get<BoardCastle>();
    const auto isMage = [](const auto& creature) { return creature->creatureTag == itemTag::firstMage; };
    // Once there are enough mages for a merge the bot stops gathering and leaves the next move to
    // the tutorial.
    if (std::ranges::count_if(board.creatures, isMage) >= smallestMerge) return false;
    // The order matters, as the first success ends the act: eggs and crystals come first, work for
    // mana only while it is short, and the shop and a level last.
    return castle.MergeEggs() || castle.ActivateCrystal() ||
           (board.NeedMoreMana() && (castle.MergeItems() || castle.OpenSomething() || castle.OrderWork())) ||
           castle.BuyFromShop("Mage01_Egg_01") || castle.StartLevel();
}

}  // namespace brisk

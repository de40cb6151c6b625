/*
 * Shows the state of an item that stays where it is, through shine, bubbles and shaking, and
 * carries out the work that creatures do on it. A double tap leads to OrderCreatureToWork, which
 * sends a creature; each round of work then arrives in Damage. The points drop there at once,
 * while the bar and the return of colour follow in routines, so for a moment an item may look grey
 * although IsGrey is already false.
 */
#include <fmt/format.h>

#include "castle/BoardCastle.h"
#include "castle/BoardHintManager.h"
#include "castle/MoveableInCastle.h"
#include "castle/creatures/CreatureInCastle.h"
#include "castle/views/CastleEffects.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/Log.h"
#include "state/GameData.h"

namespace brisk {

void MoveableInCastle::RiseandShine() {
    // The look also carries the curse, so a cursed item keeps its grey and shows the highlight
    // through the animator flag alone.
    if (!IsGrey()) view.sprite->look = Look::shining;
    view.animator->SetFlag("isHighlighted", true);
}

void MoveableInCastle::StopRiseandShine() {
    if (!IsGrey()) view.sprite->look = Look::normal;
    view.animator->SetFlag("isHighlighted", false);
}

void MoveableInCastle::HighlightFor(CreatureInCastle& creature) {
    highlightingCreature = creature;
    RiseandShine();
    // OnFrame is what ends the shine, so an item at rest has to take part in frames again.
    Wake();
}

void MoveableInCastle::ShowHintBubble(HintBubble kind, int mergeCount) {
    HideHintBubble();
    const std::string text = kind == HintBubble::mergeFive
                                 ? engine().localization().Compose({Tr("MERGE 5"), " ", std::to_string(mergeCount)})
                                 : Tr(kind == HintBubble::open ? "OPEN" : "TapTwice");
    view.hintBar = AddBubble(object(), view.Overhead(), text);
    if (board->boardHintManager) board->boardHintManager->OnBubbleShown(*this);
}

void MoveableInCastle::HideHintBubble() {
    if (view.hintBar) view.hintBar->Destroy();
}

void MoveableInCastle::ShakePrison() {
    if (view.helpBanner || board->StateAt(tile) < RoomState::fogged) return;
    if (!Contains(board->families.prisonTags, Tag())) return;
    view.helpBanner = AddBubble(object(), view.Overhead(), Tr("HELP"));
    view.animator->SetFlag("isShaking", true);
}

void MoveableInCastle::ShakeEgg() {
    if (!isMoving && !isHighlightedPotentialMatch) view.animator->Play("wobble");
}

void MoveableInCastle::MakeGrey() { view.sprite->look = Look::grey; }

bool MoveableInCastle::IsAvailableForWork() const { return (IsGrey() || hitPoints > 0) && !board->IsTileLocked(tile); }

void MoveableInCastle::OrderCreatureToWork() {
    if (takenByCreature) {
        takenByCreature->isOrderedByPlayer = true;
        return;
    }
    // The first creature in the board's list that can be ordered gets the work, however far away
    // it stands.
    for (CreatureInCastle* creature : board->allBoardCreatures) {
        if (creature && creature->CanBeOrdered()) return WorkStartGreyOrRuins(*creature);
    }
    board->ShowNoAvailableCreaturesText();
}

void MoveableInCastle::WorkStartGreyOrRuins(CreatureInCastle& creature) {
    log().Info("Creature found: " + creature.object().Name());
    creature.OrderTo(object(), tile, takenByCreature);
}

void MoveableInCastle::Damage(int damage) {
    const bool isGrey = IsGrey();
    int& points = isGrey ? greyPoints : hitPoints;
    // What exceeds the curse is not carried over to the ruin: with 3 grey points, 10 hit points
    // and a damage of 5, the curse ends at 0 and the ruin keeps its 10.
    const int oldPoints = std::exchange(points, std::max(0, points - damage));
    if (isGrey) {
        board->CreateCursedEssenceFromGreyMoveable(tile);
        // Not left to the end of the fade, which a quit or a merge could cut short.
        if (points == 0) board->DeliverAfter(2.1f, [owner = board, tag = Tag()] { owner->TryAddTagInCollection(tag); });
    } else if (oldPoints > 0) {
        points > 0 ? board->CreateGarbageFromDamagedRuins(tile, damage) : board->ConvertRuins(*this);
    }
    if (oldPoints > 0 && IsAlive()) {
        view.animator->Play("wobble");
        // The new routine begins by destroying the bar, so an older one must not go on sliding it.
        barRoutine.Stop();
        barRoutine =
            StartRoutine(UpdateHPBar(oldPoints, points, isGrey ? greyPointsOriginal : hitPointsOriginal, isGrey));
    }
    board->gameData->SaveMoveables();
    board->gameData->SaveCreatures();
}

Routine MoveableInCastle::UpdateHPBar(int oldPoints, int newPoints, int originalPoints, bool isGrey) {
    if (view.hitPointBar.root) view.hitPointBar.root->Destroy();
    const ValueBar bar = view.hitPointBar =
        AddValueBar(object(), view.Overhead() + Vec2(0, 6), isGrey ? BarColor::blue : BarColor::gold);
    // From 8 to 5 points out of 10, the label goes from 8/10 to 5/10 and the fill from 0.8 to 0.5.
    // The casts matter, as whole numbers would divide to 0.
    const auto share = [originalPoints](int points) {
        return static_cast<float>(points) / static_cast<float>(originalPoints);
    };

    bar.root->Show();
    bar.label->SetText(fmt::format("{}/{}", oldPoints, originalPoints));
    bar.fill->fillAmount = share(oldPoints);
    co_await Seconds(0.3);
    bar.label->SetText(fmt::format("{}/{}", newPoints, originalPoints));
    co_await SlideBar(bar.fill, share(oldPoints), share(newPoints));
    bar.root->Destroy();
    // The look is asked, not the isGrey argument: if a further round cut short the bar that ended
    // the curse, the next bar still brings the colour back. The fade is a routine of its own, so
    // stopping barRoutine doesn't stop it.
    if (!IsGrey() && view.sprite->look == Look::grey) StartRoutine(MakeUnGrey());
}

Routine MoveableInCastle::MakeUnGrey() {
    view.FadeIntoColour();
    co_await Seconds(0.5);
    PlayUngreyFX(board->object(), object().Position());
}

}  // namespace brisk

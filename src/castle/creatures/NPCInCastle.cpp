/*
 * Puts the story characters on the castle board, flies or teleports them between tiles and turns
 * taps on one of them into gifts. A flight is split in two: the Fly routine changes `tile`,
 * `yOffset` and the speed, and OnFrame moves the object towards the RestPosition that follows from
 * them, while Fly polls ArrivedToTile to learn when to land. Teleports skip the way between and
 * set the place through SetPosition. A gift needs a press and then a release, and the bubble's
 * return depends on HasGifts.
 */
#include "castle/creatures/NPCInCastle.h"

#include <fmt/format.h>

#include "castle/BoardCastle.h"
#include "castle/Picking.h"
#include "castle/creatures/views/CreatureEffects.h"
#include "castle/rules/Buildings.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/services/Log.h"
#include "state/SaveData.h"
#include "state/UISoundManager.h"

namespace brisk {
namespace {

/// Characters wait for their cue in the first column, out in the sky, and are not shown there.
constexpr bool IsBackstage(TileCastle tile) { return tile.column == 0; }

}  // namespace

void BoardCastle::SetUpNPCs() {
    // At tutorial step 0 the first two start in column 0, which is backstage, so they stay
    // invisible until SetPosition or a flight brings them out.
    const bool isArriving = Save().tutorialStep == 0;
    merlinNPC = SetUpNPC(isArriving ? TileCastle{0, 0} : TileCastle{35, 33}, characterTag::merlin);
    morganaNPC = SetUpNPC(isArriving ? TileCastle{0, 1} : TileCastle{36, 32}, characterTag::morgana);
    evelinaNPC = SetUpNPC({0, 3}, characterTag::evelina);
    if (isArriving) balloonNPC = SetUpNPC({22, 36}, characterTag::balloon);
}

// Logs and returns null when the templates lack the tag, so the member that stores the result can
// be null.
NPCInCastle* BoardCastle::SetUpNPC(TileCastle tile, std::string_view tag) {
    const auto kind = figureTemplates.characters.find(tag);
    if (kind == figureTemplates.characters.end()) {
        log().Error(fmt::format("castle/figures.json has no character {}", tag));
        return nullptr;
    }
    Object& root = object().AddChild(std::string(tag));
    root.SetTag(tag);
    return &root.Add<NPCInCastle>(*this, kind->second, tile);
}

// The parameter `kind` has been moved from by the time `yOffset` is set, so the offset is read
// from the member through `this->`. That works because the class declares `kind` before `yOffset`.
NPCInCastle::NPCInCastle(BoardCastle& board, CharacterTemplate kind, TileCastle tile)
    : tile(tile), board(board), kind(std::move(kind)), yOffset(this->kind.yOffsetStand) {}

void NPCInCastle::OnCreate() {
    view = BuildCharacterView(object(), kind);
    // The view has to be built first, since SetPosition draws on it. Old and new tile are the same
    // here, so no entrance is played.
    SetPosition(tile);
    TurnToRest();
    timesToClickLeft = kind.timesToClickOriginal;
    view.ShowBubble(HasGifts());
}

Vec2 NPCInCastle::RestPosition() const { return board->TilePosition(tile) + Vec2(kind.xOffset, yOffset); }

bool NPCInCastle::ArrivedToTile() const { return !HasMoved(object().Position(), RestPosition()); }

void NPCInCastle::RotateToDirection(float x) { view.Face(x > object().Position().x); }

void NPCInCastle::TurnToRest() {
    if (kind.facing != 0) view.Face(kind.facing > 0);
}

void NPCInCastle::SetPosition(TileCastle place) {
    // Must be worked out before `tile` is overwritten. Going from {0, 0} to {35, 33} is an
    // entrance; from {35, 33} to {36, 32} is not.
    const bool isEntering = IsBackstage(tile) && !IsBackstage(place);
    tile = place;
    object().SetPosition(RestPosition());
    view.SetHeight(yOffset);
    view.SortByPlace();
    object().SetOpacity(IsBackstage(tile) ? 0 : 1);
    // Teleport still has isAppear set when it calls this, which keeps the enter clip from cutting
    // into her own way of appearing.
    if (isEntering && !view.animator->Flag("isAppear")) view.animator->Play("enter");
}

void NPCInCastle::GoToTile(TileCastle goal, bool isFastMove, bool keepCloudAfterMove) {
    flight.Stop();
    flight = StartRoutine(Fly(goal, isFastMove, keepCloudAfterMove));
}

Routine NPCInCastle::Fly(TileCastle goal, bool isFastMove, bool keepCloudAfterMove) {
    const bool isBalloon = object().Tag() == characterTag::balloon;
    npcState = NPCState::moving;
    SetStepping(true);
    object().SetOpacity(1);
    view.ShowBubble(false);
    // With `tile` still the old one, the new offset puts RestPosition straight above the old
    // place, so the figure rises on the spot for half a second before the goal changes.
    yOffset = kind.yOffsetFly;
    view.ShowCloud(true);
    view.animator->SetFlag("isFlying", !isBalloon);
    co_await Seconds(0.5);

    fastSpeed = isFastMove;
    tile = goal;
    // Something round would look like a paper cut-out as it turned.
    if (!isBalloon) RotateToDirection(RestPosition().x);
    while (!ArrivedToTile()) co_await Seconds(0.1);
    TurnToRest();

    // Lowering `yOffset` moves RestPosition down to the floor, and OnFrame glides there during the
    // 0.7 s because the state is still `moving`. A character that keeps its cloud skips this and
    // stays at flying height with its bubble hidden.
    if (!keepCloudAfterMove && !isBalloon) {
        fastSpeed = true;
        yOffset = kind.yOffsetStand;
        view.animator->SetFlag("isFlying", false);
        co_await Seconds(0.7);
        view.ShowCloud(false);
        PlayVanishFX(board->object(), object().Position());
        view.ShowBubble(HasGifts());
    }
    npcState = NPCState::idle;
}

void NPCInCastle::OnFrame() {
    if (npcState != NPCState::moving) return SetStepping(false);
    // The fast glide covers a share of the remaining way per frame and so slows near the goal; the
    // other keeps an even speed. As for the height, with yOffsetStand 0 and yOffsetFly 40 a
    // landing starts 40 above its goal: the distance is not over 40, so the height is 40 + 0 and
    // shrinks to 0 on the way down.
    const Vec2 from = object().Position(), goal = RestPosition();
    object().SetPosition(fastSpeed
                             ? Lerp(from, goal, board->itemsMovementSpeed / 3 * DeltaTime())
                             : MoveTowards(from, goal, kind.flightPace * board->creatuesMovementSpeed * DeltaTime()));
    // On the way, the floor beneath is taken to be as far down as it will be at the goal.
    view.SetHeight(Distance(from, goal) > kind.yOffsetFly ? yOffset : std::max(from.y - goal.y + yOffset, 0.0f));
    view.SortByPlace();
}

void NPCInCastle::EvilinaTeleportIn(TileCastle place) {
    teleport.Stop();
    teleport = StartRoutine(Teleport("isAppear", 0.2f, place));
    PlayDarkMagicFX(board->object(), board->TilePosition(place), 0.2f);
}

void NPCInCastle::EvilinaTeleportOut(TileCastle place) {
    PlayDarkMagicFX(board->object(), object().Position(), 1);
    teleport.Stop();
    teleport = StartRoutine(Teleport("isDisappear", 2, place));
}

Routine NPCInCastle::Teleport(std::string_view flag, float seconds, TileCastle place) {
    // Both flags are written because an earlier teleport that was stopped halfway leaves its own
    // flag set.
    for (std::string_view each : {"isAppear", "isDisappear"}) view.animator->SetFlag(each, each == flag);
    co_await Seconds(seconds);
    SetPosition(place);
    view.animator->SetFlag(flag, false);
}

bool NPCInCastle::IsAimedAt(Vec2 point) const {
    constexpr float reach = 24;
    if (!view.thoughtsBubble || !view.thoughtsBubble->IsActiveSelf()) return false;
    const Vec2 heart = object().Position() + Vec2(0, view.bounds.Centre().y);
    return std::min(Distance(point, heart), Distance(point, view.thoughtsBubble->Position())) < reach;
}

void NPCInCastle::OnNPCMouseDown() {
    if (board->currentState == CastleState::boardAvailable) firstTouchCoordinates = engine().input().PointerPosition();
}

void NPCInCastle::OnNPCMouseUp() {
    // Taking the press out clears it whatever follows, so one press serves at most one release.
    const auto pressed = std::exchange(firstTouchCoordinates, std::nullopt);
    if (!pressed || board->currentState != CastleState::boardAvailable || npcState != NPCState::idle) return;
    if (object().Tag() != characterTag::merlin) return;
    // The press is converted with the camera as it stands now. If the board was dragged along
    // meanwhile, the pressed screen point lies over another part of the world than the finger, and
    // this is no tap.
    if (!HasMoved(board->cameraMain->ScreenToWorld(*pressed), board->PointerInWorld())) TapOnMerlin();
}

bool NPCInCastle::HasGifts() const {
    return timesToClickLeft > 0 && board->StateOfRoom(milestoneRoom::firstCampaign) >= RoomState::fogged;
}

void NPCInCastle::TapOnMerlin() {
    board->uiSoundManager->FingerClick();
    // A count above 0 also means that the character was built with a bubble, which the next line
    // relies on.
    if (timesToClickLeft <= 0) return log().Info(object().Name() + ": too tired");
    if (!view.thoughtsBubble->IsActiveSelf() || !HasGifts() || !bubbleReady) return;

    log().Info(object().Name() + ": giving stuff");
    --timesToClickLeft;
    board->CreateBoxFromMerlin(tile);
    view.animator->Play("conjure");
    // With 3 gifts in a round, the first two taps leave 2 and 1 and hide the bubble for 0.1 s; the
    // third leaves 0 and starts the long wait.
    StartRoutine(timesToClickLeft > 0 ? BubbleAnimation(0.1f) : RestoreBubble());
}

Routine NPCInCastle::BubbleAnimation(float secondsAway) {
    bubbleReady = false;
    view.ShowBubble(false);
    co_await Seconds(secondsAway);
    view.ShowBubble(npcState == NPCState::idle && HasGifts());
    bubbleReady = true;
}

Routine NPCInCastle::RestoreBubble() {
    // The count is still 0 when this wait ends, so BubbleAnimation leaves the bubble hidden. It
    // can show only after the refill below, and during a flight it is left to the landing.
    co_await BubbleAnimation(kind.timerToRestoreBubble);
    timesToClickLeft = kind.timesToClickOriginal;
    view.ShowBubble(npcState == NPCState::idle && HasGifts());
}

}  // namespace brisk

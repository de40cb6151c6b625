/*
 * Offers the player one hint at a time once the menus are open. ContextHints waits for a quiet
 * castle, tries the hints in order and stops at the first that applies. That hint calls BeginHint,
 * sets up its pointers and hands HoldHint a condition; WatchHint polls it and calls EndHint when
 * it fails or something else claims the screen. The shared hintType tells EndHint whether there is
 * anything to clear and which kind. The shop's buying hint runs in a routine of its own, outside
 * this chain.
 */
#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/BoardHintManager.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/rules/MergeRules.h"
#include "castle/views/Signs.h"
#include "meta/GameStartManager.h"
#include "meta/quests/QuestManager.h"
#include "meta/shop/ShopManager.h"
#include "platform/engine/Engine.h"
#include "state/SaveData.h"
#include "story/CinematicManager.h"
#include "story/TutorialManager.h"
#include "story/rules/TutorialSteps.h"

namespace brisk {
namespace {

using ItemGroup = std::vector<Ref<MoveableInCastle>>;

// Fails for a group that is too small and for one in which any item has since disappeared, so it
// also serves to check a group that was found earlier.
bool IsWhole(const ItemGroup& group) {
    return std::ssize(group) >= smallestMerge &&
           std::ranges::all_of(group, [](const auto& item) { return item.Get(); });
}

/// The first three or more alike items that would merge, wherever in the open rooms they stand.
ItemGroup FindAlike(const BoardCastle& board, bool onlyEggs) {
    const BoardCastle::ItemGroup items = board.GetMoveabalesInUnlockedRooms();
    for (const MoveableInCastle* item : items) {
        if (onlyEggs && !board.families.IsEgg(item->Tag())) continue;
        ItemGroup alike;
        for (MoveableInCastle* other : items) {
            if (other->Tag() == item->Tag()) alike.emplace_back(other);
        }
        // Items at the end of their family have no next tag and cannot merge, however many there
        // are. The first kind that passes wins, and all of its items are returned, not just three.
        if (IsWhole(alike) && board.HasNextTag(item->Tag())) return alike;
    }
    return {};
}

/// Five alike are worth waiting for, since they give two; fewer are asked for three at a time.
int MergeAskedFor(const ItemGroup& group) { return std::ssize(group) >= bonusMerge ? bonusMerge : smallestMerge; }

/// As many of the alike items as the merge asked for takes, those that lie closest together.
ItemGroup Closest(const ItemGroup& group) {
    // Tries each item as a centre, takes its nearest neighbours and keeps the set whose bounding
    // box has the shortest diagonal. The group must be whole: its items are dereferenced
    // unchecked, and a shorter one would be padded with empty entries by the resize.
    ItemGroup best;
    float bestSpread = 0;
    for (const auto& first : group) {
        ItemGroup near = group;
        const Vec2 from = first->object().Position();
        std::ranges::stable_sort(near, {}, [&](const auto& item) { return Distance(item->object().Position(), from); });
        // Four alike are cut to three, seven to five. The centre itself is at distance zero and so
        // sorts to the front.
        near.resize(MergeAskedFor(group));
        Rect box{from, from};
        for (const auto& item : near) box = box.Joined({item->object().Position(), item->object().Position()});
        if (best.empty() || Length(box.Size()) < bestSpread)
            std::tie(best, bestSpread) = std::pair(near, Length(box.Size()));
    }
    return best;
}

}  // namespace

bool TutorialManager::IsNothingToInterrupt() const {
    return IsNothingButTheWayToInterrupt() && !tutorialHintPanel.IsShown() && !tutorialHintPanelBottom.IsShown();
}

// Leaves the hint cards out of account, unlike IsNothingToInterrupt, so it can be true while a
// card is showing.
bool TutorialManager::IsNothingButTheWayToInterrupt() const {
    return gameStartManager && !gameStartManager->isUIOpen &&
           boardCastle->currentState == CastleState::boardAvailable && cinematicManager->IsIdle();
}

bool TutorialManager::IsShowingTheWay() const {
    return tutorialHintPanel.IsShown() || tutorialHintPanelBottom.IsShown() || (isTutorialMove && morganaHandTarget) ||
           tutorialArrow->ShownTarget();
}

// True means a card may be shown: either the item panel is closed, or the first door's room is not
// open yet and the card takes precedence.
bool TutorialManager::DontCoverInfoPanel() const {
    return !gameStartManager->itemInfoPanel.root->IsActiveSelf() ||
           boardCastle->StateOfRoom(storyRoom::firstDoor) < RoomState::open;
}

bool TutorialManager::IsCastleFreeForHints() const {
    return IsNothingToInterrupt() && DontCoverInfoPanel() && !gameStartManager->IsCurtainClosed();
}

// The chain

void TutorialManager::RestartHintCo(HintPlan plan) {
    // The chain is stopped before the hint is cleared, so it cannot put up another in between.
    // Before the menus open, nothing is started in its place.
    contextualHintCo.Stop();
    EndHint();
    if (record().tutorialStep >= menusOpenStep) contextualHintCo = StartRoutine(ContextHints(plan));
}

// The plan is a copy that the routine changes as it goes: the first round uses delayBeforeStart
// and showAll as given, later ones wait delayRepeat and no longer show all. A request from the
// help button thus starts at once and repeats after 30 seconds.
Routine TutorialManager::ContextHints(HintPlan plan) {
    while (true) {
        while (!IsCastleFreeForHints()) co_await NextFrame();
        if (plan.delayBeforeStart > 0) co_await Seconds(plan.delayBeforeStart);
        // Asked again because the player may have opened something during the delay.
        if (IsCastleFreeForHints()) {
            for (const Hint hint : HintOrder(record().roomStates, plan.showAll)) {
                if (TryHint(hint)) break;
            }
            while (!IsCastleFreeForHints()) co_await NextFrame();
        }
        // A visible hint itself keeps the castle from being free, so the wait above lasts as long
        // as the hint does. The next delay therefore counts from its end, not its start.
        if (!plan.repeatHints || hintBannerClosed) co_return;
        plan.delayBeforeStart = plan.delayRepeat;
        plan.showAll = false;
    }
}

// Returns true only if a hint is now on screen; false lets the chain go on to the next one.
bool TutorialManager::TryHint(Hint hint) {
    const Hud& hud = gameStartManager->hud;
    switch (hint) {
        case Hint::crystal:
            return HintAtBuilding(boardCastle->FindActiveCrystal(), HintType::activateCry, "hint_menu_016");
        case Hint::door: return HintAtBuilding(boardCastle->FindActiveDoor(), HintType::activateDoor, "hint_menu_017");
        case Hint::shop: return HintAtButton(CanAffordCreature(), hud.itemShopButton, HintType::shop, "hint_menu_019");
        case Hint::quests:
            return HintAtButton(questManager->mainMenuBadge->IsActiveSelf(), hud.questsButton, HintType::quest,
                                "hint_menu_018");
        case Hint::merge: return HintMerge();
        case Hint::ruins:
        case Hint::cursed: return HintAtChore(hint);
        case Hint::work: return HintWork();
        case Hint::playForDoors:
            return HintAtButton(std::ranges::count(record().roomStates, RoomState::locked) > 0, hud.startButton,
                                HintType::getKeys, "hint_menu_021");
        // Has no condition of its own, so it is the fallback: a hint ordered after it would not be
        // reached.
        case Hint::play: return HintAtButton(true, hud.startButton, HintType::getKeys, "hint_menu_022");
    }
    return false;
}

// One hint's life

void TutorialManager::BeginHint(HintType type, std::string_view term) {
    // The old hint must be ended before the new type is stored, because EndHint cleans up
    // according to hintType.
    EndHint();
    hintType = type;
    // EndHint does nothing when no hint was active, yet a lesson may have left the arrow up.
    tutorialArrow->Hide();
    tutorialHintPanel.Show(term);
}

// Call it after BeginHint, whose hintType it reads. The close button appears from the step after
// hintButton on, and not for crystals and doors, which the player needs in order to progress.
void TutorialManager::HoldHint(Condition mayStay) {
    const bool isUrgent = hintType == HintType::activateCry || hintType == HintType::activateDoor;
    if (record().tutorialStep > step::hintButton && !isUrgent) tutorialHintPanel.ShowCloseButton();
    shownHint = StartRoutine(WatchHint(std::move(mayStay)));
}

// Pauses before the first test, then checks ten times a second. The condition is evaluated first,
// so the merge hint can use it to update its card as well.
Routine TutorialManager::WatchHint(Condition mayStay) {
    do {
        co_await Seconds(0.1);
    } while (mayStay() && !gameStartManager->isUIOpen && !tutorialHintPanelBottom.IsShown() &&
             cinematicManager->IsIdle());
    // EndHint also stops shownHint, which is this very routine, so no work may be placed after
    // this call.
    EndHint();
}

// Can be called at any time, as it returns at once when no hint is active. Pointers are emptied as
// they are read, and the hand is released only if it is on the hinted item, so a hand that points
// elsewhere is left alone.
void TutorialManager::EndHint() {
    if (hintType == HintType::none) return;
    if (hintType == HintType::merge) {
        boardCastle->boardHintManager->RemoveHintsFromMergeableItems();
        HideMergeBubbles();
    }
    hintType = HintType::none;
    soughtByHint.clear();
    shownHint.Stop();
    tutorialHintPanel.Hide();
    tutorialArrow->Hide();
    // A box that the hand is pointing at keeps its bubble.
    if (ClickableInCastle* box = std::exchange(hintedBox, nullptr); box && morganaHandTarget != &box->object()) {
        box->HideHintBubble();
    }
    if (MoveableInCastle* item = std::exchange(hintedItem, nullptr)) {
        item->HideHintBubble();
        if (morganaHandTarget == &item->object()) StopPointing();
    }
}

// The hints

bool TutorialManager::HintAtBuilding(ClickableInCastle* building, HintType type, std::string_view term) {
    if (!building) return false;
    BeginHint(type, term);
    cinematicManager->MoveAndZoomCamera(building->object().Position(), CinematicManager::keepSize);
    // Has to follow BeginHint, which may clear this list through EndHint.
    soughtByHint = {{building->object(), type == HintType::activateDoor ? "icons/door" : "icons/dark_crystal"}};
    const int roomID = building->roomID;
    HoldHint(
        [this, roomID, state = boardCastle->StateOfRoom(roomID)] { return boardCastle->StateOfRoom(roomID) == state; });
    return true;
}

bool TutorialManager::HintAtButton(bool applies, Object* button, HintType type, std::string_view term) {
    if (!applies) return false;
    BeginHint(type, term);
    tutorialArrow->PointAt(button);
    // The condition always holds; pressing the button opens a menu, and it is the open UI that
    // makes WatchHint end the hint.
    HoldHint([] { return true; });
    return true;
}

bool TutorialManager::HintMerge() {
    ItemGroup group = FindMergeGroup();
    if (!IsWhole(group)) return false;

    // The text is empty because ShowMerge fills the card on the next line.
    BeginHint(HintType::merge, "");
    tutorialHintPanel.ShowMerge(boardCastle->ChoseMoveableImageByTag(group.front()->Tag()), MergeAskedFor(group));
    ShowWhereToMerge(group);
    const bool keepsToEggs =
        record().tutorialStep == step::creatureMerge && boardCastle->families.IsEgg(group.front()->Tag());
    // The hint ends as soon as one item of the group is gone. Until then it can switch: if three
    // of one kind are on show and five of another turn up, the group, the card and the bubbles
    // change to the five. While the tutorial waits for hatching mages, a group of eggs is kept.
    HoldHint([this, group, keepsToEggs]() mutable {
        if (!IsWhole(group)) return false;
        const ItemGroup& five = boardCastle->boardHintManager->mergeFiveCombination;
        if (!keepsToEggs && IsWhole(five) && five.front()->Tag() != group.front()->Tag()) {
            group = five;
            if (tutorialHintPanel.IsShown()) {
                tutorialHintPanel.ShowMerge(boardCastle->ChoseMoveableImageByTag(group.front()->Tag()),
                                            MergeAskedFor(group));
                ShowWhereToMerge(group);
            }
        }
        return true;
    });
    return true;
}

// The card shows what to merge and how many; the camera brings as many as that which lie closest together into the part
// of the screen that the card and the buttons leave free, and each carries a bubble that says the same number, so that
// none has to be searched for.
void TutorialManager::ShowWhereToMerge(const ItemGroup& group) {
    HideMergeBubbles();
    const ItemGroup chosen = Closest(group);
    // Starts at a real item, since an empty box would pull the world's origin into view.
    Rect world{chosen.front()->object().Position(), chosen.front()->object().Position()};
    for (const auto& item : chosen) {
        const Vec2 foot = item->object().Position(), top = item->RestPosition() + item->view.Overhead();
        world = world.Joined({foot, foot}).Joined(BubbleBox().Moved(top));
        // An item that already has a bar is still framed, but gets no bubble and is not listed, so
        // HideMergeBubbles leaves it alone.
        if (item->view.hintBar) continue;
        item->ShowHintBubble(HintBubble::mergeFive, MergeAskedFor(group));
        mergeBubbles.push_back(item);
    }
    // Those that even the widest view leaves out, or the player pans away from, are pointed at.
    soughtByHint.clear();
    for (const auto& item : chosen)
        soughtByHint.push_back({item->object(), boardCastle->ChoseMoveableImageByTag(item->Tag())});
    cinematicManager->FrameCamera(world, FreeView());
}

void TutorialManager::HideMergeBubbles() {
    // The list is emptied first, and items that have merged away in the meantime are skipped.
    for (const Ref<MoveableInCastle>& item : std::exchange(mergeBubbles, {})) {
        if (item) item->HideHintBubble();
    }
}

ItemGroup TutorialManager::FindMergeGroup() {
    // The tutorial is waiting for mages to hatch.
    if (record().tutorialStep == step::creatureMerge) {
        if (ItemGroup eggs = FindAlike(*boardCastle, true); !eggs.empty()) return eggs;
    }
    BoardHintManager& bubbles = *boardCastle->boardHintManager;
    // The five found earlier are reused while they are whole. Otherwise their marks are removed
    // before the search, and if no five turn up, any three alike will do.
    if (!IsWhole(bubbles.mergeFiveCombination)) {
        bubbles.RemoveHintsFromMergeableItems();
        bubbles.FindMergeFiveHint();
    }
    if (IsWhole(bubbles.mergeFiveCombination)) return bubbles.mergeFiveCombination;
    return FindAlike(*boardCastle, false);
}

bool TutorialManager::CanAffordCreature() const {
    return record().hardCurrency >= luckyEggPrice || CanBuyMageEgg(record(), shopManager->shopPriceIncrease);
}

void TutorialManager::ShowInShopBuyHint() {
    // The shop's own lesson has the panel and the arrow.
    if (record().tutorialStep == step::shop) return;
    // Read before the stop, which would make it false. It lets the last branch clear guidance only
    // if this hint had put it there.
    const bool wasShown = inShopHint.IsRunning();
    inShopHint.Stop();
    if (boardCastle->StateOfRoom(storyRoom::ruins) < RoomState::fogged && CanAffordCreature()) {
        inShopHint = StartRoutine(InShopBuyHint());
    } else if (wasShown) {
        ClearGuidance();
    }
}

Routine TutorialManager::InShopBuyHint() {
    constexpr std::size_t luckyEggCard = 0, mageEggCard = 2;
    // The currency is settled once, at the start, and gems come first when there are enough.
    const bool paysInGems = record().hardCurrency >= luckyEggPrice;
    const int coins = record().coins;
    ClearGuidance();
    tutorialHintPanelBottom.Show("hint_menu_019", HintPanel::Over::panels);
    PointLocalArrowAt(ShopBuyButton(paysInGems ? luckyEggCard : mageEggCard), arrowPose::shopCard);

    // In gems the hint lasts while another egg is affordable: from 100 a purchase leaves 25 and
    // ends it, from 160 it leaves 85 and the hint stays. In coins any spending ends it, while
    // earning more does not.
    while (shopManager->creaturesPanel->IsActive() &&
           (paysInGems ? record().hardCurrency >= luckyEggPrice : record().coins >= coins)) {
        co_await NextFrame();
    }
    tutorialHintPanelBottom.Hide();
    localArrow->Hide();
}

// The buttons

void TutorialManager::ButtonShowHint() {
    tutorialArrow->Hide();
    tutorialHintPanel.Hide();
    // Must be reset before the restart, or the chain would stop after a single round.
    hintBannerClosed = false;
    RestartHintCo({.repeatHints = boardCastle->StateOfRoom(storyRoom::ruins) < RoomState::fogged,
                   .delayBeforeStart = 0,
                   .delayRepeat = 30,
                   .showAll = true});
}

void TutorialManager::ButtonCloseHintBanner() {
    gameStartManager->PlayButtonSound();
    // The chain reads this flag at the end of its round and then stops repeating.
    hintBannerClosed = true;
    isTutorialMove = false;
    EndHint();
    ClearGuidance();
}

void TutorialManager::ButtonOpenHintPanel() {
    if (record().tutorialStep < menusOpenStep) return gameStartManager->ShowFloatingTerm("LOCKED");
    ClearGuidance();
    gameStartManager->ShowPanel(*helpPanel);
}

}  // namespace brisk

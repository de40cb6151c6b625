/*
 * Marks one group of alike items with merge bubbles and lays these out together with the bubbles
 * of other items and buildings. A routine runs for as long as the manager does: while a group is
 * marked it spreads the bubbles anew every tenth of a second, and once the group breaks it clears
 * them, waits and searches again. The list of marked items is also that routine's state, empty
 * meaning that no hint is up. Items and buildings with other bubbles are kept in lists of their
 * own, which are pruned at each spreading.
 */
#include "castle/BoardHintManager.h"

#include <algorithm>
#include <functional>
#include <map>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/rules/Buildings.h"
#include "castle/rules/MergeRules.h"
#include "castle/rules/SignRoom.h"
#include "castle/views/Signs.h"
#include "state/SaveData.h"

namespace brisk {

void BoardHintManager::OnFirstRun() {
    board = FindAny<BoardCastle>();
    // Both routines use `board`, so it has to be found first.
    StartRoutine(KeepListUpdated());
    ShowChestOpenHints();
}

Routine BoardHintManager::KeepListUpdated() {
    while (true) {
        const bool isBroken = std::ranges::any_of(mergeFiveCombination, [](const auto& item) { return !item; });
        // One vanished item is enough to end the hint for the whole group. On an empty list this
        // does nothing.
        if (isBroken || std::ssize(mergeFiveCombination) < bonusMerge) RemoveHintsFromMergeableItems();
        if (!mergeFiveCombination.empty()) {
            SpreadBubbles();
            co_await Seconds(0.1);
            continue;
        }

        // A search that someone else asks for in the meantime needs watching too.
        const int pause = board->StateOfRoom(milestoneRoom::firstCampaign) < RoomState::open ? 20 : 60;
        // A pause of 20 makes 200 waits of 0.1 s. A group marked from elsewhere ends the wait at
        // the next tenth.
        for (int tenths = 0; tenths < 10 * pause && mergeFiveCombination.empty(); ++tenths) {
            // Bubbles grow as the camera draws back, and then need more room among each other.
            if (!otherBubbles.empty() || !buildingBubbles.empty()) SpreadBubbles();
            co_await Seconds(0.1);
        }
        // Nothing may draw the eye from the tutorial's first merge.
        if (mergeFiveCombination.empty() && board->Save().tutorialStep > 1) FindMergeFiveHint();
    }
}

void BoardHintManager::FindMergeFiveHint() {
    RemoveHintsFromMergeableItems();
    const Tags tags = board->GetMoveabaleTagsInUnlockedRooms();
    std::map<std::string_view, int> counts;
    // The keys are views into `tags`, which must therefore outlive `counts` and stay unchanged.
    for (const std::string& tag : tags) ++counts[tag];

    // The first tag with enough items wins, not the most frequent one. All its items are then
    // marked, even beyond `bonusMerge`.
    const auto chosen = std::ranges::find_if(
        tags, [&](const std::string& tag) { return counts[tag] >= bonusMerge && board->HasNextTag(tag); });
    if (chosen == tags.end()) return;
    for (MoveableInCastle* item : board->GetMoveabalesInUnlockedRooms()) {
        if (item->Tag() == *chosen) PlaceHintsOnMergeableItem(*item);
    }
    SpreadBubbles();
}

void BoardHintManager::PlaceHintsOnMergeableItem(MoveableInCastle& item) {
    // Listed before the bubble is shown, so that a call of `OnBubbleShown` for it finds the item
    // here and leaves it out of `otherBubbles`.
    mergeFiveCombination.push_back(item);
    item.ShowHintBubble(HintBubble::mergeFive, bonusMerge);
}

void BoardHintManager::OnItemCreated(MoveableInCastle& item) {
    // The first item may be gone already; the newcomer then gets no bubble, as the group is about
    // to be cleared.
    const MoveableInCastle* first = mergeFiveCombination.empty() ? nullptr : mergeFiveCombination.front().Get();
    if (first && first->Tag() == item.Tag()) {
        PlaceHintsOnMergeableItem(item);
        SpreadBubbles();
    }
}

void BoardHintManager::OnBubbleShown(MoveableInCastle& item) {
    const auto holds = [&](const std::vector<Ref<MoveableInCastle>>& list) {
        return std::ranges::count(list, &item, &Ref<MoveableInCastle>::Get) > 0;
    };
    if (holds(mergeFiveCombination)) return;
    if (!holds(otherBubbles)) otherBubbles.push_back(item);
    SpreadBubbles();
}

void BoardHintManager::OnBubbleShown(ClickableInCastle& building) {
    if (std::ranges::count(buildingBubbles, &building, &Ref<ClickableInCastle>::Get) == 0) {
        buildingBubbles.push_back(building);
    }
    SpreadBubbles();
}

void BoardHintManager::SpreadBubbles() {
    // `mergeFiveCombination` is not pruned here, since its empty references tell `KeepListUpdated`
    // that the group is broken.
    std::erase_if(otherBubbles, [](const auto& item) { return !item || !item->view.hintBar; });
    std::erase_if(buildingBubbles, [](const auto& building) { return !building || !building->view.hintBar; });
    struct Shown {
        Object* bubble;
        Vec2 overhead;  ///< its place over what it belongs to
    };
    std::vector<Shown> shown;
    std::vector<Rect> bubbles;
    const auto add = [&](Object* bubble, Vec2 foot, Vec2 overhead) {
        // An item can be in both item lists, if it had another bubble before its group was marked.
        // Counted twice, its bubble would have to make room for itself.
        if (!bubble || std::ranges::count(shown, bubble, &Shown::bubble) > 0) return;
        shown.push_back({bubble, overhead});
        bubbles.push_back(BubbleBox(*bubble).Moved(foot + overhead));
    };
    for (const auto& list : {std::cref(mergeFiveCombination), std::cref(otherBubbles)}) {
        for (MoveableInCastle* item : list.get()) {
            if (item) add(item->view.hintBar, item->RestPosition(), item->view.Overhead());
        }
    }
    for (ClickableInCastle* building : buildingBubbles) {
        add(building->view.hintBar, building->object().Position(), building->view.overhead);
    }
    // The qualifier is needed because the method of the same name hides the free function. Offsets
    // come back in the order of `bubbles`, which matches `shown`.
    const std::vector<Vec2> offsets = brisk::SpreadBubbles(bubbles);

    for (std::size_t index = 0; index < shown.size(); ++index) {
        Object& bubble = *shown[index].bubble;
        // One that stands alone may come in from the screen's edge; one of a crowd would cover its neighbours.
        const Rect near = bubbles[index].Grown(bubbles[index].Size().x);
        // Compares addresses, as each box overlaps its own grown one.
        const auto isNear = [&](const Rect& other) { return &other != &bubbles[index] && near.Overlaps(other); };
        LetComeInFromEdges(bubble, std::ranges::none_of(bubbles, isNear));
        // Starts from the resting place and not from where the bubble is now, so repeated runs
        // don't add up their offsets.
        PlaceSign(bubble, shown[index].overhead + offsets[index]);
    }
}

void BoardHintManager::RemoveHintsFromMergeableItems() {
    // The list is emptied before the first bubble is hidden, so the loop walks a copy that nothing
    // else can change.
    for (MoveableInCastle* item : std::exchange(mergeFiveCombination, {})) {
        if (item) item->HideHintBubble();
    }
}

void BoardHintManager::ShowChestOpenHints() { StartRoutine(HintAtChests()); }

Routine BoardHintManager::HintAtChests() {
    co_await Seconds(1);
    const bool isBeginner = board->StateOfRoom(milestoneRoom::allFeatures) < RoomState::fogged;
    for (MoveableInCastle* item : board->GetMoveabalesInUnlockedRooms()) {
        const bool isHinted = std::ranges::count(mergeFiveCombination, item, &Ref<MoveableInCastle>::Get) > 0;
        // A royal chest gets the bubble in any case, a first chest only for a beginner and when it
        // isn't marked for a merge, whose bubble it would otherwise replace.
        if (item->Tag() == itemTag::royalChest || (item->Tag() == itemTag::firstChest && isBeginner && !isHinted)) {
            item->ShowHintBubble(HintBubble::open);
        }
    }
}

}  // namespace brisk

#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Component.h"

namespace brisk {

class BoardCastle;
class ClickableInCastle;
class MoveableInCastle;

/// Puts bubbles over items that deserve a look: five alike that could merge, and chests that wait to be opened.
class BoardHintManager final : public Component {
public:
    void FindMergeFiveHint();
    void PlaceHintsOnMergeableItem(MoveableInCastle& item);
    void RemoveHintsFromMergeableItems();
    /// A new item that is like the hinted ones gets their bubble too.
    void OnItemCreated(MoveableInCastle& item);
    /// After a second.
    void ShowChestOpenHints();
    /// Any item's or building's new bubble makes room among the others, whoever asked for it.
    void OnBubbleShown(MoveableInCastle& item);
    void OnBubbleShown(ClickableInCastle& building);

    std::vector<Ref<MoveableInCastle>> mergeFiveCombination;

private:
    void OnFirstRun() override;
    Routine KeepListUpdated();
    Routine HintAtChests();
    /// Keeps the bubbles of neighbouring items from covering each other.
    void SpreadBubbles();

    Ref<BoardCastle> board;
    /// Items with a bubble of another hint than the five alike: a chest, or what a lesson asks to merge.
    std::vector<Ref<MoveableInCastle>> otherBubbles;
    /// Buildings with a bubble, such as a box that waits for a creature.
    std::vector<Ref<ClickableInCastle>> buildingBubbles;
};

}  // namespace brisk

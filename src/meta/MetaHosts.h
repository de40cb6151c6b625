#pragma once

// What the castle's interface asks of the story. A component above implements each interface; every call returns at
// once.

namespace brisk {

class MoveableInCastle;
class Object;

class MetaTutorial {
public:
    virtual ~MetaTutorial() = default;

    virtual void UpdateTutorialSteps() = 0;
    /// The player has pressed Play: clears `isTutorialMove`.
    virtual void EndTutorialMove() = 0;
    /// The pre-level panel has opened. Its Play button gets the arrow in the step that teaches it, and loses it after.
    virtual void UpdatePreLevelArrow() = 0;
    /// Hides the top hint panel, if it is shown.
    virtual void HideHintPanel() = 0;
    /// For tall screens: shifts the top and the bottom hint panel along y.
    virtual void MoveHintPanels(float topShift, float bottomShift) = 0;
    /// The hint card at the foot of the screen while it is shown, so that a banner can stand clear of it; or null.
    virtual const Object* ShownBottomCard() const = 0;

    virtual void ButtonShowHint() = 0;
    virtual void ButtonOpenHintPanel() = 0;
    virtual void ShowInShopBuyHint() = 0;
    virtual bool IsNothingToInterrupt() const = 0;
    /// Nothing is under way but what shows the player the way and waits on them: a hint card, the hand or the menu
    /// buttons' arrow.
    virtual bool IsNothingButTheWayToInterrupt() const = 0;
    virtual bool IsShowingTheWay() const = 0;
};

class MetaCinematics {
public:
    virtual ~MetaCinematics() = default;

    virtual bool AreStripesShown() const = 0;
    virtual bool IsCutsceneCooldown() const = 0;
    /// Starts the scene in which the cage's prisoner is freed.
    virtual void OpenPrison(MoveableInCastle& cage) = 0;
};

}  // namespace brisk

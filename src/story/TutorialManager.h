#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "castle/CastleHosts.h"
#include "meta/MetaHosts.h"
#include "platform/engine/Component.h"
#include "story/rules/Hints.h"
#include "story/views/HintPanel.h"
#include "story/views/Pointers.h"

namespace brisk {

class BoardCastle;
class CinematicManager;
class CreatureInCastle;
class CreaturePanelManager;
class GameStartManager;
class QuestManager;
class ShopManager;
struct SaveData;

enum class HandMoveType { swipe, tap, taptap, tapmovetap };

/// Leads a new player through the castle step by step, and afterwards points at the next useful thing to do.
/// Each section below has a source file of its own in `tutorial/`.
class TutorialManager final : public Component, public CastleTutorial, public MetaTutorial {
    const GuidanceLayers layers;

public:
    explicit TutorialManager(const Hud& hud);

    // The step machine (StepMachine.cpp)

    /// Starts the saved step's routine, unless that is running, and brings the buttons and the hints up to date.
    void UpdateTutorialSteps() override;
    /// Saves the step after this one, if the tutorial still stands at it.
    void CompleteStep(int completed);
    void EnableFeaturesAfterTutorial() override;

    // The hand, the arrows and the panels (Pointing.cpp)

    /// The hand leaves what it was doing and repeats the gesture on the object. Only a moving gesture has an `end`.
    void PointAt(Object& start, HandMoveType move, Vec2 end = {});
    void StopPointing() override;
    void EndTutorialMove() override;
    void UpdatePreLevelArrow() override;
    void HideHintPanel() override { tutorialHintPanel.Hide(); }
    const Object* ShownBottomCard() const override {
        return tutorialHintPanelBottom.IsShown() ? tutorialHintPanelBottom.root.Get() : nullptr;
    }
    void MoveHintPanels(float topShift, float bottomShift) override;

    HintPanel tutorialHintPanel, tutorialHintPanelBottom;
    const Ref<TutorialArrow> tutorialArrow;  ///< for the menu buttons
    const Ref<TutorialArrow> localArrow;     ///< for a button in a panel
    const Ref<TutorialArrow> tutorialArrowConfirmPopup;
    Ref<MorganaHand> morganaHand;
    Ref<Object> morganaHandTarget;  ///< the hand's owner
    /// What a hint or the hand sends the player to, and lies out of sight, is pointed at from the edge of the view.
    Ref<FarPointers> farPointers;
    bool isTutorialMove = false;  ///< a gesture is wanted

    // The steps in the castle (CastleSteps.cpp)

    /// Asks for a tap on a door or a crystal until its room has reached the state.
    Routine GuideToBuilding(Ref<ClickableInCastle> building, std::string_view term, int roomID, int wantedState);
    /// The first creature's body on the board, or none.
    CreatureInCastle* FirstFigure() const;
    bool IsFirstCreatureAsleep() const;
    Routine UntilMageIsUp();

    // Context hints (ContextHints.cpp)

    bool IsNothingToInterrupt() const override;
    bool IsNothingButTheWayToInterrupt() const override;
    bool IsShowingTheWay() const override;
    void ButtonShowHint() override;
    void ButtonOpenHintPanel() override;
    void ShowInShopBuyHint() override;

    HintType hintType = HintType::none;

    // Hints about work (WorkHints.cpp)

    void ForceStartRuinTutorial() { StartRoutine(ForceStart(Hint::ruins)); }
    void ForceStartUngreyTutorial() { StartRoutine(ForceStart(Hint::cursed)); }

private:
    using Condition = std::function<bool()>;

    // StepMachine.cpp
    void OnFirstRun() override;
    void StartStep(int number);
    Routine RunStep(Routine lesson);
    void FinishTutorial();
    void UpdateMenuButtons();
    Routine WakeLateBuildings();
    SaveData& record() const;
    Ref<BoardCastle> boardCastle;
    Ref<GameStartManager> gameStartManager;
    Ref<CinematicManager> cinematicManager;
    Ref<QuestManager> questManager;
    Ref<ShopManager> shopManager;
    Ref<CreaturePanelManager> creaturePanelManager;
    RoutineHandle stepRoutine;
    int runningStep = -1;

    // Pointing.cpp
    void OnLateFrame() override;
    void PlaceTopPanel();
    void PlaceBottomPanel();
    bool IsScreenNarrow() const;
    void ScaleArrowForSmallerScreen();
    /// None hides the arrow.
    void PointLocalArrowAt(Object* button, ArrowPose pose);
    void ClearGuidance();
    /// The part of the screen that the cards, the bars and the buttons leave free, in screen units.
    Rect FreeView() const;
    void PointFar();
    Routine MoveFingerRepeat(Ref<Object> startItem, Vec2 end, HandMoveType move);
    Routine MoveFingerOnce(Ref<Object> startItem, Vec2 end, HandMoveType move);
    Routine TapFinger(const char* flag);
    Routine SlideFinger(Vec2 end);
    Routine Pause(double seconds);
    RoutineHandle repeatedGesture, gesture;
    const Vec2 topPanelRest;
    float topPanelShift = 0, bottomPanelShift = 0;

    // CastleSteps.cpp
    Routine ShowMergeTutorial();
    Routine KeepMergingTutorial();
    Routine ShowTheCrystalsCountAfterTheZoom();
    void ShowTheCrystalsCount();
    Routine UnlockCageTutorial();
    MoveableInCastle* FindYellowCage() const;
    Routine FirstWakeUpTutorial();
    Routine WatchMageFetch();
    Routine MakeMageLazy();
    Routine FirstDoorOpened();
    RoutineHandle laziness;

    // The steps in the menus (MenuSteps.cpp)

    /// A lesson inside a full-screen panel, and the way there.
    struct PanelLesson {
        Ref<Object> menuButton, panel;
        std::string_view wayTerm, lessonTerm;
        std::function<Object*()> prepareButton;  ///< called every frame in which the panel is open
        Condition isDone;
        ArrowPose arrow;
    };
    Routine Teach(PanelLesson lesson);
    void AskForButton(std::string_view term, Object* menuButton);
    Routine TeachWaking();
    Routine QuestMenuTutorial();
    Routine QuestMenuTutorialContinue();
    Object* NextQuestButton() const;
    Object* QuestsCloseButton() const;
    Routine ShopMenuTutorial();
    Object* ShopBuyButton(std::size_t card) const;
    Routine MergeTutorial();
    bool HasThreeMages() const;
    Routine FinalizeMergeTutorial();
    Routine HelpTutorial();

    // ContextHints.cpp
    struct HintPlan {
        bool repeatHints;
        float delayBeforeStart, delayRepeat;
        bool showAll;
    };
    void RestartHintCo(HintPlan plan);
    Routine ContextHints(HintPlan plan);
    bool DontCoverInfoPanel() const;
    bool IsCastleFreeForHints() const;
    bool TryHint(Hint hint);
    bool HintAtBuilding(ClickableInCastle* building, HintType type, std::string_view term);
    bool HintAtButton(bool applies, Object* button, HintType type, std::string_view term);
    bool HintMerge();
    std::vector<Ref<MoveableInCastle>> FindMergeGroup();
    void ShowWhereToMerge(const std::vector<Ref<MoveableInCastle>>& group);
    void HideMergeBubbles();
    std::vector<Ref<MoveableInCastle>> mergeBubbles;  ///< those that the merge hint itself gave a bubble
    std::vector<FarPointers::Sought> soughtByHint;    ///< what the hint shown asks the player to find
    Ref<Object> boxTappedBeside;                      ///< the box that the wordless hand taps beside the lessons
    void BeginHint(HintType type, std::string_view term);
    void HoldHint(Condition mayStay);
    Routine WatchHint(Condition mayStay);
    void EndHint();
    void ButtonCloseHintBanner();
    bool CanAffordCreature() const;
    Routine InShopBuyHint();
    const Ref<Object> helpPanel;
    RoutineHandle contextualHintCo, shownHint, inShopHint;
    bool hintBannerClosed = false;

    // WorkHints.cpp
    bool HintWork();
    Routine ShowWorkHintLabelOnly();
    ClickableInCastle* FindFreeBox() const;
    Routine ForceStart(Hint hint);
    bool HintAtChore(Hint hint);
    MoveableInCastle* FindRuinsForHint() const;
    MoveableInCastle* FindGreyObject() const;
    RoutineHandle workLabel;
    Ref<MoveableInCastle> hintedItem;
    Ref<ClickableInCastle> hintedBox;  ///< that the boxes hint marked
};

}  // namespace brisk

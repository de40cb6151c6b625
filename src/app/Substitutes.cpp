/*
 * Implements the tutorial and cut-scene interfaces of the castle and the meta game with answers
 * that hold nothing up. Calls whose effect the game needs are passed straight on to `BoardCastle`,
 * and calls that would only show something do nothing. `BoardCastle::FindNeighbours` looks the
 * castle's two interfaces up by type, so the components must be on the root before it runs.
 */
#include "app/Substitutes.h"

#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"
#include "meta/rules/Gates.h"
#include "platform/engine/Camera.h"
#include "state/GameData.h"

namespace brisk {
namespace {

class SkippedTutorial final : public Component, public CastleTutorial, public MetaTutorial {
    void OnCreate() override { UpdateTutorialSteps(); }
    void UpdateTutorialSteps() override {
        // This is a reference into the saved data, so the assignment below changes the record
        // itself.
        int& step = FindAny<GameData>()->saveData.tutorialStep;
        // Only an untouched tutorial is marked as skipped. A record that has got further keeps its
        // step, and calling this again changes nothing.
        if (step == 0) step = tutorialSkippedStep;
    }
    bool IsNothingToInterrupt() const override { return !FindAny<GameStartManager>()->isUIOpen; }
    void EnableFeaturesAfterTutorial() override {
        // Both updates are asked for here because no tutorial will reach the point of asking for
        // them.
        FindAny<BoardCastle>()->UpdateMoneyTreeStatus();
        FindAny<BoardCastle>()->UpdateUnlockRoomStatus();
    }

    void StopPointing() override {}
    void EndTutorialMove() override {}
    void UpdatePreLevelArrow() override {}
    void HideHintPanel() override {}
    void MoveHintPanels(float /*topShift*/, float /*bottomShift*/) override {}
    void ButtonShowHint() override {}
    void ButtonOpenHintPanel() override {}
    void ShowInShopBuyHint() override {}
};

class NoCinematics final : public Component, public CastleCinematics, public MetaCinematics {
    // The camera jumps to the point at once, which fits `IsWaitingForCamera` always answering no.
    void SetCameraPos(Vec2 point) override { FindAny<BoardCastle>()->cameraMain->object().SetPosition(point); }
    void OpenPrison(MoveableInCastle& cage) override { FindAny<BoardCastle>()->OpenMoveableCage(&cage); }

    // These constant answers describe a cut-scene that is already over, so code that waits for one
    // goes on at its first question.
    bool IsWaitingForCamera() const override { return false; }
    bool IsCutsceneFinished() const override { return true; }
    bool AreStripesShown() const override { return false; }
    bool IsCutsceneCooldown() const override { return false; }
    void PlayEpicEffect(float /*showTime*/, Vec2 /*point*/, float /*cameraSize*/) override {}
    void PlayCameraShake() override {}
    void PlayCameraStomp() override {}
    void PlayDialogAfterDoor(ClickableInCastle& /*crystal*/) override {}
    void ShowNewCreatureName(std::string /*name*/) override {}
    void OnCreatureBorn(Creature& /*creature*/) override {}
};

}  // namespace

void AddStorySubstitutes(Object& survivingRoot) {
    survivingRoot.Add<SkippedTutorial>();
    survivingRoot.Add<NoCinematics>();
}

}  // namespace brisk

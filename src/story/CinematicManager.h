#pragma once

#include <string>

#include "castle/CastleHosts.h"
#include "meta/MetaHosts.h"
#include "platform/engine/Component.h"
#include "story/rules/Stage.h"
#include "story/views/CinematicViews.h"

namespace brisk {

class BoardCastle;
class Camera;
class CreatureInCastle;
class DialogCastleManager;
class GameStartManager;
class TutorialManager;

/// Directs the castle's cut-scenes. Each section below has a source file of its own in `cinematics/`.
class CinematicManager final : public Component, public CastleCinematics, public MetaCinematics {
public:
    explicit CinematicManager(CinematicView view) : view(std::move(view)) {}

    // The camera (CameraMoves.cpp). Each returns at once. A move replaces the move before it, and a zoom the zoom.

    static constexpr float keepSize = -1;
    /// That a timed move or zoom takes.
    static constexpr double moveSeconds = 0.6;

    Vec2 ConvertColRowToVector2(TileCastle tile) const;
    void SetCameraPos(Vec2 point) override;
    /// At an even pace. This and `MoveAndZoomCamera` clear `waitingForCamera` on arrival.
    void MoveCameraToPosition(Vec2 point);
    void MoveAndZoomCamera(Vec2 point, float size);
    void ZoomCamera(float size);
    /// Moves the camera, and zooms it out as far as a player could if need be, until the world box stands inside that
    /// part of the screen (in screen units), unless it stands there already. Gives false when even the widest view
    /// cannot hold it.
    bool FrameCamera(const Rect& world, const Rect& onScreen);
    /// A move or a zoom of the camera's own is under way.
    bool IsCameraMoving() const { return cameraMove.IsRunning() || cameraZoom.IsRunning(); }
    /// Until the object is gone or `cameraFollowingObject` is cleared.
    void CameraFollowObject(Object& followed);
    void PlayCameraShake() override { StartRoutine(CameraShake()); }
    void PlayCameraStomp() override { StartRoutine(CameraStomp()); }

    bool waitingForCamera = true;
    bool cameraFollowingObject = false;
    float previousCameraZoom = 180;  ///< the size at the start of the latest zoom
    float cameraShakeOffset = 10, cameraStompOffset = 4;
    int cameraShakeTimes = 5;
    float cameraShakeDelay = 0.01f;

    // The stripes and the rainbow (Stripes.cpp)

    struct Shot {
        float showTime = 1;  ///< from the end of the scene until the stripes are gone
        Vec2 point{};        ///< (0, 0) leaves the camera where it is
        float size = keepSize;
        bool hasDialog = false;
        bool returnZoomBack = false;
    };
    /// Locks the board and hides the interface until the camera has arrived and `cutsceneFinished` is set.
    void ShowCinematicStripes(Shot shot);
    void PlayEpicEffect(float showTime, Vec2 point, float cameraSize) override;
    void ShowNewCreatureName(std::string name) override;
    bool AreStripesShown() const override { return view.cinematicStripes->IsActiveSelf(); }
    bool IsWaitingForCamera() const override { return waitingForCamera; }
    bool IsCutsceneFinished() const override { return cutsceneFinished; }
    /// No scene is playing, about to begin or still closing.
    bool IsIdle() const { return cutsceneFinished && !AreStripesShown(); }

    bool cutsceneFinished = true;

    // The tutorial's scenes (TutorialScenes.cpp). The step machine awaits them.

    Routine ShowBalloonTutorial();
    Routine ShowCrystalTutorial();
    Routine ShowFurnitureTutorial();
    Routine ShowDoorTutorial();

    // Cages and doors (StoryScenes.cpp)

    void OpenPrison(MoveableInCastle& cage) override;
    void PlayDialogAfterDoor(ClickableInCastle& crystal) override;
    void OnCreatureBorn(Creature& creature) override;
    bool IsCutsceneCooldown() const override { return cutsceneCooldown; }

    // What the scenes share (Direction.cpp)

    enum class Flight { slow, fast };
    /// Merlin and Morgana fly to their marks and stay on their clouds.
    void SendGuides(stage::Marks marks, Flight flight);
    /// The camera size that shows at least as much across as `size` does on a 9:16 screen.
    float Framed(float size) const;

private:
    // CameraMoves.cpp
    void TakeCamera(Routine move);
    Routine Glide(Vec2 point);
    Routine Pan(Vec2 point);
    Routine Zoom(float size);
    Routine Follow(Ref<Object> followed);
    Routine CameraShake();
    Routine CameraStomp();
    RoutineHandle cameraMove, cameraZoom;

    // Stripes.cpp
    Routine HoldStripes(Shot shot);
    Routine EpicEffect(float showTime);
    Routine FadeSky(bool toPink);
    const CinematicView view;
    RoutineHandle stripes;

    // TutorialScenes.cpp
    Routine LandBalloon();
    Routine IntroduceMage();
    Routine HaveBoxFetched(TileCastle boxTile);
    Routine WhileMageCarries();

    // StoryScenes.cpp
    Routine PrisonScene(Ref<MoveableInCastle> cage, int roomID);
    Routine OpenTreasury();
    ClickableInCastle* HandOverTreasuryKey();
    void FinishInterruptedRescue();
    Routine DialogAfterDoor(Ref<ClickableInCastle> crystal);
    void CurseTheCastle();
    Routine CutSceneCooldownReset();
    bool cutsceneCooldown = false;
    bool prisonCutScene = false;  ///< a cage scene waits for its creature
    Ref<CreatureInCastle> prisoner;

    // Direction.cpp
    void OnFirstRun() override;
    Routine TakeTheStage(double delay);
    void EndScene();
    Routine Say(int dialogNumber);
    Routine UntilMerlinArrives();
    void SendGuidesHome();
    static void SendCreature(CreatureInCastle* creature, TileCastle mark);
    Routine WalkOn(Ref<CreatureInCastle> creature, TileCastle mark);
    Routine EvilinaEnters(TileCastle tile);
    Routine EvilinaLeaves();
    Ref<BoardCastle> boardCastle;
    Ref<Camera> cameraMain;
    Ref<GameStartManager> gameStartManager;
    Ref<DialogCastleManager> dialogCastleManager;
    Ref<TutorialManager> tutorialManager;
    bool isStageTaken = false;
};

}  // namespace brisk

/*
 * Moves and zooms the castle camera for the scenes. Position and size run as two separate
 * routines, cameraMove and cameraZoom, so a new move replaces the old one while a zoom goes on
 * undisturbed. Glide and Pan lower waitingForCamera when they end and Follow as it begins; scenes
 * raise that flag before a move and poll it. The shake and the stomp are held in neither handle
 * and run as part of whoever awaits them.
 */
#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/CameraDragAndZoom.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "story/CinematicManager.h"

namespace brisk {
namespace {

/// A timed move covers all but the last of its sixty parts.
constexpr int moveParts = 60;
constexpr double partSeconds = CinematicManager::moveSeconds / moveParts;

}  // namespace

Vec2 CinematicManager::ConvertColRowToVector2(TileCastle tile) const { return boardCastle->TilePosition(tile); }

// Stops the running move first, so that two routines never write the position in turn. A stopped
// Follow does not reach its own last line, so its flag is lowered here, and before the start,
// because a new Follow raises it again.
void CinematicManager::TakeCamera(Routine move) {
    cameraMove.Stop();
    cameraFollowingObject = false;
    cameraMove = StartRoutine(std::move(move));
}

void CinematicManager::SetCameraPos(Vec2 point) {
    cameraMove.Stop();
    cameraFollowingObject = false;
    cameraMain->object().SetPosition(point);
}

void CinematicManager::MoveCameraToPosition(Vec2 point) { TakeCamera(Glide(point)); }
void CinematicManager::CameraFollowObject(Object& followed) { TakeCamera(Follow(followed)); }

// Pan and Zoom use the same number of parts of the same length, so place and size change in step.
void CinematicManager::MoveAndZoomCamera(Vec2 point, float size) {
    ZoomCamera(size);
    TakeCamera(Pan(point));
}

// Brings a world box into a part of the screen, and returns whether it fits there. The
// orthographic size is half the visible height. With a screen 1000 high, a box of 1000 by 800 and
// a 500 by 500 area, two world units must go to a screen unit, which takes a size of 1000. If the
// soft limit is 800 the camera stops at 800 and the result is false.
bool CinematicManager::FrameCamera(const Rect& world, const Rect& onScreen) {
    // What is in sight already stays where the player has it.
    if (onScreen.Contains(cameraMain->WorldToScreen(world.min)) &&
        onScreen.Contains(cameraMain->WorldToScreen(world.max))) {
        return true;
    }
    const Vec2 screen = engine().ScreenSize();
    const float size = cameraMain->orthographicSize;
    const CameraDragAndZoom* control = cameraMain->object().Get<CameraDragAndZoom>();
    // Never below the present size, which keeps the bounds of the clamp in order and means that
    // framing only ever zooms out. Without a control the size stays as it is.
    const float widest = std::max(size, control ? control->cameraZoomOutSoftLimit : size);
    // World units to a screen unit, as the camera needs them to hold the box.
    const float needed = std::max(world.Size().x / onScreen.Size().x, world.Size().y / onScreen.Size().y);
    const float wanted = std::clamp(needed * screen.y / 2, size, widest);
    const float perScreenUnit = 2 * wanted / screen.y;
    // The camera is shifted against the area's offset from the middle of the screen. An area 100
    // screen units to the right, at 1.6 world units each, puts the camera 160 to the left of the
    // box's centre.
    MoveAndZoomCamera(world.Centre() - (onScreen.Centre() - screen * 0.5f) * perScreenUnit,
                      wanted == size ? keepSize : wanted);
    return wanted >= needed * screen.y / 2;
}

// Every call remembers the size it finds, even one with a negative size, which only stops the
// running zoom. The argument is a copy, so passing previousCameraZoom itself goes back to that
// size and remembers the one being left.
void CinematicManager::ZoomCamera(float size) {
    cameraZoom.Stop();
    previousCameraZoom = cameraMain->orthographicSize;
    if (size >= 0) cameraZoom = StartRoutine(Zoom(size));
}

// Runs at a constant speed, so the time depends on the distance: 420 units take about two seconds.
// It stops within one unit of the point, not exactly on it.
Routine CinematicManager::Glide(Vec2 point) {
    constexpr float speed = 210;
    Object& camera = cameraMain->object();
    while (Distance(camera.Position(), point) > 1) {
        camera.SetPosition(MoveTowards(camera.Position(), point, speed * DeltaTime()));
        co_await NextFrame();
    }
    waitingForCamera = false;
}

Routine CinematicManager::Pan(Vec2 point) {
    Object& camera = cameraMain->object();
    // Worked out once, so the time is the same for any distance. A pan of 600 units goes 10 at a
    // time and ends 590 along.
    const Vec2 part = (point - camera.Position()) / static_cast<float>(moveParts);
    for (int done = 1; done < moveParts; ++done) {
        camera.SetPosition(camera.Position() + part);
        co_await Seconds(partSeconds);
    }
    waitingForCamera = false;
}

Routine CinematicManager::Zoom(float size) {
    const float part = (size - cameraMain->orthographicSize) / moveParts;
    for (int done = 1; done < moveParts; ++done) {
        cameraMain->orthographicSize += part;
        co_await Seconds(partSeconds);
    }
}

Routine CinematicManager::Follow(Ref<Object> followed) {
    constexpr float catchUpSeconds = 0.5f;
    Object& camera = cameraMain->object();
    // The camera starts from where it is and this offset shrinks to nothing over half a second, so
    // taking up a follow causes no jump. The followed object must exist at this point; later the
    // loop ends by itself when it is gone.
    const Vec2 lag = camera.Position() - followed->Position();
    cameraFollowingObject = true;
    waitingForCamera = false;
    for (float seconds = 0; cameraFollowingObject && followed; seconds += DeltaTime()) {
        camera.SetPosition(followed->Position() + lag * (1 - Eased(Ease::smooth, seconds / catchUpSeconds)));
        co_await NextFrame();
    }
    cameraFollowingObject = false;
}

// Swings around the resting place, weaker each round: with four shake times and an offset of 12
// the reaches are 12, 6 and 4. Positions are set from the remembered rest, not added up, so the
// camera ends exactly where it began.
Routine CinematicManager::CameraShake() {
    Object& camera = cameraMain->object();
    const Vec2 rest = camera.Position();
    for (int round = 1; round < cameraShakeTimes; ++round) {
        const float reach = cameraShakeOffset / static_cast<float>(round);
        camera.SetPosition(rest + Vec2(reach, reach / 2));
        co_await Seconds(cameraShakeDelay);
        camera.SetPosition(rest - Vec2(reach, 0));
        co_await Seconds(cameraShakeDelay);
    }
    camera.SetPosition(rest);
}

// The first half of the steps adds to the size and the second half takes the same amount off, so
// the zoom ends where it started. Four shake times give three steps each way.
Routine CinematicManager::CameraStomp() {
    const int moves = cameraShakeTimes - 1;
    for (int move = 0; move < 2 * moves; ++move) {
        cameraMain->orthographicSize += move < moves ? cameraStompOffset : -cameraStompOffset;
        co_await Seconds(cameraShakeDelay);
    }
}

}  // namespace brisk

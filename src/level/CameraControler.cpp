/*
 * Sets the camera's place and size so that the board and its frame fit between the bars, and does
 * so again whenever the screen's size changes. Place works out the resting values; the shake moves
 * the camera around the resting position, and the stomp adds to the resting size, which OnFrame
 * applies in each frame.
 */
#include "level/CameraControler.h"

#include "level/Board.h"
#include "level/LevelHost.h"
#include "level/views/BoardView.h"
#include "level/views/LevelHud.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"

namespace brisk {
namespace {

constexpr int usualWidth = 7;
constexpr float cameraX = 320;
constexpr float cameraY = 570;
constexpr Vec2 usualShift{26, 40};
constexpr float cameraSize = 340;
constexpr float cameraSizeOffset = 45;
constexpr float longScreenAspect = 0.562f;
constexpr float longScreenCameraDelta = 90;
constexpr float frameCells = 0.66f;  ///< the frame on both sides together

}  // namespace

Vec2 CameraControler::BoardCentre(int width) {
    // A board 7 wide lies at (320, 570), and one 9 wide at (372, 650). Place shifts the camera by
    // the level's own offsets, so the two agree when those are 26 and 40.
    return Vec2(cameraX, cameraY) + usualShift * static_cast<float>(width - usualWidth);
}

void CameraControler::OnFirstRun() {
    board = Find<Board>();
    camera = object().Get<Camera>();
    if (auto* castle = Find<CastleInterface>()) castle->DisableMainUI();
    Place();
}

void CameraControler::OnFrame() {
    if (engine().ScreenSize() != framedScreen) Place();
    // The stomp is kept apart from the base size, so reframing during a stomp does not leave the
    // view too large or too small.
    camera->orthographicSize = baseSize + stomp;
}

void CameraControler::Place() {
    const Level& level = board->LevelData();
    const Vec2 screen = framedScreen = engine().ScreenSize();
    const auto positionMult = static_cast<float>(level.width - usualWidth);
    basePosition = Vec2(cameraX, cameraY) + Vec2(level.xCamOffset, level.yCamOffset) * positionMult;

    const float extra = screen.x / screen.y < longScreenAspect ? longScreenCameraDelta : 0;
    // On a screen narrower than the long-screen aspect, a board 7 wide asks for 340 + 90 = 430,
    // and one 9 wide for 340 + 90 + 90 = 520.
    const float preferredSize = cameraSize + cameraSizeOffset * positionMult + extra;
    // A tall board must clear the bars, and a wide one the sides of a very narrow screen.
    const Vec2 extent = board->Grids().boardSizeCoef * (Vec2(level.width, level.height) + frameCells);
    const Vec2 worldPerScreenUnit = extent / Vec2(screen.x, screen.y - 2 * LevelHud::barHeight);
    // The axis that needs more world per screen unit decides. Times half the screen's height, that
    // is the camera's size, which is half the height it sees.
    baseSize = std::max(preferredSize, std::max(worldPerScreenUnit.x, worldPerScreenUnit.y) * screen.y / 2);
    // When the preferred size is used, a board 9 wide gives 340 / 430, about 0.79. Having to draw
    // back further lowers it again.
    zoom = cameraSize / (cameraSize + cameraSizeOffset * positionMult) * preferredSize / baseSize;

    ChangeCameraPosition(basePosition);
    camera->orthographicSize = baseSize;
    // Must follow the new position and size, which the view is computed from. The margin exceeds
    // the shake's reach, so no edge of the backdrop shows.
    Find<BoardView>()->FitBackdrop(camera->View().Grown(cameraShakeOffset + 2));
}

void CameraControler::ChangeCameraPosition(Vec2 position) { object().SetPosition(position); }

float CameraControler::BoardTop() const {
    const BoardGrids& grids = board->Grids();
    const Vec2 topRow = grids.CentreOf({0, grids.height - 1});
    // From the centre of the top row, half a cell and half of the two-sided frame: 0.83 of a cell.
    return camera->WorldToScreen(topRow + grids.boardSizeCoef * (1 + frameCells) / 2).y;
}

float CameraControler::BoardBottom() const {
    const BoardGrids& grids = board->Grids();
    return camera->WorldToScreen(grids.CentreOf({0, 0}) - grids.boardSizeCoef * (1 + frameCells) / 2).y;
}

Routine CameraControler::ShakeCo() {
    // With 2 times there is one swing, right and then left; with 3, a second of half the reach
    // follows.
    for (int swing = 1; swing < cameraShakeTimes; ++swing) {
        const float reach = cameraShakeOffset / static_cast<float>(swing);
        ChangeCameraPosition(basePosition + Vec2(reach, reach / 2));
        co_await Seconds(cameraShakeDelay);
        ChangeCameraPosition(basePosition + Vec2(-reach, 0));
        co_await Seconds(cameraShakeDelay);
    }
    ChangeCameraPosition(basePosition);
}

Routine CameraControler::StompCo() {
    for (int step = 2; step < 2 * cameraShakeTimes; ++step) {
        // Makes as many steps out as back, one each for 2 times, so the sum returns to zero. Being
        // relative, overlapping stomps add up and still cancel out.
        stomp += step <= cameraShakeTimes ? cameraStompOffset : -cameraStompOffset;
        co_await Seconds(cameraShakeDelay);
    }
}

}  // namespace brisk

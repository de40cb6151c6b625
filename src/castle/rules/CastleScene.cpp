/*
 * Reads the scene's settings from its "board", "camera" and "taps" sections and checks each group
 * as it goes, so that a scene is returned only when the checks have passed. Pair and Positive do
 * the checks on single values; those that compare several values stand in Read itself.
 */
#include "castle/rules/CastleScene.h"

#include <cmath>
#include <vector>

#include "platform/services/Json.h"

namespace brisk {
namespace {

glm::vec2 Pair(const Json& value) {
    const std::vector<float> numbers = value.Floats();
    if (numbers.size() != 2) value.Fail("should be two numbers");
    return {numbers[0], numbers[1]};
}

float Positive(const Json& value) {
    const float number = value.Float();
    // Written as a negated test so that NaN, which compares false with everything, is refused
    // along with 0 and negatives.
    if (!(number > 0)) value.Fail("should be above 0");
    return number;
}

}  // namespace

CastleScene CastleScene::Read(const Json& file) {
    CastleScene scene;
    const Json board = file["board"];
    scene.boardOffset = Pair(board["boardOffset"]);
    scene.tileHorDelta = Pair(board["tileHorDelta"]);
    scene.tileVerDelta = Pair(board["tileVerDelta"]);
    // Steps along one line would lay every tile of a row on top of the next.
    const float area = scene.tileHorDelta.x * scene.tileVerDelta.y - scene.tileHorDelta.y * scene.tileVerDelta.x;
    if (std::abs(area) < 1) board["tileVerDelta"].Fail("should not lie along tileHorDelta");
    scene.itemsMovementSpeed = Positive(board["itemsMovementSpeed"]);
    scene.creatuesMovementSpeed = Positive(board["creatuesMovementSpeed"]);

    const Json camera = file["camera"];
    scene.cameraZoomInLimit = Positive(camera["cameraZoomInLimit"]);
    scene.cameraZoomOutLimit = Positive(camera["cameraZoomOutLimit"]);
    scene.cameraZoomInSoftLimit = Positive(camera["cameraZoomInSoftLimit"]);
    scene.cameraZoomOutSoftLimit = Positive(camera["cameraZoomOutSoftLimit"]);
    // Neighbouring limits may be equal, which leaves no soft zone between them; 2, 3, 8, 10 passes
    // and 3, 2, 8, 10 does not.
    if (scene.cameraZoomInLimit > scene.cameraZoomInSoftLimit ||
        scene.cameraZoomInSoftLimit > scene.cameraZoomOutSoftLimit ||
        scene.cameraZoomOutSoftLimit > scene.cameraZoomOutLimit) {
        camera.Fail("should hold its zoom limits in the order in, soft in, soft out, out");
    }
    scene.softBoxMargin = camera["softBoxMargin"].Float();
    // A margin of 0 is allowed, unlike the values that go through Positive.
    if (scene.softBoxMargin < 0) camera["softBoxMargin"].Fail("should not be below 0");
    scene.cameraZoomInertia = Positive(camera["cameraZoomInertia"]);
    scene.cameraCoordinatesInertia = Positive(camera["cameraCoordinatesInertia"]);
    scene.orthoZoomSpeed = Positive(camera["orthoZoomSpeed"]);

    const Json taps = file["taps"];
    scene.quickSingleTapTime = Positive(taps["quickSingleTapTime"]);
    scene.doubleTapTime = Positive(taps["doubleTapTime"]);
    scene.tapReach = Positive(taps["tapReach"]);
    return scene;
}

}  // namespace brisk

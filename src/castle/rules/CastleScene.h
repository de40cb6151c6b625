#pragma once

#include <glm/vec2.hpp>

namespace brisk {

class Json;

/// The tuning that the castle's scene gives its floor, its items and creatures, its camera and its taps.
struct CastleScene {
    /// Throws `DataError`, naming the value, for one that is missing or could not be played with.
    static CastleScene Read(const Json& file);

    glm::vec2 boardOffset{};
    glm::vec2 tileHorDelta{}, tileVerDelta{};
    float itemsMovementSpeed = 0, creatuesMovementSpeed = 0;

    float cameraZoomInLimit = 0, cameraZoomOutLimit = 0;
    float cameraZoomInSoftLimit = 0, cameraZoomOutSoftLimit = 0;
    float softBoxMargin = 0;
    float cameraZoomInertia = 0, cameraCoordinatesInertia = 0;
    float orthoZoomSpeed = 0;

    float quickSingleTapTime = 0, doubleTapTime = 0, tapReach = 0;
};

}  // namespace brisk

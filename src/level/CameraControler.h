#pragma once

#include "platform/engine/Component.h"

namespace brisk {

class Board;
class Camera;

/// Frames the board on any screen, and jolts the view when something blows up.
class CameraControler final : public Component {
public:
    /// Where the middle of a board this wide must lie for the usual camera shifts to centre it.
    static Vec2 BoardCentre(int width);

    void CameraShake() { StartRoutine(ShakeCo()); }
    void CameraStomp() { StartRoutine(StompCo()); }
    /// The height of the frame's upper edge on the screen.
    float BoardTop() const;
    /// And of its lower edge.
    float BoardBottom() const;
    /// How large a cell looks beside one of a board seven wide on the same screen.
    float Zoom() const { return zoom; }

    float cameraShakeOffset = 10;
    int cameraShakeTimes = 2;
    float cameraShakeDelay = 0.1f;
    float cameraStompOffset = 1;

private:
    void OnFirstRun() override;
    void OnFrame() override;
    void Place();
    void ChangeCameraPosition(Vec2 position);
    Routine ShakeCo();
    Routine StompCo();

    Vec2 framedScreen{};
    Vec2 basePosition{};
    float baseSize = 0;
    float stomp = 0;
    float zoom = 1;
    Ref<Board> board;
    Ref<Camera> camera;
};

}  // namespace brisk

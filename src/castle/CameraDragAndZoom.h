#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace brisk {

class BoardCastle;
class Camera;

/// The one way in for touches on the castle. It hands each press and release to what lies under the finger, and
/// otherwise pans and zooms the camera.
class CameraDragAndZoom final : public Component {
public:
    static constexpr std::string_view objectTag = "MainCamera";

    /// True when the pointer belongs to the interface.
    bool UIClickCheck() const;
    bool IsPointerOverUIObject() const;
    /// The nearest position within the hard limits, and within the soft ones.
    Vec2 CalculateClosestCamPosition(Vec2 position) const;
    Vec2 CalculateClosestSoftCamPosition(Vec2 position) const;

    // A finger can pull the camera as far as the hard limits; let go, it settles back inside the soft ones. The
    // castle's scene sets them all; here they are where nothing springs back.
    float cameraZoomInLimit = 200, cameraZoomOutLimit = 400;
    float cameraZoomInSoftLimit = 200, cameraZoomOutSoftLimit = 400;
    Rect cameraBox{{280, 550}, {450, 670}};
    float softBoxMargin = 0;                                      ///< the soft box lies this far inside the hard one
    float cameraZoomInertia = 10, cameraCoordinatesInertia = 10;  ///< share of the way back, a frame, at most all
    float orthoZoomSpeed = 0.5f;

private:
    enum class Panning { idle, pressed, dragging };
    /// What the finger that is down came down on.
    enum class Pressed {
        nothing,  ///< or the interface
        ground,
        fixture,  ///< a building, a story character or a cursed item, none of which it can take hold of
        piece,    ///< an item, which it selects, or a creature
    };

    void OnFirstRun() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    Pressed Press(Vec2 point);
    void Release(Vec2 point);
    void Pinch();
    void Pan();
    void Settle();

    Ref<BoardCastle> board;
    Ref<Camera> cameraMain;
    bool pinching = false;  ///< until the last finger lifts
    Panning panning = Panning::idle;
    Vec2 mouseClickPos{};  ///< the world point that stays under the panning finger
    Pressed pressed = Pressed::nothing;
};

}  // namespace brisk

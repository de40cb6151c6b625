#pragma once

#include <string_view>

#include "castle/views/Signs.h"
#include "platform/engine/Object.h"
#include "state/CastleData.h"

namespace brisk {

class Animator;
class Scenery;

/// The parts of a building. Each kind has only those that it needs.
struct BuildingView {
    Ref<Object> body;  ///< all its pictures
    Ref<Animator> animator;
    Vec2 overhead{};  ///< where its signs float
    ValueBar hitPointBar;
    Ref<Object> statusBar;  ///< the button or sign that asks for a tap
    Ref<Object> hintBar;

    Ref<Object> darkCrystal, crystalFX;
    Ref<Object> furnitureBox;  ///< a work place's box or gold
    Ref<Object> treasures;
    Ref<Object> creatureHouseWindows;
    Ref<Object> ballVideoFX;
    Ref<Object> treeActive, treeReadyCheckmark;
    Ref<Text> treeRewardText;
    Ref<Object> reserveItemsCloud;
    Ref<Image> reserveItemsImage;
};

BuildingView BuildBuildingView(Object& root, ClickableObjectType kind, int order, const Scenery& scenery);
BuildingView BuildDoorView(Object& root, std::string_view picture, int order, const Scenery& scenery);

/// The balloon that brings a furniture generator its next box, with its hook on the position.
Object& AddDeliveryBalloon(Object& parent, Vec2 position, bool isFirstKind);
/// How far above the box the hook hangs.
constexpr float balloonOffsetY = 34;

}  // namespace brisk

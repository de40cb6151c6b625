#pragma once

#include <array>

#include "castle/rules/TileCastle.h"

/// Where the story is played: the tiles and camera sizes that go with the castle's layout (tools/castle/plan.py).
namespace brisk::stage {

/// Where the two guides stand in a scene.
struct Marks {
    TileCastle merlin, morgana;
};

/// Both guides, and what stands between them, fit above the dialog box.
constexpr float closeUpZoom = 215;

constexpr Marks home{{35, 33}, {36, 32}};
constexpr TileCastle balloonLanding{35, 32}, balloonExit{5, 42};
constexpr TileCastle evilinaEntrance{36, 30}, evilinaExit{0, 2};

constexpr Marks firstRoom{{31, 24}, {32, 24}};
/// Behind the room, where they hide none of its furniture.
constexpr Marks watching{{35, 27}, {37, 25}};
constexpr TileCastle firstRoomCam{32, 22};
constexpr float firstRoomCamZoom = 380;
constexpr TileCastle firstMergeItem{33, 23}, firstMergeGoal{34, 24};

constexpr Marks crystal{{32, 17}, {33, 12}}, secondRoom{{32, 17}, {33, 16}};
constexpr TileCastle secondRoomCam{32, 14}, secondRoomDialogCam{32, 16}, mageSecondRoom{31, 15};

constexpr std::array<TileCastle, 4> furnitureBoxes{{{33, 32}, {33, 35}, {31, 32}, {31, 35}}};
constexpr TileCastle furnitureOne{33, 32}, furnitureTwo{33, 33}, mageAtFurniture{34, 31};
constexpr float furnitureOneZoom = 350, furnitureTwoZoom = 400;

constexpr Marks door{{31, 11}, {33, 9}};
constexpr TileCastle doorCam{34, 12};

constexpr TileCastle treasuryDoor{41, 33}, beforeTreasuryDoor{40, 33};

}  // namespace brisk::stage

#pragma once

#include <string_view>
#include <vector>

#include "castle/views/Signs.h"
#include "platform/engine/Object.h"

// What sparkles, flies and fades in the castle. Positions are world points on the floor. An effect that is played
// removes itself; one that is added stays until its object is destroyed.

namespace brisk {

struct ItemView;

void PlayTouchFX(Object& parent, Vec2 position);
/// A shining likeness of the item shrinks into the point.
void PlayRemovalFX(Object& parent, const ItemView& item, Vec2 centre);
/// Bursts as the first result appears.
void PlayMergeFX(Object& parent, Vec2 position, bool isGrand);
void PlayChestFX(Object& parent, Vec2 position);
void PlayRubbleFX(Object& parent, Vec2 position);
void PlayCurseFX(Object& parent, Vec2 position);
void PlayUngreyFX(Object& parent, Vec2 position);
/// A key flies into the door's lock and turns, in one second.
void PlayKeyFX(Object& parent, Vec2 position);
/// Dust and confetti over a room of that size.
void PlayRoofLiftFX(Object& parent, Vec2 middle, Vec2 size);
void PlayCrystalPrepareFX(Object& parent, Vec2 position);
void PlayCrystalActivateFX(Object& parent, Vec2 position);

/// The glow from which eggs and new creatures come.
Object& AddEpicSpawnFX(Object& parent, Vec2 position, int order = castleOrder::effects);
/// A few glints around a point that counts from the parent.
void AddTwinkle(Object& parent, Vec2 offset, int order);

/// It starts hidden.
Object& AddSelectionMarker(Object& parent);
void LaySelectionMarker(Object& marker, const std::vector<Vec2>& tiles, bool isGlowing);

void BuildFog(Object& fog, std::string_view picture, int order);
/// These three end in the object's destruction.
void ClearFog(Object& fog);
void FadeAway(Object& piece);
void LiftAway(Object& roof);

}  // namespace brisk

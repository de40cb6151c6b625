#pragma once

#include "platform/engine/Object.h"

// The effects around creatures and story characters. Positions are world points on the floor. An effect that is played
// removes itself; one that is added stays until its object is destroyed.

namespace brisk {

/// A circle of runes through which a creature comes or goes; on the stage of a creature merge, if it is that.
void PlayPortalFX(Object& parent, Vec2 position, bool isOnStage = false);
/// For a creature that the player has just gained.
void PlayHatchFX(Object& parent, Vec2 position);
void PlayVanishFX(Object& parent, Vec2 position);
/// A carried load bursts open.
void PlayUnpackFX(Object& parent, Vec2 position);
/// Stars that stay behind a hurried creature, for two seconds.
void PlayTrailFX(Object& creature);
/// The offset counts from the creature.
Object& AddSnoreFX(Object& creature, Vec2 offset);

enum class WorkKind { ruin, curse, gold };
Object& AddWorkFX(Object& parent, Vec2 position, WorkKind kind, int order);
/// Lets the last chips fall before it goes.
void EndWorkFX(Object& effect);

/// Light and runes under a creature merge, which hide whatever stands there.
Object& AddMergeStage(Object& parent, Vec2 position);
/// The fireworks at the end of a creature merge.
void PlayBirthFX(Object& parent, Vec2 position);
/// The sorceress's smoke and lightning.
void PlayDarkMagicFX(Object& parent, Vec2 position, float delay);

}  // namespace brisk

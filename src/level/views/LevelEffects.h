#pragma once

#include <span>

#include "level/views/BoardLooks.h"

/// A level's effects. Each adds itself to `parent` at a world position and clears itself away.
namespace brisk::levelfx {

/// Motes of light that drift over the backdrop for good.
void Fireflies(Object& backdrop, Vec2 area);

void PieceCrack(Object& parent, Vec2 position, Piece kind);
void PieceBurst(Object& parent, Vec2 position, Piece kind);
void Debris(Object& parent, Vec2 position, const DebrisLook& look);
void Glint(Object& parent, Vec2 position);
void PowerUpBorn(Object& parent, Vec2 position);
/// Carries a spare move from the counter to the crystal that it turns into a power-up.
void GiftRay(Object& parent, Vec2 from, Vec2 to);

/// Two rockets that fly apart along a row or a column.
void ShootParticles(Object& parent, Vec2 position, bool isHorisontal);
void CrossBlast(Object& parent, Vec2 position);
void Explosion(Object& parent, Vec2 position);
/// A colour bomb's rays to the pieces that it takes.
void ColorRays(Object& parent, Vec2 position, std::span<const Vec2> targets, Piece color);

/// Marks the cell that a spell is aimed at.
void Target(Object& parent, Vec2 position);
void Whirlwind(Object& parent, Vec2 position);
void Lightning(Object& parent, Vec2 position);
/// A dragon looks in at `edge` and breathes fire `reach` units to the right.
void DragonBreath(Object& parent, Vec2 edge, float reach, float seconds);
/// A fireball draws itself together for the moment before it blows up.
void FireballGathers(Object& parent, Vec2 position);
void StarImpact(Object& parent, Vec2 position);

// These stay, trailing sparks wherever they are moved, until their flight is ended.
/// A file of stars, `length` from its head up to its last.
Object& AddStarShower(Object& parent, Vec2 position, float length);
Object& AddFireball(Object& parent, Vec2 position, Vec2 destination);
void EndFlight(Object& missile);

}  // namespace brisk::levelfx

#pragma once

#include <string>
#include <vector>

#include "castle/views/Signs.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Particles.h"

/// The colours and pieces from which the castle's effects are put together.
namespace brisk::fx {

constexpr Color white = Color::Hex(0xffffff), paleGold = Color::Hex(0xfff3a0), gold = Color::Hex(0xffc52e);
constexpr Color sky = Color::Hex(0x9be8ff), blue = Color::Hex(0x2cb0ff), lilac = Color::Hex(0xdc9cff);
constexpr Color violet = Color::Hex(0x6526b8), pink = Color::Hex(0xff8ac0), green = Color::Hex(0x8fe03c);
constexpr Color sand = Color::Hex(0xf0d0a0), dust = Color::Hex(0xfff3d6, 0.85f), stone = Color::Hex(0xb892a0);

/// A circle that lies on the floor is this flat.
constexpr float floorSquash = 0.472f;

/// Over everything but the signs, unless given another order.
void Play(Object& parent, Vec2 position, std::vector<ParticleStyle> styles, int order = castleOrder::effects);
ParticleStyle Flash(float size, Color color, float delay = 0);
/// A soft light that lingers. In a strong colour it gives a flash something to show against.
ParticleStyle Bloom(float size, Color color, float seconds, float delay = 0);
ParticleStyle Sparks(std::string picture, int count, float speed, std::vector<Color> colors, float delay = 0);
ParticleStyle Puffs(int count, Color color);
/// A ring that spreads over the floor.
void PlayRipple(Object& parent, Vec2 position, float size, float seconds, Color color, float delay = 0,
                int order = castleOrder::effects - 1);
/// Plays one clip on the object and then destroys it.
void EndWith(Object& object, Clip clip);

}  // namespace brisk::fx

#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace brisk {

/// A level's music and effects. Every operation returns at once; those that take time run on by themselves.
class SoundManager : public Component {
public:
    static constexpr std::string_view objectTag = "SoundManager";

    void MatchingPlaySound();
    void PowerUp4SoundPlay();
    void PowerUp6SoundPlay();
    void PowerUp2x2SoundPlay();
    void FireballExpSoundPlay();
    void FireballCastSoundPlay();
    void LightningSoundPlay();
    void StarSoundPlay();
    void DragonSoundPlay();
    void ShuffleSoundPlay();
    void AddPowerUp();
    void GoalComplete();
    void WrongMove();
    void Fog();
    void IvySpawn();
    void IvyHit();
    void Chain();
    void BoxHit();
    void BoxDestroy();
    void BoxMetal();
    void MushroomHit();
    void AmberHit();
    void AmberSpawn();
    void Amber2Hit();
    void Amber2Spawn();
    void WaxHit();
    void WaxSpawn();
    void IceHit();
    void IceSpawn();
    void Paper();
    void Grass();
    void Bell();
    void Crow();
    void Potion();
    void ButtonSoundPlay();
    void CloudsSoundPlay();
    void LevelWin();
    void ChainUpSoundPlay();
    void LevelFailed();
    void LevelWinLoop();
    void GameplayMusicPlay();
    void GameplayMusicStop();
    void GameplayMusicFadeOut();
    void GameplayMusicFadeIn();
};

}  // namespace brisk

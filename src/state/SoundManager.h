/*
 * Gives a level one named call for each of its sounds, on top of the playing and settings that
 * SoundPlayer provides. Most calls simply pass a source's name to the base class. The match
 * sounds, the win loop and the music fades need state or time, so they start routines and return
 * while these run on. Music calls also depend on the player's music setting.
 */
#pragma once

#include <string_view>

#include "state/SoundPlayer.h"

namespace brisk {

/// A level's music and effects. Every operation returns at once; those that take time run on by themselves.
class SoundManager : public SoundPlayer {
public:
    static constexpr std::string_view objectTag = "SoundManager";

    SoundManager() : SoundPlayer("level") {}

    /// Climbs through four sounds while matches follow one another closely.
    void MatchingPlaySound();
    // Goes through the limiting call, unlike the neighbouring power-up sounds, so that rapid
    // repeats do not each start the effect.
    void PowerUp4SoundPlay() { PlayEffectAtMostEvery(0.5, "powerUp4"); }
    void PowerUp6SoundPlay() { PlayEffect("powerUp6"); }
    void PowerUp2x2SoundPlay() { PlayEffect("powerUp2x2"); }
    void FireballExpSoundPlay() { PlayEffect("spellFireballExp"); }
    void FireballCastSoundPlay() { PlayEffect("spellFireballCast"); }
    void LightningSoundPlay() { PlayEffect("spellLightning"); }
    void StarSoundPlay() { PlayEffect("spellStar"); }
    void DragonSoundPlay() { PlayEffect("spellDragon"); }
    // Does nothing while the previous shuffle sound is still playing.
    void ShuffleSoundPlay();
    void AddPowerUp() { PlayEffect("powerUpAdd"); }
    void GoalComplete() { PlayEffect("goalComplete"); }
    void WrongMove() { PlayEffect("wrongMove"); }
    void Fog() { PlayEffect("fog"); }
    void IvySpawn() { PlayEffect("ivySpawn"); }
    void IvyHit() { PlayEffect("ivyHit"); }
    void Chain() { PlayEffect("chain"); }
    void BoxHit() { PlayEffect("boxHit"); }
    void BoxDestroy() { PlayEffect("boxDestroy"); }
    void BoxMetal() { PlayEffect("boxMetal"); }
    void MushroomHit() { PlayEffect("mushroomHit"); }
    void AmberHit() { PlayEffect("amberHit"); }
    void AmberSpawn() { PlayEffect("amberSpawn"); }
    void Amber2Hit() { PlayEffect("amber2Hit"); }
    void Amber2Spawn() { PlayEffect("amber2Spawn"); }
    void WaxHit() { PlayEffect("waxHit"); }
    void WaxSpawn() { PlayEffect("waxSpawn"); }
    void IceHit() { PlayEffect("iceHit"); }
    void IceSpawn() { PlayEffect("iceSpawn"); }
    void Paper() { PlayEffect("paper"); }
    void Grass() { PlayEffect("grassHit"); }
    void Bell() { PlayEffect("bell"); }
    void Crow() { PlayEffect("crowHit"); }
    void Potion() { PlayEffect("potion"); }
    void ButtonSoundPlay() { PlayEffect("buttonSound"); }
    void CloudsSoundPlay() { PlayEffect("clouds"); }
    void LevelWin() { PlayEffect("gameWin"); }
    void ChainUpSoundPlay() { PlayEffect("gameWinChains"); }
    void LevelFailed() { PlayEffect("gameLost"); }
    // Alternates two sources for ten rounds of 8.2 seconds, about 82 seconds in all, and does not
    // start when sound is off.
    void LevelWinLoop();

    // Follows the music setting: when music is off, it stops the source instead of playing it.
    void GameplayMusicPlay();
    void GameplayMusicStop();
    /// Lowers the music behind the lose panel, and raises it again.
    void GameplayMusicFadeOut();
    // Ends at volume 0.2, whatever the volume was before the lowering to 0.05. Neither fade does
    // anything while music is off.
    void GameplayMusicFadeIn();

private:
    // `streak` is the count when the wait began; the routine clears the streak only if the count
    // still equals it.
    Routine EndStreakUnlessItGrows(int streak);
    Routine PlayWinLoop();
    void FadeMusicTo(float volume);
    Routine StepMusicTowards(float volume);

    // Number of the next match sound, from 0 to 3; it stays at 3 until the streak ends.
    int matchStreak = 0;
};

}  // namespace brisk

/*
 * Plays a level's sounds, with routines for whatever lasts longer than one call. A match picks its
 * sound from a running count, which a delayed check sets back to zero when play pauses. Music
 * volume moves a little each frame, and a new volume fade replaces the one kept in `fade`.
 */
#include "state/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/AudioSource.h"

namespace brisk {
namespace {

constexpr std::string_view music = "gameplayMusic";

}  // namespace

void SoundManager::MatchingPlaySound() {
    constexpr int longestStreak = 3;
    PlayEffect("destroyCrystals" + std::to_string(matchStreak));
    matchStreak = std::min(matchStreak + 1, longestStreak);
    // Passes the count after the increase. A check started at 1 that finds 2 after 2.5 seconds
    // knows another match followed, and leaves the streak alone.
    StartRoutine(EndStreakUnlessItGrows(matchStreak));
}

Routine SoundManager::EndStreakUnlessItGrows(int streak) {
    co_await Seconds(2.5);
    if (matchStreak == streak) matchStreak = 0;
}

void SoundManager::ShuffleSoundPlay() {
    if (!Source("spellShuffle").IsPlaying()) PlayEffect("spellShuffle");
}

void SoundManager::LevelWinLoop() {
    // The setting is checked before the loop starts, because the loop plays its sources directly.
    if (IsSoundOn()) StartRoutine(PlayWinLoop());
}

Routine SoundManager::PlayWinLoop() {
    for (int round = 0; round < 10; ++round) {
        Source("gameWinLoop1").Play();
        co_await Seconds(4.1);
        Source("gameWinLoop2").Play();
        co_await Seconds(4.1);
    }
}

void SoundManager::GameplayMusicPlay() {
    if (!IsMusicSet()) return;
    CancelFade();
    if (IsMusicOn()) {
        Source(music).Play();
    } else {
        Source(music).Stop();
    }
}

void SoundManager::GameplayMusicStop() { FadeOutAndStop({music}); }

void SoundManager::GameplayMusicFadeOut() { FadeMusicTo(0.05f); }

void SoundManager::GameplayMusicFadeIn() { FadeMusicTo(0.2f); }

void SoundManager::FadeMusicTo(float volume) {
    if (!IsMusicOn()) return;  // the fade that switching it off began must be left to finish
    fade.Stop();
    fade = StartRoutine(StepMusicTowards(volume));
}

Routine SoundManager::StepMusicTowards(float volume) {
    constexpr float smallestStep = 0.002f;  // so that silence, too, gets somewhere
    const float step = std::max(Source(music).Volume() / 10, smallestStep);
    // Stopping within one step avoids overshooting; the last line then sets the exact volume. From
    // 0.2 to 0.05 the step is 0.02, so about seven frames pass, while the way back uses 0.005 and
    // takes about thirty.
    while (std::abs(volume - Source(music).Volume()) > step) {
        const float now = Source(music).Volume();
        Source(music).SetVolume(now + std::copysign(step, volume - now));
        co_await NextFrame();
    }
    Source(music).SetVolume(volume);
}

}  // namespace brisk

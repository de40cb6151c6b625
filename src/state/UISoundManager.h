#pragma once

#include <string_view>

#include "state/SoundPlayer.h"

namespace brisk {

/// The castle's music and effects. Every operation returns at once; those that take time run on by themselves.
class UISoundManager : public SoundPlayer {
public:
    static constexpr std::string_view objectTag = "Castle_UIsoundManager";

    UISoundManager() : SoundPlayer("castle") {}

    void ButtonSoundPlay() { PlayEffect("buttonSound"); }
    void CloudsSoundPlay() { PlayEffect("clouds"); }
    void UpgradeSound() { PlayEffect("upgrade"); }
    void KeysCollected() { PlayEffect("keys"); }
    void ManaCollected() { PlayEffectAtMostEvery(0.2, "mana"); }
    void RewardSound();
    void QuestCollect();
    void MergeSound();
    void CrystalPrep() { PlayEffect("crystalPrep"); }
    void CrystalShoot() { PlayEffect("crystalShoot"); }
    void DoorLock() { PlayEffect("doorLock"); }
    void DoorOpen() { PlayEffect("doorOpen"); }
    void CreatureAppear() { PlayEffect("creatureAppear"); }
    /// Starts the loop, or stops it if it is playing.
    void CreatureAppearLoop();
    void EvilTeleport() { PlayEffect("evilTeleport"); }
    void FingerClick() { PlayEffect("fingerClick"); }
    void FastMovement() { PlayEffect("fastMovement"); }
    void Dialog() { PlayEffect("dialog"); }

    void MenuMusicPlay();
    void MenuMusicPause();
    void MenuMusicStop();

private:
    Routine PlayLater(double seconds, std::string_view source);
    Routine RotateMusic();
    void PlayBetweenTracks(std::string_view source);

    RoutineHandle restartMenuMusic;
    bool isSlowMusicPlaying = false;
    int mergeNumber = 0;
};

}  // namespace brisk

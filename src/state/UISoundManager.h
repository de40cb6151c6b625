#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace brisk {

/// The castle's music and effects. Every operation returns at once; those that take time run on by themselves.
class UISoundManager : public Component {
public:
    static constexpr std::string_view objectTag = "Castle_UIsoundManager";

    void ButtonSoundPlay();
    void CloudsSoundPlay();
    void UpgradeSound();
    void KeysCollected();
    void ManaCollected();
    void RewardSound();
    void QuestCollect();
    void MergeSound();
    void CrystalPrep();
    void CrystalShoot();
    void DoorLock();
    void DoorOpen();
    void CreatureAppear();
    /// Starts the loop, or stops it if it is playing.
    void CreatureAppearLoop();
    void EvilTeleport();
    void FingerClick();
    void FastMovement();
    void Dialog();

    void MenuMusicPlay();
    void MenuMusicPause();
    void MenuMusicStop();
};

}  // namespace brisk

#pragma once

#include <string_view>
#include <vector>

#include "meta/rules/BonusCodes.h"
#include "meta/views/SettingsView.h"
#include "platform/engine/Component.h"

namespace brisk {

class GameStartManager;

/// The settings: sound, music, the game's web pages and the bonus codes.
class SettingsManager final : public Component {
public:
    explicit SettingsManager(GameStartManager& controller);

private:
    void OnFirstRun() override;
    void SettingsButton();
    void SoundButton();
    void MusicButton();
    void SocialButton(std::string_view addressSetting);
    void BonusCodeButton();
    /// A switch that was never touched is on.
    bool IsOn(std::string_view key) const;
    void Flip(std::string_view key);
    void ShowSwitches();

    const SettingsView view;
    Ref<GameStartManager> gameStartManager;
    std::vector<BonusCode> bonusCodes;
};

}  // namespace brisk

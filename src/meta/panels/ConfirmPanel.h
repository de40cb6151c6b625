#pragma once

#include <string>
#include <vector>

#include "meta/views/ConfirmView.h"
#include "platform/engine/Component.h"

namespace brisk {

class GameData;
class GameStartManager;

/// The pre-level panel: the way to the next door, the power-ups to take along, and the button that spends a life.
class ConfirmPanel final : public Component {
public:
    explicit ConfirmPanel(GameStartManager& controller);

    /// Shows the panel for the level with that index.
    void Open(int levelIndex, const std::string& levelText);
    /// Hides it and turns every toggle off.
    void ResetConfirmPanel();

    const ConfirmView view;

private:
    struct PowerUpKind;
    struct PowerUp {
        const PowerUpKind* kind;
        PowerUpSlot slot;
        bool isUsed = false;
    };

    void OnCreate() override;
    void UpdatePanel();
    void LoadData();
    void UpdateDoorCounter();
    bool ArePowerUpsUnlocked() const;
    int& StockOf(const PowerUp& powerUp) const;
    static void SetUsed(PowerUp& powerUp, bool isUsed);
    void PowerUpButton(PowerUp* powerUp);
    void BuyPowerUp(PowerUp* powerUp);
    void Play();
    void ButtonCancel();

    Ref<GameStartManager> gameStartManager;
    Ref<GameData> gameData;
    std::vector<PowerUp> powerUps;
    int level = 0;
};

}  // namespace brisk

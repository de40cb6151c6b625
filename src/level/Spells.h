#pragma once

#include "level/rules/Pieces.h"
#include "level/views/LevelHud.h"
#include "level/views/SpellViews.h"

namespace brisk {

class Board;
class BoardView;
class GameData;
class SoundManager;

/// The five spells under the board: their buttons, buying charges, and casting. A cast takes a charge but no move.
class Spells final : public Component {
public:
    static constexpr std::string_view objectTag = "SpellsControler";

    Spells(std::vector<SpellButton> buttons, SpellViews views) : buttons(std::move(buttons)), views(std::move(views)) {}

    // Choosing and buying (Spells.cpp).
    void UpdateSpellNumbers();
    /// Unlocked, and with a charge.
    bool CanCast(int number) const;
    /// A spell is ready, and the next tap on the board casts it.
    bool IsWaitingForTarget() const;
    const SpellButton& ButtonOf(int number) const;
    void ShowNotEnoughGold() const { views.notEnoughGoldPopup.popup.root->Show(); }

    // Casting (SpellCasting.cpp).
    void ApplySpell(Cell target);
    void PlayShuffleFX();

private:
    void OnFirstRun() override;

    void SpellClicked(int buttonNumber);
    void SpellIsReadyToCast(int buttonNumber);
    void UpdateSpellText(const Spell& spell);
    void CancelSpellPopup();
    void BuySpellButton();
    void ReturnToDefaultState();
    Routine HideHintSoon();
    Routine SpellSpamBlocker();

    Routine Cast(int number, Cell target);
    Routine ShuffleSpell();
    Routine LightningSpell(Cell target);
    Routine DragonBreathSpell(Cell target);
    Routine ShootingStarSpell(Cell target);
    Routine FireballSpell(Cell target);
    Routine MoveParticleDown(Ref<Object> missile);
    Routine MoveParticleToCrystal(Ref<Object> missile, Vec2 destination);

    int spellSelectedNumber = 0;
    bool isReady = false;              ///< the selected spell has not been cast, nor is it still on offer
    bool isSpellDelayEnabled = false;  ///< the tap that chose the spell must not also cast it
    RoutineHandle hidingHint;

    std::vector<SpellButton> buttons;
    SpellViews views;
    Ref<Board> board;
    Ref<BoardView> view;
    Ref<GameData> gameData;
    Ref<SoundManager> soundManager;
};

}  // namespace brisk

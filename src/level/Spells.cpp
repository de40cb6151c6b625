/*
 * Runs the spell buttons up to the point where a spell is ready, and puts the display back
 * afterwards. A click can call off a waiting spell, ready the clicked one through
 * SpellIsReadyToCast, or open the popup that sells charges. spellSelectedNumber is shared by these
 * paths and by the casting code: it names the spell that is ready, being cast or on offer.
 */
#include "level/Spells.h"

#include "level/Board.h"
#include "level/CameraControler.h"
#include "level/rules/SpellBook.h"
#include "level/views/BoardView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "platform/services/Log.h"
#include "state/GameData.h"
#include "state/SoundManager.h"

namespace brisk {

void Spells::OnFirstRun() {
    board = Find<Board>();
    view = Find<BoardView>();
    gameData = Find<GameData>();
    soundManager = Find<SoundManager>();

    for (const SpellButton& button : buttons) button.button->OnClick(this, &Spells::SpellClicked, button.number);
    views.notEnoughSpellPopup.popup.close->OnClick(this, &Spells::CancelSpellPopup);
    views.notEnoughSpellPopup.buy.button->OnClick(this, &Spells::BuySpellButton);
    UpdateSpellNumbers();
}

const SpellButton& Spells::ButtonOf(int number) const {
    // The search result is dereferenced at once, so `number` must belong to one of the buttons.
    return *std::ranges::find(buttons, number, &SpellButton::number);
}

void Spells::UpdateSpellNumbers() {
    // This method is public and may be called before OnFirstRun has looked up the game data.
    if (!gameData) return;
    for (const Spell& spell : spellBook) {
        if (spell.IsUnlocked(gameData->saveData)) {
            ButtonOf(spell.number).ShowCharges(gameData->saveData.*spell.charges);
            continue;
        }
        // Levels are shown counting from 1: a spell unlocked at firstCampaignLevel reads 1, and
        // one unlocked three levels later reads 4.
        const std::string shownLevel = std::to_string(spell.unlockLevel - SaveData::firstCampaignLevel + 1);
        ButtonOf(spell.number).ShowLocked(engine().localization().Compose({Tr("LVL"), " ", shownLevel}));
    }
}

bool Spells::CanCast(int number) const {
    const Spell& spell = SpellOf(number);
    return gameData && spell.IsUnlocked(gameData->saveData) && gameData->saveData.*spell.charges > 0;
}

// The state alone is not enough, because a move being checked locks the board as well.
bool Spells::IsWaitingForTarget() const { return isReady && board->CurrentState() == GameState::boardLocked; }

void Spells::SpellClicked(int buttonNumber) {
    soundManager->ButtonSoundPlay();
    // While a spell waits for its target, a click on any spell button calls it off, even the
    // button of another spell. No charge is lost, since ApplySpell is what takes it. During a
    // guided move the spell cannot be called off this way.
    if (IsWaitingForTarget() && !board->tutorialMove) {
        board->SetState(GameState::boardAvailable);
        ReturnToDefaultState();
        return;
    }
    if (!board->AcceptsMove() || !gameData) return;
    if (board->tutorialMove && board->tutorialMove->spell != buttonNumber) {
        log().Info("wrong spell, do nothing, roll back");
        return;
    }

    const Spell& spell = SpellOf(buttonNumber);
    // A locked spell fails both tests, so clicking it only makes the button sound.
    if (CanCast(buttonNumber)) {
        SpellIsReadyToCast(buttonNumber);
    } else if (spell.IsUnlocked(gameData->saveData)) {
        // BuySpellButton reads this to know which spell is on offer.
        spellSelectedNumber = buttonNumber;
        board->SetState(GameState::pause);
        views.notEnoughSpellPopup.Show(spell);
    }
}

void Spells::SpellIsReadyToCast(int buttonNumber) {
    spellSelectedNumber = buttonNumber;
    isReady = true;
    StartRoutine(SpellSpamBlocker());
    board->SetState(GameState::boardLocked);

    // A HideHintSoon left over from the previous spell may still be waiting out its 0.3 seconds.
    // Unless stopped, it would take away the darkening and the hint that are put up here.
    hidingHint.Stop();
    view->SetDarkened(true);
    UpdateSpellText(SpellOf(buttonNumber));
    ButtonOf(buttonNumber).SetChosen(true);
}

void Spells::UpdateSpellText(const Spell& spell) {
    const Localization& localization = engine().localization();
    // Joined pieces cannot wrap from right to left, so there the name has a line of its own.
    const std::string text = localization.Compose({Tr(spell.nameTerm), ":"}) +
                             (localization.IsRightToLeft() ? "\n" : " ") + Tr(spell.descriptionTerm);
    views.spellHintPanel.Show(text, spell.picture, Find<CameraControler>()->BoardTop());
}

Routine Spells::SpellSpamBlocker() {
    isSpellDelayEnabled = true;
    co_await Seconds(0.1f);
    isSpellDelayEnabled = false;
}

void Spells::ReturnToDefaultState() {
    // Must come before the number is cleared, because the number is what finds the button.
    ButtonOf(spellSelectedNumber).SetChosen(false);
    spellSelectedNumber = noSpell;
    isReady = false;
    // The handle is kept so that readying another spell can stop the hiding in time.
    hidingHint = StartRoutine(HideHintSoon());
}

Routine Spells::HideHintSoon() {
    co_await Seconds(0.3f);
    view->SetDarkened(false);
    views.spellHintPanel.root->Hide();
}

void Spells::CancelSpellPopup() {
    board->SetState(GameState::boardAvailable);
    spellSelectedNumber = noSpell;
    views.notEnoughSpellPopup.popup.root->Hide();
}

void Spells::BuySpellButton() {
    const Spell& spell = SpellOf(spellSelectedNumber);
    SaveData& record = gameData->saveData;
    // With too little gold nothing is changed: this popup stays open and its spell stays selected.
    if (record.hardCurrency < spell.price) {
        ShowNotEnoughGold();
        return;
    }
    record.hardCurrency -= spell.price;
    record.*spell.charges += chargesPerPurchase;
    // Saved after both changes, so the payment and the new charges are stored together.
    gameData->SaveData();
    UpdateSpellNumbers();
    views.notEnoughSpellPopup.popup.root->Hide();
    // The purchase leads straight to aiming, and the board goes from pause to boardLocked without
    // being available in between.
    SpellIsReadyToCast(spell.number);
}

}  // namespace brisk

/*
 * Fills one creature's row and passes its button presses on to the board and the controller.
 * OnCreate writes the name, level, picture and merge count once, while UpdateWakeStatus runs again
 * on each frame, because energy and the wake timer change while the row is on screen. The row
 * keeps no copy of the creature's state but reads it through the shared pointer.
 */
#include "meta/creatures/CreatureInstPanel.h"

#include "castle/BoardCastle.h"
#include "castle/creatures/CreatureInCastle.h"
#include "meta/GameStartManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "state/ContentTables.h"
#include "state/SaveData.h"

namespace brisk {

CreatureInstPanel::CreatureInstPanel(std::shared_ptr<Creature> creature, CreatureRow view, BoardCastle& board,
                                     GameStartManager& controller)
    : creature(std::move(creature)), view(std::move(view)), boardCastle(board), gameStartManager(controller) {}

void CreatureInstPanel::OnCreate() {
    const Localization& language = engine().localization();
    const std::string& tag = creature->creatureTag;
    const DataCreature& row = boardCastle->Tables().creatures.Get(tag);
    view.creatureLevel->SetText(language.Compose({Tr("Level_lowcase"), ":", " ", std::to_string(row.level)}));
    view.creatureName->SetText(Tr(row.name));
    view.creatureImage->SetPicture(boardCastle->ChoseCreatureImageByTag(tag));
    // Set once, like the count in the label below, so a change in the roster shows only when the
    // rows are built anew.
    view.mergeButton.root->SetActive(CanMergeCreatures());
    view.mergeButton.label->SetText(
        language.Compose({Tr("Merge"), " ", std::to_string(boardCastle->CreatureMatchCounter(tag)), "!"}));
    UpdateWakeStatus();

    view.pictureButton->OnClick(this, &CreatureInstPanel::OpenCollectionPanel);
    view.mergeButton.button->OnClick(this, &CreatureInstPanel::MergeCreatures);
    view.wakeButton.button->OnClick(this, &CreatureInstPanel::WakeUpCreature);
}

bool CreatureInstPanel::CanMergeCreatures() const { return boardCastle->CanMergeCreatures(creature->creatureTag); }

bool CreatureInstPanel::IsCreatureAwake() const { return !creature->isSleeping; }

void CreatureInstPanel::UpdateWakeStatus() {
    const Localization& language = engine().localization();
    // Bound by reference to the controller's text, which is read afresh on each call.
    const std::string& timer = gameStartManager->creatureHouseTimer;
    view.ShowAsleep(!IsCreatureAwake());
    if (IsCreatureAwake()) {
        const CreatureInCastle* body = creature->creatureInCastle;
        // A creature without a body in the castle has no live action points, so the saved ones
        // stand in.
        const int energy = body ? body->actionPoints : creature->savedActionPoints;
        view.wakeTimer->SetText(language.Compose({Tr("Energy:"), " ", std::to_string(energy)}));
    } else if (timer == "No internet") {
        // This timer text is a message and not a time, so it is translated by itself, without the
        // wake-up prefix.
        view.wakeTimer->SetText(Tr(timer));
    } else {
        view.wakeTimer->SetText(language.Compose({Tr("Wake Up:"), " ", timer}));
    }
}

void CreatureInstPanel::MergeCreatures() { boardCastle->NewCreatureAnimation(creature); }

void CreatureInstPanel::WakeUpCreature() {
    gameStartManager->PlayButtonSound();
    boardCastle->WakeUpCreatureButton(creature);
}

void CreatureInstPanel::OpenCollectionPanel() {
    // These steps of the tutorial take place in this very panel.
    const int step = boardCastle->Save().tutorialStep;
    // Returns before the collection panel opens, so at these steps the press only shows the
    // floating term.
    if (step == 6 || step == 12 || step == 13) return gameStartManager->ShowFloatingTerm("LOCKED");
    gameStartManager->OpenCollectionPanel(creature->creatureTag);
}

}  // namespace brisk

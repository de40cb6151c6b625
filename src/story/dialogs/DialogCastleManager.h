#pragma once

#include "story/dialogs/DialogPlayer.h"

namespace brisk {

/// The numbers of the castle's dialogs. A cage's is the number of its room.
namespace castleDialog {
constexpr int arrival = 0, evilina = 1, firstRoom = 2, crystal = 3, furniture = 4, firstDoor = 49;
constexpr int AfterDoor(int roomID) { return 100 + roomID; }
}  // namespace castleDialog

/// Plays the dialogs of the cut-scenes.
class DialogCastleManager final : public DialogPlayer {
public:
    explicit DialogCastleManager(Object& parent) : DialogPlayer("castle", {parent, DialogBox::Scene::castle}) {}

    /// One that does not exist is finished at once.
    void StartDialog(int number);
    bool DialogWithEvilina(int number) const;

    bool dialogFinished = false;

private:
    void PlayLineSound() override;
    void OnDialogEnded() override { dialogFinished = true; }
};

}  // namespace brisk

#pragma once

#include "level/LevelHost.h"
#include "story/dialogs/DialogPlayer.h"

namespace brisk {

/// Tells a level's story, once in the whole game, and then lets play begin.
class DialogManager final : public DialogPlayer, public LevelDialog {
public:
    explicit DialogManager(Object& parent) : DialogPlayer("levels", {parent, DialogBox::Scene::level}) {}

    void StartDialog(int level) override;

private:
    void PlayLineSound() override;
    void OnDialogEnded() override;
};

}  // namespace brisk

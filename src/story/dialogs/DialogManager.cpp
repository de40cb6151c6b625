/*
 * Tells a level's dialog if the save does not have it as told, and starts the gameplay either way:
 * after the last line, or at once when there is nothing to tell.
 */
#include "story/dialogs/DialogManager.h"

#include "level/Board.h"
#include "platform/services/Log.h"
#include "state/GameData.h"
#include "state/SoundManager.h"

namespace brisk {

void DialogManager::StartDialog(int level) {
    const Ref<GameData> gameData = FindAny<GameData>();
    std::vector<bool>& told = gameData->saveData.dialogs;
    const bool hasFlag = level >= 0 && level < std::ssize(told);
    const bool wasTold = hasFlag && told[level];
    if (wasTold) log().Info("Dialog has been shown before, don't start");
    // Asks whether the story has an entry, not whether it is worth showing, so a dialog left out
    // by a translator does not clear the flag.
    if (wasTold || !FindDialog(level)) Find<Board>()->isNewTutorial = false;
    if (wasTold || !hasFlag || !DialogExists(level)) return OnDialogEnded();

    // Marked and saved before the first line, so a game closed halfway does not tell it again.
    told[level] = true;
    gameData->SaveData();
    Play(level);
}

void DialogManager::PlayLineSound() {
    if (auto* sounds = Find<SoundManager>()) sounds->Fog();
}

void DialogManager::OnDialogEnded() { Find<Board>()->StartGameplay(); }

}  // namespace brisk

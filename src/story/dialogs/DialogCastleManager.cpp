/*
 * Starts the castle's dialogs and keeps dialogFinished, which the scenes poll. The flag is set
 * before the first line shows, and is raised at once when there is nothing to play.
 */
#include "story/dialogs/DialogCastleManager.h"

#include <algorithm>

#include "state/UISoundManager.h"

namespace brisk {

void DialogCastleManager::StartDialog(int number) {
    dialogFinished = !DialogExists(number);
    if (!dialogFinished) Play(number);
}

bool DialogCastleManager::DialogWithEvilina(int number) const {
    const Dialog* found = FindDialog(number);
    return found && std::ranges::count(found->characterName, "EVILINA") > 0;
}

void DialogCastleManager::PlayLineSound() {
    if (auto* sounds = Find<UISoundManager>()) sounds->Dialog();
}

}  // namespace brisk

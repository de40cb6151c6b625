/*
 * Loads one story and shows a dialog from it line by line. Play opens the box with the first line,
 * each tap on the button calls UpdateDialogScreen for the next, and the derived class supplies the
 * sound and what happens at the end.
 */
#include "story/dialogs/DialogPlayer.h"

#include "platform/engine/Localization.h"
#include "platform/engine/Unicode.h"
#include "platform/services/Services.h"

namespace brisk {

void DialogPlayer::OnCreate() {
    story = LoadStory(services().assets, log(), storyName);
    box.button->OnClick(this, &DialogPlayer::UpdateDialogScreen);
}

const Dialog* DialogPlayer::FindDialog(int number) const {
    return number >= 0 && number < std::ssize(story.dialogs) ? &story.dialogs[number] : nullptr;
}

bool DialogPlayer::DialogExists(int number) const {
    // A translator can leave a dialog out by putting a dash for its first line.
    constexpr std::size_t longestPlaceholder = 2;
    // The length is taken after translation and in characters, not bytes: one or two count as a
    // placeholder, three as a real line.
    const Dialog* found = FindDialog(number);
    return found && !found->dialogText.empty() &&
           DecodeUtf8(WithoutIsolates(Tr(found->dialogText.front()))).size() > longestPlaceholder;
}

void DialogPlayer::Play(int number) {
    dialog = FindDialog(number);
    numberOfDialog = 0;
    box.Open();
    UpdateDialogScreen();
}

void DialogPlayer::UpdateDialogScreen() {
    // With two lines, Play shows the first, one tap the second, and the next tap closes the box.
    // Every line needs its own entry in characterName.
    if (numberOfDialog == dialog->dialogText.size()) {
        box.Close();
        return OnDialogEnded();
    }
    PlayLineSound();
    box.ShowLine(dialog->characterName[numberOfDialog], Tr(dialog->dialogText[numberOfDialog]));
    ++numberOfDialog;
}

}  // namespace brisk

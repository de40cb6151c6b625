#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "state/StoryData.h"
#include "story/views/DialogBox.h"

namespace brisk {

/// Shows the dialogs of one story, a line for each tap.
class DialogPlayer : public Component {
public:
    /// It has a first line that is worth showing.
    bool DialogExists(int number) const;

protected:
    DialogPlayer(std::string_view storyName, DialogBox box) : storyName(storyName), box(std::move(box)) {}

    /// None for a number past the end of the story.
    const Dialog* FindDialog(int number) const;
    /// The dialog must exist.
    void Play(int number);

private:
    virtual void PlayLineSound() = 0;
    virtual void OnDialogEnded() = 0;

    void OnCreate() override;
    void UpdateDialogScreen();

    std::string_view storyName;
    Story story;
    DialogBox box;
    const Dialog* dialog = nullptr;
    std::size_t numberOfDialog = 0;  ///< the next line to show
};

}  // namespace brisk

#pragma once

#include "level/views/FlowViews.h"

namespace brisk {

class Board;
class SoundManager;

/// The pause panel. It stops input and the clock; a turn under way runs on behind it.
class PauseManager final : public Component {
public:
    PauseManager(Button& pauseButton, PausePanel pausePanel)
        : pauseButton(pauseButton), pausePanel(std::move(pausePanel)) {}

private:
    void OnFirstRun() override;
    void OnFrame() override;

    void PauseGame();
    void SoundButton();
    void MusicButton();
    void ExitGame();
    bool CanPause() const;
    void SetPaused(bool isPaused);
    /// Flips a preference that is on unless it is 0, and returns whether it is on now.
    bool Toggle(std::string_view key);
    bool IsOn(std::string_view key) const;

    bool paused = false;
    Ref<Button> pauseButton;
    PausePanel pausePanel;
    Ref<Board> board;
    Ref<SoundManager> soundManager;
};

}  // namespace brisk

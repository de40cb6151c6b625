#pragma once

#include "platform/kit/Kit.h"

namespace brisk {

/// The clouds before and after a level. They start closed, with the blocker on.
struct LevelCurtain {
    Ref<Animator> cloudPanel;
    Ref<Object> cloudPanelBlocker;
};

LevelCurtain AddLevelCurtain(Object& parent);

/// Drops in with the level's goals, and leaves again by itself within three seconds.
struct GoalsIntro {
    Ref<Animator> animator;
    Ref<Text> title;
    Ref<Object> goalIntroParent;

    void Show(int shownLevel) const;
};

GoalsIntro AddGoalsIntro(Object& canvas);

struct PausePanel {
    kit::Popup popup;
    Ref<Button> soundButton, musicButton, resume, exit;
    Ref<Image> soundIcon, musicIcon;

    void ShowSwitches(bool isSoundOn, bool isMusicOn) const;
};

PausePanel AddPausePanel(Object& canvas);

}  // namespace brisk

#pragma once

#include "level/views/LevelHud.h"

namespace brisk {

/// What lies over a guided move. None of it takes touches, and all of it starts hidden.
struct GuideViews {
    Ref<Image> tutorialMask;
    LevelHintPanel tutorialHintPanel;
    Ref<Animator> morganaHand;  ///< its object's position is the fingertip
};

GuideViews AddGuideViews(Object& canvas);

}  // namespace brisk

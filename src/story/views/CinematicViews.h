#pragma once

#include "platform/kit/Kit.h"

namespace brisk {

/// What frames a cut-scene. Each part starts hidden.
struct CinematicView {
    Ref<Object> cinematicStripes;
    Ref<Animator> cinematicStripeTop, cinematicStripeBottom;  ///< the flag "isFinished" draws them back
    Ref<Object> rainbowMagicPopup, awesomeWord;
    Ref<Object> newCreatureName;
    Ref<Text> newCreatureNameText;
};

CinematicView AddCinematicView(Object& parent);

}  // namespace brisk

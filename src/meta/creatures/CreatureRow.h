#pragma once

#include "platform/kit/Kit.h"

namespace brisk {

/// From one row of the creatures panel to the next.
constexpr float creatureRowPitch = 155;

/// The parts of a row. Its buttons are named "CreaturePicture_", "CreatureWake_" and "CreatureMerge_" with its number.
struct CreatureRow {
    Ref<Object> root, snore;
    Ref<Button> pictureButton;
    Ref<Image> creatureImage, statusIcon;
    Ref<Text> creatureName, creatureLevel, wakeTimer;
    kit::TextButton mergeButton, wakeButton;

    void ShowAsleep(bool asleep) const;
};

CreatureRow BuildCreatureRow(Object& list, int number, bool canMerge);

}  // namespace brisk

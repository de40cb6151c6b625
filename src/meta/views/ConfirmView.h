#pragma once

#include <string>

#include "meta/rules/Rewards.h"
#include "platform/kit/Kit.h"

namespace brisk {

/// The last stop before a level.
struct ConfirmView : kit::Popup {
    Ref<Text> doorCaption;
    kit::Bar doorCounter;
    Ref<Text> powerUpsText;
    Ref<Object> slots;  ///< the row that holds the power-ups
    Ref<Button> play;
};
ConfirmView AddConfirmView(Object& parent);

/// A power-up's toggle, and the popup that sells more of it.
struct PowerUpSlot {
    Ref<Button> button;
    Ref<Image> backGround, texture;
    kit::Badge number;
    Ref<Object> add, check;
    kit::Popup notEnough;
    kit::TextButton buy;
};

struct PowerUpOffer {
    std::string name;  ///< the start of its buttons' names
    RewardKind kind;
    std::string_view descriptionTerm;
    int amount, price;
};
/// `place` runs from -1 at the left to 1 at the right.
PowerUpSlot AddPowerUpSlot(const ConfirmView& panel, const PowerUpOffer& offer, int place);

}  // namespace brisk

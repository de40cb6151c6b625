#pragma once

#include <string_view>

#include "platform/kit/Kit.h"

namespace brisk {

struct BonusView {
    kit::Popup popup;
    Ref<Object> panelGrid;
    Ref<Text> textNextDailyBonus, textGiftWaiting;
};

/// One day of the calendar.
struct BonusInstPanel {
    void StateDefault() const;
    void StateAvailabeToCollect() const;
    void StateCollected() const;

    Ref<Image> backgroundColor, face;  ///< the colour shows as a rim round the face
    Ref<Image> leaf;                   ///< the page on which the gift lies, torn off once it is collected
    Ref<Object> itemImage, checkMark, sunRays;
    Ref<Object> textDay, textDayNumber;  ///< "Day 3", and the bare number that stays once it is collected
    Ref<Button> bottonCollect;           ///< named "BonusCollect_<day>"
};

BonusView BuildBonusView(Object& parent);
/// Days count from 1.
BonusInstPanel BuildBonusCell(Object& grid, int dayNumber, std::string_view giftPicture);

}  // namespace brisk

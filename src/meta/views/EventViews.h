#pragma once

#include <string>
#include <vector>

#include "meta/rules/Events.h"
#include "meta/views/SideButton.h"
#include "platform/kit/Kit.h"

namespace brisk {

struct EventTabView {
    Ref<Object> root;
    Ref<Object> stage;  ///< holds the pictures
    Ref<Text> description, timeText;
};

struct EventPanelView {
    kit::Popup popup;
    kit::Tabs tabs;
    PerPhase<EventTabView> pages;
    std::vector<Ref<Image>> eventEggImages;
    Ref<Image> eventCreatureImage, basketImage, extraCreatureImage;
    Ref<Object> extraCreaturePanel;
    Ref<Text> eggDiscountText, basketDiscountText;
};

struct EventOverView {
    kit::Popup popup;
    Ref<Text> goldCompensationText;
    kit::TextButton ok;
};

struct EventViews {
    SideButton eventButton;
    EventPanelView panel;
    EventOverView eventOverPopup;
};

EventViews BuildEventViews(Object& popups, Object& sideColumn);
/// Lays out the pictures of a merge chain, from its first level to its prize.
void ShowChain(Object& stage, const std::vector<std::string>& pictures);

}  // namespace brisk

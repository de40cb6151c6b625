#pragma once

#include <string>
#include <vector>

#include "meta/rules/Events.h"
#include "platform/kit/Kit.h"

namespace brisk {

struct EventTabView {
    Ref<Object> root, chain;
    Ref<Text> description, timeText;
};

struct EventPanelView {
    kit::Popup popup;
    kit::Tabs tabs;
    PerPhase<EventTabView> pages;
    std::vector<Ref<Image>> eventEggImages, eventShellImages, eventCreatureImages;
    Ref<Image> basketImage;
    Ref<Object> extraCreaturePanel;
    Ref<Text> eggDiscountText, basketDiscountText;
};

struct EventOverView {
    kit::Popup popup;
    Ref<Text> goldCompensationText;
    kit::TextButton ok;
};

EventPanelView BuildEventPanel(Object& parent);
/// Lays out the pictures of a merge chain, from its first level to its prize.
void ShowChain(Object& chain, const std::vector<std::string>& pictures);
EventOverView BuildEventOverPopup(Object& parent);

}  // namespace brisk

#pragma once

#include <string>
#include <string_view>

#include "platform/kit/Kit.h"

namespace brisk {

struct Hud;
struct Reward;

/// The pages of level buttons, and behind them the developer's tools and the timers.
struct DeveloperView {
    Ref<Button> cheatsButton;
    kit::Popup levelPanel, debugPanel, timersPanel;
    Ref<Object> levelGridParent, toolGrid, timerRows;
    Ref<Text> globalTimer;
    Ref<Button> pageLeft, pageRight, openDebug, reloadScene;
};
DeveloperView AddDeveloperView(const Hud& hud);

Button& AddLevelButton(Object& grid, int level);
Button& AddToolButton(Object& grid, std::string name, std::string_view term, kit::Hue hue);

/// A timer's own panel: its state, and buttons to claim it and to run it out. `name` names the buttons and `title`
/// is the term shown over the state.
struct TimerRow {
    Ref<Text> textInfo;
    Ref<Button> buttonClaim, buttonReset;
    kit::Popup panelAvailableRewards, panelReward;
    Ref<Object> rewardsGrid;
    Ref<Text> textReward;
    Ref<Image> imageRewardMessage;
};
TimerRow AddTimerRow(const DeveloperView& view, const std::string& name, std::string_view title);
/// An entry of the panel in which one of several rewards is chosen.
Button& AddTimedRewardUI(const TimerRow& row, int index, const Reward& reward);

}  // namespace brisk

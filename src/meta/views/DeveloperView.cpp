/*
 * Builds the developer's three popups (levels, tools and timers) and the side button for them,
 * then offers functions that add entries to their grids. AddDeveloperView needs a Hud whose side
 * column and popup canvas exist, and its result supplies the grids that the other functions fill.
 * A timer row brings two popups of its own, and AddTimedRewardUI fills the grid in the first of
 * them. No click handlers are attached here; the buttons are returned for that.
 */
#include "meta/views/DeveloperView.h"

#include "meta/timers/TimedRewards.h"
#include "meta/views/Hud.h"
#include "meta/views/Pieces.h"

namespace brisk {
namespace {

using kit::Hue;

// The vertical offset is that of the list's centre, so adding half the height keeps the top edge
// 82 below the body's top: a height of 516 puts the centre at 340. Returns the list's content
// object, which is where entries belong, not the list itself.
Object& AddGrid(const kit::Popup& popup, float height, Vec2 cellSize, int columns) {
    return kit::AddList(*popup.body, "grid", FromTop(0, 82 + height / 2, {innerWidth + 20, height}), cellSize, columns)
        .Content();
}

}  // namespace

DeveloperView AddDeveloperView(const Hud& hud) {
    DeveloperView view;
    view.cheatsButton =
        kit::AddRoundButton(*hud.panelSideButtons, "Cheats", "icons/wrench", FromTop(0, 452, Vec2(88)), Hue::night);

    // The three pages open over one another at one size, so that none shows its title behind the next.
    constexpr float pageHeight = 840;
    view.levelPanel = Framed<kit::Popup>(*hud.popups, "LevelPanel", "dev_levels", pageHeight);
    Object& body = *view.levelPanel.body;
    view.levelGridParent = AddGrid(view.levelPanel, 516, {92, 88}, 5);
    view.globalTimer = kit::AddLabel(body, "", FromBottom(0, 184, {innerWidth, 44}), kit::Brown(26));
    // The pages run the way the grid reads: the earlier page lies where a line begins.
    const float reading = kit::ReadingDirection(body);
    view.pageLeft =
        kit::AddRoundButton(body, "PageLeft", "icons/back", kit::AsRead(body, FromBottom(-206, 98, Vec2(88))));
    view.pageRight =
        kit::AddRoundButton(body, "PageRight", "icons/back", kit::AsRead(body, FromBottom(206, 98, Vec2(88))));
    // Both buttons use the same back arrow, so one of them has to be mirrored. With reading = 1
    // the left arrow keeps its direction and the right one is flipped; with -1 it is the reverse.
    // This counts on the icon being the last child of a round button.
    view.pageLeft->object().Children().back()->SetScale({reading, 1});
    view.pageRight->object().Children().back()->SetScale({-reading, 1});
    view.openDebug =
        kit::AddButton(body, "OpenDebug", Translated(body, "dev_header"), FromBottom(0, 98, {280, 92}), Hue::violet)
            .button;

    view.debugPanel = Framed<kit::Popup>(*hud.popups, "DebugPanel", "dev_header", pageHeight);
    // The cell sizes given to AddGrid are repeated in AddLevelButton, AddToolButton and
    // AddTimerRow, so a change to one needs the same change in the other.
    view.toolGrid = AddGrid(view.debugPanel, 680, {252, 88}, 2);
    view.timersPanel = Framed<kit::Popup>(*hud.popups, "TimersPanel", "dev_timers", pageHeight);
    view.timerRows = AddGrid(view.timersPanel, 600, {innerWidth + 10, 104}, 1);
    view.reloadScene = kit::AddButton(*view.timersPanel.body, "ReloadScene", Translated(body, "dev_reload"),
                                      FromBottom(0, 98, {320, 92}), Hue::orange)
                           .button;
    return view;
}

Button& AddLevelButton(Object& grid, int level) {
    const std::string number = std::to_string(level);
    Button& button = kit::AddPictureButton(grid, "Level" + number, "ui/button_menu", {{}, {92, 88}});
    kit::AddLabel(button.object(), number, kit::Fill(8, 6, 8, 14), kit::Outlined(30, Hue::blue));
    return button;
}

Button& AddToolButton(Object& grid, std::string name, std::string_view term, Hue hue) {
    const kit::TextButton tool = kit::AddButton(grid, std::move(name), Translated(grid, term), {{}, {252, 88}}, hue);
    // One size for every tool, small enough for the longest name to fit on one line.
    tool.label->style.size = 25;
    return *tool.button;
}

// The name is a prefix for two buttons and two popups: "Daily" gives "DailyClaim", "DailyReset",
// "DailyRewards" and "DailyReward". The last two differ by one letter, so take care when looking
// them up.
TimerRow AddTimerRow(const DeveloperView& view, const std::string& name, std::string_view title) {
    TimerRow row;
    Object& card = kit::AddImage(*view.timerRows, "ui/card", {{}, {innerWidth + 10, 104}}).object();
    // The text is aligned to the side where reading starts, to match the card's layout, which
    // AsRead turns round.
    const Align side = kit::ReadingSide(card);
    kit::AddLabel(card, Translated(card, title), kit::AsRead(card, {{-86, 22}, {290, 34}}), kit::Brown(21, side));
    row.textInfo = kit::AddLabel(card, "", kit::AsRead(card, {{-86, -16}, {290, 40}}), kit::Brown(28, side));
    row.buttonClaim =
        kit::AddRoundButton(card, name + "Claim", "icons/gift", kit::AsRead(card, {{110, 2}, Vec2(76)}), Hue::green);
    row.buttonReset =
        kit::AddRoundButton(card, name + "Reset", "icons/skip", kit::AsRead(card, {{200, 2}, Vec2(76)}), Hue::red);

    // The row's popups are made siblings of the timers panel so that they can open over it instead
    // of inside its list.
    Object& popups = *view.timersPanel.root->Parent();
    row.panelAvailableRewards = Framed<kit::Popup>(popups, name + "Rewards", "reward_header", 480);
    row.rewardsGrid = AddGrid(row.panelAvailableRewards, 340, {160, 160}, 3);
    row.panelReward = Framed<kit::Popup>(popups, name + "Reward", "reward_header", 480);
    row.imageRewardMessage = kit::AddShowcase(*row.panelReward.body, "", FromTop(0, 212, {innerWidth, 240}));
    row.textReward = kit::AddLabel(*row.panelReward.body, "", FromBottom(0, 96, {innerWidth, 70}), kit::Brown(32));
    return row;
}

// The index goes into the object's name alone, as in "TimedReward2"; it does not choose the cell.
Button& AddTimedRewardUI(const TimerRow& row, int index, const Reward& reward) {
    Button& button =
        kit::AddPictureButton(*row.rewardsGrid, "TimedReward" + std::to_string(index), "ui/card", {{}, {160, 160}});
    Object& card = button.object();
    AddAmount(card, reward.sprite, {{0, 24}, {136, 60}}, kit::Brown(30)).SetNumber(reward.reward);
    kit::AddLabel(card, Translated(card, reward.unit), {{0, -36}, {136, 40}}, kit::Brown(24));
    return button;
}

}  // namespace brisk

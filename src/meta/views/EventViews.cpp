/*
 * Builds the event's side button, its panel with three tabbed pages, and the popup shown when the
 * event is over. BuildPanel makes one page per phase inside a shared inset, then AddBargains fills
 * the stage of the hatch page. ShowChain is separate: it can be called again at any time to redraw
 * a stage from a list of pictures. Pictures and texts that depend on the event stay empty and are
 * returned by reference.
 */
#include "meta/views/EventViews.h"

#include <cmath>

#include "meta/views/Cheer.h"
#include "platform/engine/Engine.h"

namespace brisk {
namespace {

using namespace kit;

// The fade sits on the page's root, so the description, stage and timer appear together.
EventTabView AddPhasePage(Object& well, std::string name, std::string description) {
    EventTabView page;
    Object& root = AddBox(well, std::move(name), Fill());
    root.Add<Animator>(FadeIn());
    page.root = root;
    page.description = AddLabel(root, std::move(description), {{0, -92}, {540, 150}, anchor::top}, Brown(26));
    page.stage = AddBox(root, "stage", {{0, -30}, {560, 220}});
    page.timeText = AddCounter(root, "time", "icons/clock", {{10, 52}, {480, 56}, anchor::bottom}).label;
    return page;
}

struct Bargain {
    Ref<Object> root;
    Ref<Image> picture;
    Ref<Text> sticker;
};

// The card gets an empty place because the grid on the stage sets its position and size.
Bargain AddBargain(Object& stage, std::string name) {
    Object& card = AddBox(stage, std::move(name), {});
    AddImage(card, "ui/card_gold", Fill());
    Image& picture = AddImage(card, "", {{0, -6}, {130, 150}});
    return {card, picture, AddSticker(card, {{-30, -14}, {96, 96}, anchor::topRight})};
}

// Needs the hatch page to exist already. Three cells of 172 with two gaps of 12 take 540 of the
// stage's 560.
void AddBargains(EventPanelView& view) {
    Object& stage = *view.pages[EventPhase::hatch].stage;
    AddGrid(stage, Vec2{172, 196}, Vec2{12, 0}, 3);
    const Bargain egg = AddBargain(stage, "egg"), basket = AddBargain(stage, "basket");
    const Bargain extra = AddBargain(stage, "extra");
    // This is the third entry of the list, after the two eggs that BuildPanel puts beside the
    // creature, so one loop over the list can set the same picture on all three.
    view.eventEggImages.push_back(egg.picture);
    view.eggDiscountText = egg.sticker;
    view.basketImage = basket.picture;
    view.basketDiscountText = basket.sticker;
    view.extraCreaturePanel = extra.root;
    view.extraCreatureImage = extra.picture;
    extra.sticker->SetText("+1");
}

EventPanelView BuildPanel(Object& parent) {
    Engine& engine = parent.engine();
    EventPanelView view;
    view.popup = AddPopup(parent, "EventPanel", "", {676, 1060});
    Object& body = *view.popup.body;

    AddStage(body, {{0, 300}, {600, 310}});
    // The sign places the eggs at x = -215 and 215 and also reverses the swing, so they rock as
    // mirror images.
    for (float side : {-1.0f, 1.0f}) {
        Image& egg = AddImage(body, "", {{side * 215, 240}, {110, 130}});
        egg.object().Add<Animator>(Animations().State("rock", Clip(1.8f).Turn("", Swing(-5 * side, 5 * side)).Loop()));
        view.eventEggImages.emplace_back(egg);
    }
    view.eventCreatureImage = AddImage(body, "", {{0, 298}, {310, 280}});
    view.eventCreatureImage->object().Add<Animator>(Hover());

    view.tabs = AddTabs(body, {{0, 90}, {570, 84}},
                        {{"EventMergeTab", engine.Tr("event_tab_merge")},
                         {"EventWinTab", engine.Tr("event_tab_win")},
                         {"EventHatchTab", engine.Tr("event_tab_hatch")}});
    Object& well = AddImage(body, "ui/inset", {{0, -216}, {600, 540}}).object();
    view.pages[EventPhase::merge] = AddPhasePage(well, "merge", engine.Tr("event_merge_descr"));
    view.pages[EventPhase::winLevels] = AddPhasePage(well, "win", engine.Tr("event_win_descr"));
    view.pages[EventPhase::hatch] = AddPhasePage(well, "hatch", "");
    AddBargains(view);
    return view;
}

EventOverView BuildOverPopup(Object& parent) {
    Engine& engine = parent.engine();
    EventOverView view;
    // Closing is left to the popup's own buttons, which here means the ok button added below.
    view.popup = AddPopup(parent, "EventOver", engine.Tr("event_over_header"), {600, 680}, Closing::byOwnButtons);
    Object& body = *view.popup.body;
    AddLabel(body, engine.Tr("event_over_descr"), {{0, 195}, {500, 100}}, Brown(26));
    Object& stage = AddStage(body, {{0, -10}, {500, 300}});
    AddImage(stage, "icons/coins", {{0, 28}, {200, 200}}).object().Add<Animator>(Hover());
    view.goldCompensationText = AddLabel(body, "", {{0, -105}, {400, 80}}, Outlined(60, Hue::blue));
    view.ok = AddButton(body, "EventOverOK", engine.Tr("quests_collect"), {{0, -235}, {300, 100}});
    return view;
}

}  // namespace

EventViews BuildEventViews(Object& popups, Object& sideColumn) {
    // A braced list is evaluated from left to right, so the panel is created before the over popup
    // in the same parent.
    return {BuildSideButton(sideColumn, "EventButton", "ui/round_violet", 0), BuildPanel(popups),
            BuildOverPopup(popups)};
}

void ShowChain(Object& stage, const std::vector<std::string>& pictures) {
    // Clearing first lets the function run again on a stage that already shows a chain.
    stage.DestroyChildren();
    AddImage(stage, "ui/stage_pale", Fill(-4, 8, -4, -12));
    // The chain runs the way the language reads, and its arrows with it.
    const float reading = ReadingDirection(stage);
    // The step carries the reading direction in its sign. For a stage 600 wide and four pictures
    // it is 150, and the centres fall at -225, -75, 75 and 225. Read from right to left it is
    // -150, and they start at 225 instead.
    const float step = reading * stage.Size().x / static_cast<float>(pictures.size());
    Vec2 place{(step - reading * stage.Size().x) / 2, 0};
    for (const std::string& picture : pictures) {
        // Compares addresses, not names, so an earlier picture with the same name is not taken for
        // the prize. The loop variable must stay a reference for this to work.
        const bool isPrize = &picture == &pictures.back();
        // The rays are added before the picture so that they lie behind it.
        if (isPrize) AddRays(stage, {place, {190, 190}});
        // The step can be negative, hence the abs. A step of 150 gives a width of 114 and leaves
        // 36 between pictures, just enough for the arrow of 34 placed half a step further on.
        Image& image = AddImage(stage, picture, {place, {std::abs(step) - 36, 140}});
        if (isPrize) {
            image.object().Add<Animator>(Hover());
        } else {
            AddLabel(stage, "x3", {place + Vec2{0, -84}, {80, 40}}, Outlined(28, Hue::blue));
            Image& arrow = AddImage(stage, "icons/play", {place + Vec2{step / 2, 0}, {34, 34}});
            arrow.color = Color::Hex(0xff9422);
            arrow.object().SetScale({reading, 1});
        }
        place.x += step;
    }
}

}  // namespace brisk

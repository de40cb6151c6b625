/*
 * Builds the interface that stands around the castle and returns references to its parts in a Hud.
 * AddHud makes the canvases first and then fills the top bar, side columns, bottom bar and front
 * layer, in an order that matters because later steps use objects from earlier ones. A ScreenCover
 * component on the back canvas gathers the areas that these parts take up. The castle's signs read
 * them through the CastleScreenCover interface, and PlaceGainLabel reads the cards among them to
 * find a free spot for a label.
 */
#include "meta/views/Hud.h"

#include <algorithm>

#include "castle/CastleHosts.h"
#include "meta/views/Pieces.h"
#include "platform/engine/Engine.h"

namespace brisk {
namespace {

using kit::Hue;

constexpr float barWidth = 720, topBarHeight = 104, sideColumnWidth = 128, counterHeight = 50;
// Halfway between the two orders, so the top bar stays above the panels and below the popups. The
// division is between integers, so the two orders must be at least 2 apart for this to lie
// strictly between them.
constexpr int topBarOrder = (kit::order::panels + kit::order::popups) / 2;

/// Comes in from that far above its place, and leaves the same way.
Animations SlideFrom(float distance) {
    // The sign of the distance picks the edge: the top bar passes 208, twice its height, to come
    // from above, and the bottom bar passes -260 to come from below.
    return Animations()
        .State("arrive", Clip(0.35f).Y("", {{0, distance}, {1, 0, Ease::out}}))
        .Exit(Clip(0.25f).Y("", {{0, 0}, {1, distance, Ease::in}}));
}

// The second clip starts at 1.14, where the first ends, so that letting go does not jump. The
// default "rest" state has no length and moves nothing; it gives the flag a state to play over.
Animations Clickable(Animations animations = Animations().State("rest", Clip(0))) {
    return animations.Flag("isClicked", Clip(0.04f).Scale("", {{0, 1}, {1, 1.14f}}),
                           Clip(0.2f).Scale("", {{0, 1.14f}, {1, 1, Ease::out}}));
}

// The text gives up 56 of the width and moves 16 in the reading direction to make room for the
// icon where the line begins. The button and addedText stay empty until AddPlus and AddGainLabel
// set them.
HudCounter AddCounter(Object& bar, std::string name, std::string_view icon, Vec2 position, float width) {
    const kit::Counter counter = kit::AddCounter(bar, std::move(name), icon, {position, {width, counterHeight}});
    counter.icon->object().SetSize(Vec2(66));
    counter.label->style.size = 25;
    counter.label->object().SetSize({width - 56, 42});
    counter.label->object().SetLocalPosition({16 * kit::ReadingDirection(bar), 1});
    return {.panel = counter.root, .button = {}, .icon = counter.icon, .text = counter.label, .addedText = {}};
}

/// The whole counter becomes the button that its plus sign promises.
void AddPlus(HudCounter& counter) {
    counter.button = counter.panel->Add<Button>();
    Object& knob = kit::AddImage(*counter.panel, "ui/badge_green",
                                 kit::AsRead(*counter.panel, {{-15, 0}, Vec2(38), anchor::right}))
                       .object();
    kit::AddImage(knob, "icons/plus", {{}, Vec2(23)});
    // The plus takes room at the other end, so the text shrinks further and moves back towards the
    // centre. For a counter 190 wide it goes from 134 to 104, and its shift from 16 to 6.
    counter.text->object().SetSize({counter.panel->Size().x - 86, 42});
    counter.text->object().SetLocalPosition({6 * kit::ReadingDirection(*counter.panel), 1});
}

/// Under its counter; the rightmost one's leans left, off the settings button below it.
void AddGainLabel(HudCounter& counter, float x = 0) {
    // The place is kept in the counter because PlaceGainLabel moves the label and needs the first
    // choice again on the next call.
    counter.addedPlace = {x, -54};
    counter.addedText =
        kit::AddLabel(*counter.panel, "", {counter.addedPlace, {150, 48}}, kit::Outlined(34, Hue::green));
    const Clip appear = Clip(1)
                            .Scale("", {{0, 0.4f}, {0.2f, 1, Ease::overshoot}})
                            .Y("", {{0, -8}, {0.6f, 0}, {1, 18, Ease::in}})
                            .Alpha("", {{0, 0}, {0.1f, 1}, {0.7f, 1}, {1, 0}});
    // "rest" comes first, so the label stays still until "AddedCurrency_appear" is played.
    counter.addedText->object().Add<Animator>(
        Animations().State("rest", Clip(0)).State("AddedCurrency_appear", appear));
}

void AddTopBar(Hud& hud, Object& canvas) {
    hud.panelTop = kit::AddBox(canvas, "PanelTop", FromTop(0, topBarHeight / 2, {barWidth, topBarHeight}));
    hud.panelTop->Add<Animator>(SlideFrom(2 * topBarHeight));
    hud.lives = AddCounter(*hud.panelTop, "Lives", "icons/heart", {-238, 0}, 190);
    hud.coins = AddCounter(*hud.panelTop, "Coins", "icons/coin", {-42, 0}, 152);
    hud.gems = AddCounter(*hud.panelTop, "Gems", "icons/gem", {135, 0}, 152);
    hud.mana = AddCounter(*hud.panelTop, "Mana", "icons/mana", {294, 0}, 116);
    // Mana is left out, so its button stays empty and its text keeps the wider size.
    for (HudCounter* counter : {&hud.lives, &hud.coins, &hud.gems}) AddPlus(*counter);
    AddGainLabel(hud.coins);
    AddGainLabel(hud.gems);
    AddGainLabel(hud.mana, -72);
    for (HudCounter* counter : {&hud.lives, &hud.coins, &hud.gems, &hud.mana})
        counter->panel->Add<Animator>(Clickable());

    // The lives are counted on the heart itself; their capsule holds the timer.
    hud.livesTimerText = hud.lives.text;
    hud.lives.text = kit::AddLabel(hud.lives.icon->object(), "", {{0, 3}, {48, 44}}, kit::Outlined(28, Hue::red));

    // A child of the top bar that hangs below it at y = -126, outside the bar's own box. This is
    // why ScreenCover is given it separately, as a card.
    hud.keys = AddCounter(*hud.panelTop, "Keys", "icons/key", {10, -126}, 140);
    const Clip fadeAway = Clip(0.6f).Y("", {{0, 0}, {1, 40, Ease::in}}).Alpha("", {{0, 1}, {1, 0}});
    hud.keys.panel->Add<Animator>(
        Clickable(Animations().State("appear", Clip(0.3f).Scale("", {{0, 0}, {1, 1, Ease::overshoot}})))
            .Flag("hide", fadeAway));
    hud.keys.panel->Hide();

    const Vec2 inHeader{-sideColumnWidth / 2, -topBarHeight - kit::Page::kHeaderHeight / 2 + 8};
    hud.backButton =
        kit::AddRoundButton(canvas, "Back", "icons/close", {inHeader, Vec2(88), anchor::topRight}, Hue::red).object();
    hud.backButton->Add<Animator>(PopInAndOut());
    hud.backButton->Hide();
}

Object& AddSideColumn(Object& canvas, std::string name, Vec2 corner) {
    constexpr float height = 600;
    // The sign of corner.x serves both sides: negated here, it moves the column inwards from its
    // corner, and used as it is in the clip, it starts the arrival from outside the screen.
    const Vec2 centre{-corner.x * sideColumnWidth, -topBarHeight - height / 2};
    Object& column = kit::AddBox(canvas, std::move(name), {centre, {sideColumnWidth, height}, corner});
    column.Add<Animator>(Animations().State("arrive", Clip(0.35f).X("", {{0, corner.x * 400}, {1, 0, Ease::out}})));
    return column;
}

/// Tells the castle's signs where the top bar, the side buttons and the cards below the top bar stand.
class ScreenCover final : public Component, public CastleScreenCover {
public:
    // The keys counter is the first card; KeepClearOf appends the others.
    ScreenCover(Ref<Object> top, Ref<Object> keys, Ref<Object> left, Ref<Object> right)
        : top(top), columns{left, right}, cards{keys} {}

    // Cards are added and never taken out. One that is hidden, or whose reference has become
    // empty, is skipped when the boxes are gathered.
    void KeepClearOf(Object& card) { cards.emplace_back(card); }

    // Boxes are worked out anew on each call, so they follow columns that are still sliding in. A
    // hidden column hides its buttons here too, even if they are active themselves.
    std::vector<Rect> ShownSideButtons() const override {
        constexpr float margin = 8;
        std::vector<Rect> boxes;
        for (const Ref<Object>& column : columns) {
            if (!column || !column->IsActive()) continue;
            for (Object* button : column->Children()) {
                if (button->IsActive()) boxes.push_back(button->WorldBox().Grown(margin));
            }
        }
        return boxes;
    }

    /// Of the cards that hang below the top bar, those that are shown.
    std::vector<Rect> ShownCards() const {
        std::vector<Rect> boxes = ShownTopCovers();
        // ShownTopCovers puts the bar's box first when the bar is active, so removing the first
        // entry leaves the cards. The condition must stay the same in both places: otherwise a
        // card would be dropped, or an empty list erased from.
        if (top && top->IsActive()) boxes.erase(boxes.begin());
        return boxes;
    }

    std::vector<Rect> ShownTopCovers() const override {
        std::vector<Rect> boxes;
        if (top && top->IsActive()) boxes.push_back(top->WorldBox());
        for (const Ref<Object>& card : cards) {
            if (!card || !card->IsActive()) continue;
            // With what hangs over its edges, such as a close button.
            Rect box = card->WorldBox();
            // Looks at direct children only; anything nested deeper must lie within their boxes to
            // be counted.
            for (const Object* part : card->Children()) {
                if (part->IsActive()) box = box.Joined(part->WorldBox());
            }
            boxes.push_back(box);
        }
        return boxes;
    }

    // The component sits on the back canvas, so this is true when that canvas itself has been
    // switched off.
    bool IsInterfaceAside() const override { return !object().IsActive(); }

private:
    Ref<Object> top;
    std::array<Ref<Object>, 2> columns;
    std::vector<Ref<Object>> cards;
};

void AddSides(Hud& hud) {
    hud.panelSpecialButtons = AddSideColumn(*hud.backUIPanel, "PanelSpecialButtons", anchor::topLeft);
    hud.panelSideButtons = AddSideColumn(*hud.backUIPanel, "PanelSideButtons", anchor::topRight);
    // Offsets 100 apart leave 12 between buttons of 88.
    const auto add = [&](std::string name, std::string_view icon, float x, float down, Hue hue) -> Object& {
        return kit::AddRoundButton(*hud.panelSideButtons, std::move(name), icon, FromTop(x, down, Vec2(88)), hue)
            .object();
    };
    hud.settingsButton = add("Settings", "icons/gear", 0, 52, Hue::blue);
    hud.helpPanelButton = add("Help", "icons/help", 0, 152, Hue::blue);
    hud.helpButton = add("Hint", "icons/hint", 0, 252, Hue::violet);

    hud.collectionButton = add("Collection", "icons/collection", 0, 352, Hue::green);
    const kit::Badge news = kit::AddBadge(*hud.collectionButton);
    news.label->SetText("!");
    // A badge starts hidden. This one is shown for good, because the whole collection button is
    // hidden until it is needed and the mark comes and goes with it.
    news.root->Show();
    hud.collectionButton->Add<Animator>(PopInAndOut());
    hud.collectionButton->Hide();
}

// One string serves as both the object's name and the term for its label, so renaming the object
// would also change which text is looked up.
Object& AddMenuButton(Object& bar, const std::string& nameAndTerm, std::string_view icon, float x) {
    Object& button = kit::AddPictureButton(bar, nameAndTerm, "ui/button_menu", {{x, -6}, {124, 128}}).object();
    kit::AddImage(button, icon, {{0, 28}, Vec2(98)});
    kit::AddLabel(button, Translated(bar, nameAndTerm), {{0, -33}, {112, 34}}, kit::Outlined(22, Hue::blue));
    return button;
}

// Returns the whole badge, not just its root, so that the caller can keep its parts.
kit::Badge AddNewsBadge(Object& button) {
    kit::Badge badge = kit::AddBadge(button, {-12, -4});
    badge.label->SetText("!");
    return badge;
}

void AddBottomBar(Hud& hud) {
    hud.panelBottom = kit::AddBox(*hud.backUIPanel, "PanelBottom", FromBottom(0, 86, {barWidth, 160}));
    hud.panelBottom->Add<Animator>(SlideFrom(-260));
    // Centres 128 apart leave 4 between buttons of 124. The last one ends at x = 32, and the play
    // button, 308 wide around 196, begins at 42.
    hud.itemShopButton = AddMenuButton(*hud.panelBottom, "Shop", "icons/shop", -286);
    hud.creaturesButton = AddMenuButton(*hud.panelBottom, "Creatures", "icons/creatures", -158);
    hud.questsButton = AddMenuButton(*hud.panelBottom, "Quests", "icons/quests", -30);
    hud.shopBadge = AddNewsBadge(*hud.itemShopButton);
    hud.questsBadge = AddNewsBadge(*hud.questsButton);
    hud.creatureButtonBadgeRed = AddNewsBadge(*hud.creaturesButton);
    // Both badges take the same spot on the creatures button, so they overlap if shown together.
    // The second is told apart by its star picture.
    hud.creatureButtonBadgeYellow = AddNewsBadge(*hud.creaturesButton);
    hud.creatureButtonBadgeYellow.root->GetInChildren<Image>()->SetPicture("icons/star");

    hud.startButton =
        kit::AddPictureButton(*hud.panelBottom, "Play", "ui/button_play", {{196, 0}, {308, 142}}).object();
    hud.levelText = kit::AddLabel(*hud.startButton, "", {{0, 7}, {236, 64}}, kit::Outlined(42, Hue::green));

    hud.winStreakPanel = kit::AddImage(*hud.startButton, "ui/tag", {{-74, 0}, {116, 44}, anchor::topRight}).object();
    hud.winStreak = AddAmount(*hud.winStreakPanel, "icons/key", {{-8, 2}, {108, 56}}, kit::Outlined(26, Hue::red));
    hud.winStreakPanel->Add<Animator>(PopInAndOut());
    hud.winStreakPanel->Hide();
}

void AddBanner(Hud& hud, Object& canvas) {
    hud.floatingTextObj = kit::AddImage(canvas, "ui/banner", {{}, {660, 104}}).object();
    hud.floatingText = kit::AddLabel(*hud.floatingTextObj, "", kit::Fill(34, 8, 34, 8), kit::Outlined(30));
    // The keys are fractions of the clip's length, here 2: the banner is fully opaque from 0.12 to
    // 1.7, then fades while it rises.
    const Clip show = Clip(2)
                          .Scale("", {{0, 0.6f}, {0.12f, 1, Ease::overshoot}})
                          .Y("", {{0, -30}, {0.12f, 0, Ease::out}, {0.85f, 8, Ease::linear}, {1, 60, Ease::in}})
                          .Alpha("", {{0, 0}, {0.06f, 1}, {0.85f, 1}, {1, 0}});
    hud.floatingTextObj->Add<Animator>(Animations().State("FiveTurnsLeftStart", show));
    hud.floatingTextObj->Hide();
}

void AddFront(Hud& hud) {
    Object& canvas = kit::AddCanvas(*hud.frontUIPanel, "Front", kit::order::messages);
    hud.messages = kit::AddBox(canvas, "Messages", kit::Fill());
    hud.mainUIPanel = kit::AddBox(canvas, "MainUIPanel", kit::Fill());
    // The flying keys are made once and kept hidden, ready to be shown, instead of being created
    // for each flight.
    for (Ref<Object>& key : hud.keysFlying) {
        key = kit::AddImage(canvas, "icons/key", {{}, Vec2(104)}).object();
        key->Add<Animator>(PopInAndOut());
        key->Hide();
    }
    AddBanner(hud, canvas);

    Object& curtain = kit::AddCanvas(*hud.frontUIPanel, "Curtain", kit::order::curtain);
    hud.cloudPanel = kit::AddCurtain(curtain, "CloudPanel");
    hud.cloudPanelBlocker = kit::AddBlocker(curtain, "CloudPanelBlocker");
}

}  // namespace

Hud AddHud(Object& parent) {
    Hud hud;
    // On a tall screen the top bar's height is reduced by the shift that such a screen already has
    // at its top.
    hud.pageTopMargin = topBarHeight - (IsTallScreen(parent.engine().ScreenSize()) ? tallScreenTopShift : 0);
    hud.globalUIPanel = parent.AddChild("GlobalUI");
    hud.frontUIPanel = parent.AddChild("FrontUI");
    hud.mainUI = hud.globalUIPanel->AddChild("MainUI");
    hud.backUIPanel = kit::AddCanvas(*hud.mainUI, "BackUI", kit::order::hud);
    hud.panels = kit::AddCanvas(*hud.mainUI, "Panels", kit::order::panels);
    Object& top = kit::AddCanvas(*hud.mainUI, "Top", topBarOrder);
    hud.popups = kit::AddCanvas(*hud.mainUI, "Popups", kit::order::popups);

    AddTopBar(hud, top);
    hud.flyingCurrencyTarget = kit::AddBox(top, "FlyingCurrency", kit::Fill());
    AddSides(hud);
    // Runs after AddTopBar and AddSides because it copies their references; before that they would
    // be empty and nothing would be reported as covered.
    hud.backUIPanel->Add<ScreenCover>(hud.panelTop, hud.keys.panel, hud.panelSpecialButtons, hud.panelSideButtons);
    AddBottomBar(hud);
    AddFront(hud);
    return hud;
}

// The hud must come from AddHud, which adds the ScreenCover that is looked up here.
void KeepCastleSignsClearOf(const Hud& hud, Object& card) { hud.backUIPanel->Get<ScreenCover>()->KeepClearOf(card); }

// Returns true when the label ended up in the place of the counter's number, so that the caller
// can deal with the two overlapping. A counter without a gain label, such as the lives, gives
// false.
bool PlaceGainLabel(const Hud& hud, const HudCounter& counter) {
    if (!counter.addedText) return false;
    Object& label = counter.addedText->object();
    const std::vector<Rect> cards = hud.backUIPanel->Get<ScreenCover>()->ShownCards();
    const Rect screen{{}, label.engine().ScreenSize()};
    // Below the counter, or else above it where a tall screen leaves room over the top bar, or else in the place of
    // the counter's number, so that it never lies on a card.
    Vec2 placed;
    // For coins the places are (0, -54), (0, 54) and (0, 0); mana starts from (-72, -54) and then
    // tries the same last two. If none passes the test, the loop ends with the label at the last
    // place, so that one is taken unchecked.
    for (const Vec2 place : {counter.addedPlace, Vec2(0, -counter.addedPlace.y), Vec2()}) {
        placed = place;
        // The label is really moved for each try, because WorldBox measures it where it stands.
        label.SetLocalPosition(place);
        // Where it drifts to as it fades, from a little below its place to a little above.
        constexpr float drift = 26;
        // The margin of 26 above and below covers the clip's drift from -8 to 18, with some to
        // spare for the overshoot in scale.
        const Rect box = label.WorldBox(), reach{box.min - Vec2(0, drift), box.max + Vec2(0, drift)};
        const bool isClear = std::ranges::none_of(cards, [&](const Rect& card) { return card.Overlaps(reach); });
        if (isClear && screen.Contains(reach.min) && screen.Contains(reach.max)) break;
    }
    // The clip's Y counts from the label's resting place, so the animator has to take up the new
    // place before the label is played.
    label.Get<Animator>()->Rebind();
    return placed == Vec2();
}

// The icon is created at the parent's default place and grows from nothing there; moving it is up
// to the caller.
Object& AddFlyingIcon(Object& parent, std::string_view picture) {
    Object& icon = kit::AddImage(parent, picture, {{}, Vec2(44)}).object();
    icon.Add<Animator>(Animations().State("appear", Clip(0.2f).Scale("", {{0, 0}, {1, 1, Ease::overshoot}})));
    return icon;
}

}  // namespace brisk

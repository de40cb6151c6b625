/*
 * Builds widgets by adding objects under a parent and putting components on them. AddBox places an
 * object, AddImage and AddLabel put one component on such a box, and the larger builders are put
 * together from these. Later siblings are drawn over earlier ones, so the order of the calls is
 * the order of the layers. The structs handed back hold references to the parts, through which
 * Set, SetCount and Select change them later. AsRead, AddBar and AddGrid ask for the reading side
 * once, while building, so a widget keeps the side it was built with.
 */
#include "platform/kit/Kit.h"

#include <algorithm>
#include <array>

#include "platform/engine/Engine.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Particles.h"

namespace brisk::kit {
namespace {

struct HueLook {
    const char *button, *knob, *bar;
    std::uint32_t outline;
};

const HueLook& LookOf(Hue hue) {
    // Indexed by the value of Hue, so the rows must stay in the order of that enum, and a new hue
    // needs a row here.
    static constexpr std::array<HueLook, 6> kLooks{{
        {"ui/button_green", "ui/round_green", "ui/bar_green", 0x124d22},
        {"ui/button_orange", "ui/round_orange", "ui/bar_gold", 0x76290c},
        {"ui/button_red", "ui/round_red", "ui/bar_red", 0x5a0a2a},
        {"ui/button_blue", "ui/round_blue", "ui/bar_blue", 0x11307a},
        {"ui/button_violet", "ui/round_violet", "ui/bar_blue", 0x33125f},
        {"ui/button_violet", "ui/round_night", "ui/bar_blue", 0x2a1245},
    }};
    return kLooks[static_cast<int>(hue)];
}

/// A strip across the top of the parent.
Place Across(float fromTop, float height, float sideMargin = 0) {
    // With a stretched width, size.x is what is added to the parent's width, so side margins count
    // as negative. Across(0, 120) has its centre 60 below the parent's top.
    return {{0, -fromTop - height / 2}, {-2 * sideMargin, height}, anchor::top, Stretch::width};
}

/// Shows its object just before a label's words, however long they are: on their left, or on their right where the
/// language reads from the right. The label must be drawn first.
class BesideWords final : public Component {
public:
    explicit BesideWords(Text& label) : label(label) {}

private:
    // Works in the parent's units, so the object must be a sibling of the label and have its own x
    // at 0. With the label at 10, words from -60 to 60 and an object 40 wide, reach is 30 and the
    // object moves to -80: its right edge is at -60, 10 before the words.
    void OnPose() override {
        constexpr float kGap = 10;
        const Rect words = label->DrawnExtent();
        const float labelX = label->object().LocalPosition().x, reach = kGap + object().Size().x / 2;
        object().DrawnPose().offset.x +=
            ReadingSide(object()) == Align::right ? labelX + words.max.x + reach : labelX + words.min.x - reach;
    }

    Ref<Text> label;
};

void AddBunting(Object& header, float fromTop) {
    constexpr float kSwag = 240;
    // Rounded up so that the swags reach past both edges: a header 720 wide gives 2 on each side,
    // centred at -360, -120, 120 and 360. Each picture is 256 wide on a step of 240, so neighbours
    // overlap by 16.
    const int eachSide = static_cast<int>(std::ceil(header.Size().x / 2 / kSwag));
    for (int swag = -eachSide; swag < eachSide; ++swag) {
        AddImage(header, "ui/bunting", {{(static_cast<float>(swag) + 0.5f) * kSwag, -fromTop}, {256, 84}, anchor::top});
    }
}

}  // namespace

// Unequal margins move the centre by half their difference: Fill(76, 12, 76, 32) is 152 narrower
// and 44 lower in height than its parent, with its centre 10 above the middle.
Place Fill(float left, float top, float right, float bottom) {
    return {{(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}, anchor::centre, Stretch::both};
}

Place AsRead(const Object& anyObject, Place place) {
    if (ReadingSide(anyObject) == Align::right) {
        // The anchor is counted from the parent's middle, so a change of sign mirrors it too, and
        // a centred anchor stays. Fill(30, 0, 10, 0) has x = 10 and becomes -10, which is Fill(10,
        // 0, 30, 0): the side margins change places.
        place.position.x = -place.position.x;
        place.from.x = -place.from.x;
    }
    return place;
}

Align ReadingSide(const Object& anyObject) {
    return anyObject.engine().localization().IsRightToLeft() ? Align::right : Align::left;
}

float ReadingDirection(const Object& anyObject) { return ReadingSide(anyObject) == Align::right ? -1.0f : 1.0f; }

TextStyle Outlined(float size, Hue hue, Align align) { return {size, {}, Color::Hex(LookOf(hue).outline), align}; }
TextStyle Brown(float size, Align align) { return {.size = size, .color = Color::Hex(0x6a2e18), .align = align}; }

Object& AddCanvas(Object& parent, std::string name, int canvasOrder) {
    Object& canvas = parent.AddChild(std::move(name));
    Canvas::Cover(canvas);
    canvas.Add<Canvas>(canvasOrder);
    return canvas;
}

Object& AddBox(Object& parent, std::string name, const Place& place) {
    Object& box = parent.AddChild(std::move(name), place.position);
    box.SetAnchor(place.from);
    box.SetSize(place.size, place.stretch);
    return box;
}

Image& AddImage(Object& parent, std::string_view picture, const Place& place) {
    return AddBox(parent, std::string(picture), place).Add<Image>(picture);
}

Text& AddLabel(Object& parent, std::string text, const Place& place, const TextStyle& style) {
    return AddBox(parent, "label", place).Add<Text>(std::move(text), style);
}

Object& AddBlocker(Object& parent, std::string name, Color color) {
    Object& blocker = AddBox(parent, std::move(name), Fill());
    blocker.Add<Image>(color);
    blocker.Add<Touchable>();
    return blocker;
}

Image& AddRays(Object& parent, const Place& place, Color color) {
    // One whole turn in 18 s at an even pace, so the end of the loop meets its start without a
    // jerk.
    static const Animations kTurning =
        Animations().State("turning", Clip(18).Turn("", {{0, 0}, {1, -360, Ease::linear}}).Loop());
    Image& rays = AddImage(parent, "ui/rays", place);
    rays.color = color;
    rays.object().Add<Animator>(kTurning);
    return rays;
}

Object& AddStage(Object& parent, const Place& place) {
    Object& stage = AddImage(parent, "ui/stage", place).object();
    // The rays are larger than the stage, 375 square on one of 300 by 200, so they go into a
    // clipped window 7 inside its edge, which leaves the frame uncovered.
    Object& window = AddBox(stage, "window", Fill(7));
    window.Add<ClipBox>();
    const Vec2 size = stage.Size();
    AddRays(window, {{}, Vec2(1.25f * std::max(size.x, size.y))}, Color::Hex(0xf0fcff, 0.8f));
    // The rate grows with the width, so that a wide stage is not sparser along its length: 360
    // wide gives 4, and 180 gives 2.
    const ParticleStyle twinkles{.rate = size.x / 90,
                                 .life = {0.9f, 1.6f},
                                 .size = {16, 38},
                                 .area = size,
                                 .gravity = {0, 14},
                                 .colors = {Color::Hex(0xfff3a0), Color{}},
                                 .fadeIn = 0.4f};
    window.AddChild("twinkles").Add<Particles>(std::vector{twinkles});
    return stage;
}

Image& AddShowcase(Object& parent, std::string_view picture, const Place& place) {
    static const Animations kHover = Animations().State("hover", Clip(2.4f).Y("", Swing(-5, 5)).Loop());
    // The margin comes from the place's own height, so that must be a real size and not a stretch.
    // At 200 tall it is 16, which leaves room for the swing of 5 up and down.
    Image& image = AddImage(AddStage(parent, place), picture, Fill(place.size.y * 0.08f));
    image.object().Add<Animator>(kHover);
    return image;
}

Button& AddPictureButton(Object& parent, std::string name, std::string_view picture, const Place& place) {
    Object& button = AddBox(parent, std::move(name), place);
    button.Add<Image>(picture);
    return button.Add<Button>();
}

Button& AddRoundButton(Object& parent, std::string name, std::string_view icon, const Place& place, Hue hue) {
    Button& button = AddPictureButton(parent, std::move(name), LookOf(hue).knob, place);
    // Takes the size from the place and not from the finished button, so the place must not
    // stretch.
    AddImage(button.object(), icon, {.size = place.size * 0.56f});
    return button;
}

Switch AddSwitch(Object& parent, std::string name, std::string caption, const Place& knob, const SwitchSize& size) {
    Button& button = AddPictureButton(parent, std::move(name), "ui/round_blue", knob);
    // The caption is a child of the parent, not of the button, so hiding or moving the button
    // leaves it behind. It shares the knob's anchor, which keeps the two together when the
    // parent's size changes.
    AddLabel(parent, std::move(caption), {knob.position - Vec2(0, size.captionBelow), size.caption, knob.from},
             Brown(size.letters));
    // The icon starts with an empty picture name; the caller sets the picture that fits the state
    // of the switch.
    return {button, AddImage(button.object(), "", {{0, size.iconLift}, Vec2(size.icon)})};
}

TextButton AddButton(Object& parent, std::string name, std::string label, const Place& place, Hue hue,
                     std::string_view icon) {
    Button& button = AddPictureButton(parent, std::move(name), LookOf(hue).button, place);
    Object& root = button.object();
    // Measured on the finished box, so a place that stretches works too. A button 100 tall has an
    // icon of 56 and letters of 38; the letters stop growing at 44.
    const float height = root.Size().y, iconSize = icon.empty() ? 0 : height * 0.56f;
    constexpr float kSide = 16, kLip = 5;
    TextButton made{root, button, root.Get<Image>()};
    // Room for the icon before the words, on the side where they are read from.
    made.label = AddLabel(root, std::move(label), AsRead(root, Fill(kSide + iconSize * 1.15f, 8, kSide, 8 + 2 * kLip)),
                          Outlined(std::min(height * 0.38f, 44.0f), hue));
    // Added after the label, so that the words are drawn, and their extent known, before the icon.
    // Without an icon name `made.icon` stays unset.
    if (!icon.empty()) {
        made.icon = AddImage(root, icon, {{0, kLip}, Vec2(iconSize)});
        made.icon->object().Add<BesideWords>(*made.label);
    }
    return made;
}

// Key times are shares of the clip, so the shade is full after 0.18 s and the body after 0.09 s,
// while the body's scale takes the whole 0.3 s. Names point at parts below the animated object,
// and the empty name is that object itself, so a popup must keep the names "shade" and "body".
Animations PopupAnimations() {
    static const Animations kPopup =
        Animations()
            .State("open", Clip(0.3f)
                               .Alpha("shade", {{0, 0}, {0.6f, 1}})
                               .Alpha("body", {{0, 0.3f}, {0.3f, 1}})
                               .Scale("body", {{0, 0.7f}, {1, 1, Ease::overshoot}}))
            .Exit(Clip(0.15f).Alpha("", {{0, 1}, {1, 0}}).Scale("body", {{0, 1}, {1, 0.8f, Ease::in}}));
    return kPopup;
}

Popup AddPopup(Object& parent, std::string name, std::string title, Vec2 size, Closing closing) {
    // The name is copied here, not moved, because the close button's name is made from it further
    // down.
    Object& root = AddBox(parent, name, Fill());
    root.Hide();
    AddBlocker(root, "shade", Color::Hex(0x2a1245, 0.68f));
    Object& body = AddBox(root, "body", {.size = size});
    body.Add<Image>("ui/panel");

    // The ribbon leaves 55 free on each side until it reaches 520: a body 600 wide gets 490. Its
    // centre is 14 below the body's top edge, so 41 of its 110 stand out above the body and 69
    // hang into it.
    Object& ribbon =
        AddImage(body, "ui/ribbon", {{0, -14}, {std::min(size.x - 110, 520.0f), 110}, anchor::top}).object();
    Popup popup{root, body, AddLabel(ribbon, std::move(title), Fill(76, 12, 76, 32), Outlined(38, Hue::red))};
    // With Closing::byOwnButtons `popup.close` stays unset, and the caller has to hide `root`
    // itself.
    if (closing == Closing::byCross) {
        popup.close =
            AddRoundButton(body, name + "Close", "icons/close", {{-24, -24}, {76, 76}, anchor::topRight}, Hue::red);
        popup.close->OnClick(&root, &Object::Hide);
    }
    root.Add<Animator>(PopupAnimations());
    return popup;
}

Page AddPage(Object& parent, std::string name, std::string title, float topMargin) {
    static const Animations kPage =
        Animations()
            .State("open", Clip(0.28f)
                               .Alpha("", {{0, 0.2f}, {0.5f, 1}})
                               .Y("body", {{0, -90}, {1, 0, Ease::out}})
                               .Y("header", {{0, 70}, {1, 0, Ease::out}}))
            .Exit(Clip(0.15f).Alpha("", {{0, 1}, {1, 0}}).Y("body", {{0, 0}, {1, -50, Ease::in}}));
    Object& root = AddBox(parent, std::move(name), Fill());
    root.Hide();
    root.Add<Image>("ui/page", Image::Fit::stretch);
    // Stops touches on the empty parts of the page from reaching what lies behind it.
    root.Add<Touchable>();
    // The header ends exactly where the body begins. It is added after the body, so its picture,
    // which reaches 10 below its box, lies over the body's top.
    const float bodyTop = topMargin + Page::kHeaderHeight;
    Object& body = AddBox(root, "body", Fill(0, bodyTop, 0, 0));
    Object& header = AddBox(root, "header", Across(0, bodyTop));
    AddImage(header, "ui/header", Fill(-20, -20, -20, -10));
    AddBunting(header, topMargin + 36);
    Object& ribbon = AddImage(header, "ui/ribbon", {{0, -topMargin - 58}, {500, 110}, anchor::top}).object();
    Text& label = AddLabel(ribbon, std::move(title), Fill(66, 12, 66, 32), Outlined(44, Hue::red));
    root.Add<Animator>(kPage);
    return {root, body, header, label};
}

void Bar::Set(int value, int goal) const {
    // A goal of 0 or less counts as reached and fills the bar. The share is clamped but the text
    // is not: 12 of 10 gives a full bar that reads "12/10".
    fill->fillAmount = goal > 0 ? Clamp01(static_cast<float>(value) / static_cast<float>(goal)) : 1;
    label->SetText(std::to_string(value) + "/" + std::to_string(goal));
}

Bar AddBar(Object& parent, std::string name, const Place& place, Hue hue) {
    Object& root = AddBox(parent, std::move(name), place);
    root.Add<Image>("ui/bar_back");
    // The fill must stay the first child, as large as the root and with a "ui/bar_" picture, since
    // IsBar knows a bar by these.
    Image& fill = AddImage(root, LookOf(hue).bar, Fill());
    fill.fillsFromRight = ReadingSide(root) == Align::right;
    return {root, fill, AddLabel(root, {}, Fill(8, 0, 8, 0), Outlined(root.Size().y * 0.66f))};
}

bool IsBar(const Object& object) {
    const auto children = object.Children();
    // The order of the tests matters: front() may be called only once the list is known not to be
    // empty.
    return object.Get<Image>() && !children.empty() && children.front()->Get<Image>() &&
           children.front()->Size() == object.Size() &&
           children.front()->Get<Image>()->PictureName().starts_with("ui/bar_");
}

// Searches all levels below the object but not the object itself, so a plain button gives false. A
// part that is off is skipped along with everything under it.
bool HoldsAButton(const Object& object) {
    return std::ranges::any_of(object.Children(), [](const Object* part) {
        return part->IsActive() && (part->Get<Button>() || HoldsAButton(*part));
    });
}

void Badge::SetCount(int count) const {
    label->SetNumber(count);
    // A negative count hides the badge as 0 does. The number is written first, so the badge never
    // appears with an old one.
    root->SetActive(count > 0);
}

Badge AddBadge(Object& parent, Vec2 position, Vec2 from) {
    static const Animations kBadge =
        Animations()
            .State("appear", Clip(0.3f).Scale("", {{0, 0}, {1, 1, Ease::overshoot}}).Then("beat"))
            .State("beat", Clip(2.4f).Scale("", {{0.75f, 1}, {0.85f, 1.16f}, {1, 1}}).Loop());
    Object& root = AddBox(parent, "badge", {position, {44, 44}, from});
    root.Hide();
    root.Add<Image>("ui/badge");
    root.Add<Animator>(kBadge);
    return {root, AddLabel(root, {}, Fill(5), Outlined(25, Hue::red))};
}

Counter AddCounter(Object& parent, std::string name, std::string_view icon, const Place& place) {
    Object& root = AddBox(parent, std::move(name), place);
    root.Add<Image>("ui/pill");
    // At a height of 60 the icon is 69 wide with its centre 18 from the end, so it sticks out by
    // 16.5 and reaches 52.5 inward. The label starts at 54, just clear of it.
    const float height = root.Size().y;
    // The icon is read first, as on a button: over the right end where the language reads from the right.
    Image& picture = AddImage(root, icon, AsRead(root, {{height * 0.3f, 0}, Vec2(height * 1.15f), anchor::left}));
    return {root, picture,
            AddLabel(root, {}, AsRead(root, Fill(height * 0.9f, 4, height * 0.3f, 6)), Brown(height * 0.5f))};
}

void Tabs::Select(int index) const {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // An index that matches no tab leaves them all unchosen.
        const bool isChosen = static_cast<int>(i) == index;
        buttons[i].face->SetPicture(isChosen ? "ui/tab_on" : "ui/tab_off");
        buttons[i].label->style = isChosen ? Brown(30) : Outlined(27);
    }
}

Tabs AddTabs(Object& parent, const Place& place, const std::vector<Tabs::Tab>& tabs) {
    Tabs made{AddBox(parent, "tabs", place)};
    // Three tabs in 600 have a pitch of 200 and centres at 100, 300 and 500, each 194 wide to
    // leave a gap of 6. AsRead counts the same steps from the right end where that is read first.
    const float pitch = place.size.x / static_cast<float>(tabs.size());
    float x = pitch / 2;
    for (const auto& [name, label] : tabs) {
        Button& button = AddPictureButton(*made.root, name, "ui/tab_off",
                                          AsRead(parent, {{x, 0}, {pitch - 6, place.size.y}, anchor::left}));
        Object& tab = button.object();
        made.buttons.push_back({tab, button, tab.Get<Image>(), AddLabel(tab, label, Fill(14, 14, 14, 6), {})});
        x += pitch;
    }
    // The labels were made with an empty style, so this call must follow the loop: it gives each
    // its letters and marks the first tab.
    made.Select(0);
    return made;
}

Grid& AddGrid(Object& box, Vec2 cellSize, Vec2 spacing, int columns) {
    Grid& grid = box.Add<Grid>(cellSize, spacing, columns);
    grid.fromRight = ReadingSide(box) == Align::right;
    return grid;
}

ScrollList& AddList(Object& parent, std::string name, const Place& place, Vec2 cellSize, int columns, Vec2 spacing) {
    ScrollList& list = AddBox(parent, std::move(name), place).Add<ScrollList>();
    // Content() creates the content on this first call. The grid sets its height, from which the
    // list works out how far it can scroll.
    AddGrid(list.Content(), cellSize, spacing, columns);
    return list;
}

InputField& AddField(Object& parent, std::string name, std::string placeholder, const Place& place) {
    Object& root = AddBox(parent, std::move(name), place);
    root.Add<Image>("ui/field");
    // The placeholder is copied for the label first and moved into the field afterwards. From then
    // on the field rewrites the label in every frame, so text must be set through the field.
    Text& label = AddLabel(root, placeholder, Fill(20, 8, 20, 8), Brown(30));
    return root.Add<InputField>(label, std::move(placeholder));
}

Animator& AddCurtain(Object& parent, std::string name) {
    constexpr int kRows = 6;
    constexpr float kTravel = 900;
    Object& root = AddBox(parent, std::move(name), Fill());
    AddBox(root, "haze", Fill()).Add<Image>(Color::Hex(0xc4bdf2));

    Clip opening(1.1f), closing(0.7f);
    // Opening clears the haze in the first 0.33 s and fades the whole curtain from 0.88 s. Closing
    // shows the curtain within about 0.1 s and brings the haze in from 0.49 s, once the clouds are
    // well on their way.
    opening.Alpha("haze", {{0, 1}, {0.3f, 0}}).Alpha("", {{0.8f, 1}, {1, 0}});
    closing.Alpha("haze", {{0.7f, 0}, {1, 1}}).Alpha("", {{0, 0}, {0.15f, 1}});
    for (int cloud = 0; cloud < 2 * kRows; ++cloud) {
        // From the bottom up, so that each cloud's shaded belly lies over the next one's bright top.
        const int row = kRows - 1 - cloud / 2;
        // Even clouds go left and odd ones right. The lag is 0, 0.07, 0.14 or 0.21 of the clip, so
        // neighbours move out of step, and the latest still ends at 0.96, inside the clip.
        const float side = cloud % 2 ? 1 : -1, lag = 0.07f * static_cast<float>((row * 5 + cloud % 2) % 4);
        // Heights are shares of the parent, from about 0.5 at the top to -0.5 at the bottom. Row 0
        // puts its left cloud at 0.52 and its right one at 0.43; the uneven pair keeps the rows
        // from lining up.
        const Vec2 from{side * 0.22f, 0.5f - (static_cast<float>(row) + (side > 0 ? 0.35f : -0.1f)) / (kRows - 1)};
        Object& puff = AddImage(root, "ui/curtain_cloud", {{side * 220 * lag, 0}, {820, 530}, from}).object();
        puff.SetTint(Lerp(Color::Hex(0xdff0ff), Color::Hex(0xffe8f0), static_cast<float>(row) / (kRows - 1)));
        // AddImage names an object after its picture, so all the clouds would share one name. The
        // tracks below find their cloud by name, so it must be unique and set before they are
        // made.
        puff.SetName("cloud" + std::to_string(cloud));
        opening.X(puff.Name(), {{lag, 0}, {0.75f + lag, side * kTravel, Ease::in}});
        closing.X(puff.Name(), {{lag, side * kTravel}, {0.75f + lag, 0, Ease::out}});
    }
    // Comes last because the loop is what gives both clips their cloud tracks.
    return root.Add<Animator>(Animations().Flag("isOpen", opening, closing));
}

}  // namespace brisk::kit

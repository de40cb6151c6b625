#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/ScrollList.h"
#include "platform/engine/ui/Text.h"

/// The widgets from which every panel is built. Each function adds one child to `parent`; texts come translated.
namespace brisk::kit {

/// Where a widget goes: its centre, counted from the anchor in its parent's box, and its size.
struct Place {
    Vec2 position{};
    Vec2 size{};
    Vec2 from = anchor::centre;
    Stretch stretch = Stretch::none;
};

/// The parent's box less a margin on each side.
Place Fill(float left, float top, float right, float bottom);
inline Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

/// A place in a row that reads from the left, turned round when the player's language reads from the right.
Place AsRead(const Object& anyObject, Place place);
/// Where the lines of a text begin in the player's language.
Align ReadingSide(const Object& anyObject);
/// 1 where the player's language reads from the left and -1 where it reads from the right: a step along a row times
/// this runs the way the row is read.
float ReadingDirection(const Object& anyObject);

/// Green goes ahead, orange is the other choice, red closes or counts.
enum class Hue { green, orange, red, blue, violet, night };

/// White with an outline, for coloured ground of that hue.
TextStyle Outlined(float size, Hue hue = Hue::night, Align align = Align::centre);
/// Plain brown, for cream ground.
TextStyle Brown(float size, Align align = Align::centre);

/// Orders of the canvases, from the back.
namespace order {
constexpr int hud = 0, panels = 10, popups = 20, guidance = 30, messages = 40, curtain = 50, device = 60;
}

Object& AddCanvas(Object& parent, std::string name, int canvasOrder);
Object& AddBox(Object& parent, std::string name, const Place& place);
Image& AddImage(Object& parent, std::string_view picture, const Place& place);
Text& AddLabel(Object& parent, std::string text, const Place& place, const TextStyle& style);
/// Covers its parent and keeps touches from all behind it.
Object& AddBlocker(Object& parent, std::string name, Color color = {0, 0, 0, 0});
/// A slowly turning sunburst, to stand behind a prize.
Image& AddRays(Object& parent, const Place& place, Color color = Color::Hex(0xffc52e, 0.7f));
/// A sky-blue well with turning rays and twinkles, for prizes to stand in.
Object& AddStage(Object& parent, const Place& place);
/// A stage in which one picture floats. Gives the picture.
Image& AddShowcase(Object& parent, std::string_view picture, const Place& place);

/// A button whose face is any picture, or none.
Button& AddPictureButton(Object& parent, std::string name, std::string_view picture, const Place& place);
/// A gold-rimmed knob (blue, red, green, violet or night) with an icon.
Button& AddRoundButton(Object& parent, std::string name, std::string_view icon, const Place& place,
                       Hue hue = Hue::blue);

/// A blue knob the player turns something on and off with, its icon on it and its caption below it.
struct Switch {
    Ref<Button> button;
    Ref<Image> icon;
};
/// How big a switch's parts are; the knob's own size is its place's.
struct SwitchSize {
    float icon;
    Vec2 caption;
    float captionBelow;  ///< from the knob's centre to the caption's
    float letters;
    float iconLift = 0;
};
Switch AddSwitch(Object& parent, std::string name, std::string caption, const Place& knob, const SwitchSize& size);

struct TextButton {
    Ref<Object> root;
    Ref<Button> button;
    Ref<Image> face;
    Ref<Text> label;
    Ref<Image> icon;  ///< before the label as it is read, if one was asked for
};
TextButton AddButton(Object& parent, std::string name, std::string label, const Place& place, Hue hue = Hue::green,
                     std::string_view icon = {});

/// A framed panel with a title ribbon over a shade that blocks the screen. It starts hidden; it springs open when
/// `root` is shown and shrinks away when that is hidden. Keep content 44 from the body's sides and 90 from its top.
struct Popup {
    Ref<Object> root, body;
    Ref<Text> title;
    Ref<Button> close;  ///< named after the popup with "Close" added; hides `root` unless given another job
};
enum class Closing { byCross, byOwnButtons };
Popup AddPopup(Object& parent, std::string name, std::string title, Vec2 size, Closing closing = Closing::byCross);
/// The opening and closing of a popup, which move the parts "shade" and "body"; for adding states and flags to.
Animations PopupAnimations();

/// A screen-filling page with a title bar `kHeaderHeight` tall, and `body` below that. It starts hidden.
struct Page {
    static constexpr float kHeaderHeight = 120;
    Ref<Object> root, body, header;
    Ref<Text> title;
};
/// `topMargin` leaves room above the title for bars that stay in front of the page.
Page AddPage(Object& parent, std::string name, std::string title, float topMargin = 0);

struct Bar {
    Ref<Object> root;
    Ref<Image> fill;
    Ref<Text> label;

    /// Fills it and writes "value/goal".
    void Set(int value, int goal) const;
};
/// Green, blue, red, or orange for gold. It fills from the side where the player's language reads from.
Bar AddBar(Object& parent, std::string name, const Place& place, Hue hue = Hue::green);
/// The back of a bar as `AddBar` makes it, whose first child is the fill over the whole of it.
bool IsBar(const Object& object);

/// A card that takes touches of its own, under the buttons it holds.
bool HoldsAButton(const Object& object);

/// A red disc that pops up when shown. It starts hidden.
struct Badge {
    Ref<Object> root;
    Ref<Text> label;

    /// Shows the count, or hides the badge at 0.
    void SetCount(int count) const;
};
Badge AddBadge(Object& parent, Vec2 position = {-10, -10}, Vec2 from = anchor::topRight);

/// A capsule with a number and an icon over the end where it is read from.
struct Counter {
    Ref<Object> root;
    Ref<Image> icon;
    Ref<Text> label;
};
Counter AddCounter(Object& parent, std::string name, std::string_view icon, const Place& place);

struct Tabs {
    struct Tab {
        std::string name, label;
    };
    Ref<Object> root;
    std::vector<TextButton> buttons;

    /// Only changes the looks.
    void Select(int index) const;
};
/// Shares the place's width, which must not stretch, among the tabs.
Tabs AddTabs(Object& parent, const Place& place, const std::vector<Tabs::Tab>& tabs);

/// Rows of equal cells on the box, each beginning on the side where the player's language reads from.
Grid& AddGrid(Object& box, Vec2 cellSize, Vec2 spacing, int columns = 0);
/// A scrolling list of equal cells: add the cards to its `Content()`. With 0 columns there are as many as fit.
ScrollList& AddList(Object& parent, std::string name, const Place& place, Vec2 cellSize, int columns = 0,
                    Vec2 spacing = {12, 12});

InputField& AddField(Object& parent, std::string name, std::string placeholder, const Place& place);

/// Clouds that cover the screen until the animator's flag "isOpen" is set; they part in 1.1 s and close in 0.7 s.
/// They take no touches.
Animator& AddCurtain(Object& parent, std::string name);

}  // namespace brisk::kit

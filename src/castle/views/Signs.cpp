#include "castle/views/Signs.h"

#include <algorithm>
#include <vector>

#include "castle/CastleHosts.h"
#include "castle/rules/SignRoom.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Pictures.h"
#include "platform/engine/Sprite.h"
#include "platform/kit/Kit.h"

namespace brisk {
namespace {

/// Signs are laid out in the interface's units, and are as large as those at the usual zoom.
constexpr float worldUnitsPerWidgetUnit = 0.47f;

enum class Motion { still, bobbing };

/// What a sign shows stands below this child of its root, which it can put away and bring back.
Object& FaceOf(const Object& sign) { return *sign.FindChild("face"); }

/// A bubble's words and its tail, around its place.
constexpr float faceScale = 0.62f, bubbleLetters = 32;
const Rect bubbleExtent{Vec2(-88, 15) * faceScale, Vec2(88, 109) * faceScale};

/// Slides a sign out from under the top bar and sideways from behind a button down the side of the screen or past
/// the screen's edge, so that the player can read it and tap it. What sets the sign's place itself is kept as the place
/// to slide from.
class CoverDodger final : public Component {
public:
    /// The sign's extent around its place, in its own units.
    explicit CoverDodger(Rect extent) : extent(extent) {}

    bool comesInFromEdges = true;
    /// A sign that the screen's edge would cut shows not at all rather than in part.
    bool showsOnlyWhole = false;

    /// A new place to slide from; the same place again leaves the sign where it has slid to.
    void SetHome(Vec2 place) {
        if (place == home && object().LocalPosition() == placed) return;
        home = placed = place;
        shift = {};
        object().SetLocalPosition(placed);
    }

private:
    void OnFirstRun() override { cover = FindAny<CastleScreenCover>(); }
    void OnEnable() override { settled = false; }

    void OnLateFrame() override {
        const Camera* camera = engine().MainCamera();
        Object* parent = object().Parent();
        if (!camera || !parent || camera->object().Layer() != object().Layer()) return;
        if (cover && cover->IsInterfaceAside()) return ShowFace(false);
        if (object().LocalPosition() != placed) {
            home = object().LocalPosition();
            shift = {};
        }
        const Transform toScreen = camera->ToScreen();
        const float screenPerLocal = toScreen.x.x * parent->World().x.x;
        if (screenPerLocal <= 0) return;

        const Rect box = toScreen(object().World()(extent));
        Rect moved = box.Moved(-(shift * screenPerLocal));
        const Rect screen{{}, engine().ScreenSize()};
        const std::vector<Rect> tops = cover ? cover->ShownTopCovers() : std::vector<Rect>{};
        const std::vector<Rect> buttons = cover ? cover->ShownSideButtons() : std::vector<Rect>{};
        // A bubble that stands alone comes in whole from the screen's edge while what it belongs to is in sight, even
        // in part: the player sees the item at the edge and the bubble over it, its tail still pointing there.
        Vec2 wanted{};
        if (showsOnlyWhole && comesInFromEdges) {
            const Vec2 foot = toScreen(parent->Position()), head = toScreen(parent->World()(home));
            Rect belongsTo = Rect{foot, foot}.Joined({head, head});
            const Sprite* body = parent->GetInChildren<Sprite>();
            if (const Picture* picture = body ? body->GetPicture() : nullptr) {
                belongsTo = belongsTo.Joined(toScreen(body->object().World()(picture->bounds)));
            }
            if (belongsTo.Grown(-1).Overlaps(screen)) {
                const Vec2 in{std::max(0.0f, screen.min.x - moved.min.x) - std::max(0.0f, moved.max.x - screen.max.x),
                              std::max(0.0f, screen.min.y - moved.min.y) - std::max(0.0f, moved.max.y - screen.max.y)};
                moved = moved.Moved(in);
                wanted += in;
            }
        }
        // A step sideways can take the sign under a card below the top bar, and a step down beside a button, so they
        // take turns a few times.
        for (int turn = 0; turn < 3; ++turn) {
            const Vec2 down{0, UpOrDownRoom(moved, tops, screen)};
            moved = moved.Moved(down);
            const Vec2 aside{SidewaysRoom(moved, buttons, screen, comesInFromEdges), 0};
            moved = moved.Moved(aside);
            wanted += down + aside;
            if (down == Vec2() && aside == Vec2()) break;
        }

        constexpr float glidePerSecond = 16;
        const Vec2 target = wanted / screenPerLocal;
        const Vec2 before = shift;
        const auto drawnAt = [&](Vec2 slid) { return box.Moved((slid - before) * screenPerLocal); };
        // It glides to its new place, unless on the way it would pass under what it moves away from, as it would
        // behind a camera that moves on.
        const Vec2 glided = Lerp(shift, target, DeltaTime() * glidePerSecond);
        const bool isGlideClear =
            std::ranges::none_of(tops, [&](const Rect& top) { return drawnAt(glided).Overlaps(top); }) &&
            std::ranges::none_of(buttons, [&](const Rect& button) { return drawnAt(glided).Overlaps(button); });
        shift = settled && isGlideClear ? glided : target;
        settled = true;
        placed = home + shift;
        if (placed != object().LocalPosition()) object().SetLocalPosition(placed);
        // What cannot step clear of the interface, hemmed in or half off the screen, would show only in part.
        const Rect drawn = drawnAt(shift);
        // One that stands against an edge, give or take the rounding of its shift, is clear of it.
        const auto isOver = [&](const Rect& cover) { return drawn.Grown(-1).Overlaps(cover); };
        const bool isCovered = std::ranges::any_of(tops, isOver) || std::ranges::any_of(buttons, isOver);
        const Rect onScreen = screen.Grown(1);
        ShowFace(!isCovered && (!showsOnlyWhole || (onScreen.Contains(drawn.min) && onScreen.Contains(drawn.max))));
    }

    void ShowFace(bool shown) {
        Object& face = FaceOf(object());
        if (face.IsActiveSelf() != shown) face.SetActive(shown);
    }

    Rect extent;
    Ref<CastleScreenCover> cover;
    Vec2 home{}, placed{}, shift{};
    bool settled = false;
};

/// Gives the sign's root; its widgets go below the child "face", within the extent.
Object& AddSign(Object& parent, std::string name, Vec2 position, Motion motion, Rect extent) {
    static const Animations still =
        Animations().State("pop", Clip(0.25f).Scale("face", {{0, 0.5f}, {1, 1, Ease::overshoot}}));
    static const Animations bobbing =
        Animations()
            .State("pop", Clip(0.3f).Scale("face", {{0, 0.2f}, {1, 1, Ease::overshoot}}).Then("bob"))
            .State("bob", Clip(1.3f).Y("face", Swing(0, 9)).Loop());

    Object& root = parent.AddChild(std::move(name), position);
    root.SetScale(worldUnitsPerWidgetUnit);
    root.Add<SortingGroup>(castleOrder::signs);
    root.AddChild("face");
    root.Add<Animator>(motion == Motion::bobbing ? bobbing : still);
    root.Add<CoverDodger>(extent);
    return root;
}

class Beacon final : public Component {
    void OnFrame() override {
        constexpr float cameraSizeOfLeastSign = 400;
        const Camera* camera = engine().MainCamera();
        if (!camera) return;
        const Vec2 scale(worldUnitsPerWidgetUnit * std::max(camera->orthographicSize / cameraSizeOfLeastSign, 1.0f));
        if (scale != object().Scale()) object().SetScale(scale);
    }
};

/// Grows a bubble as the camera draws back, so that its words never shrink below what can be read on a phone.
class Legible final : public Component {
    void OnFrame() override {
        constexpr float smallestLetters = 18, letterHeight = bubbleLetters * faceScale;
        const Camera* camera = engine().MainCamera();
        if (!camera) return;
        const float screenPerWorld = camera->ToScreen().x.x;
        if (screenPerWorld <= 0) return;
        const Vec2 scale(std::max(worldUnitsPerWidgetUnit, smallestLetters / (letterHeight * screenPerWorld)));
        if (scale != object().Scale()) object().SetScale(scale);
    }
};

}  // namespace

bool IsHiddenSign(const Object& object) { return object.Get<CoverDodger>() && !FaceOf(object).IsActiveSelf(); }

ValueBar AddValueBar(Object& parent, Vec2 position, BarColor color, std::string_view icon) {
    constexpr kit::Hue hues[] = {kit::Hue::green, kit::Hue::blue, kit::Hue::orange};
    constexpr Vec2 size{164, 42};
    // The icon stands before the bar as it is read, and the bar fills away from it.
    const float reading = kit::ReadingDirection(parent);
    const Rect extent = icon.empty()  ? Rect::Around({}, size)
                        : reading > 0 ? Rect{{-107, -31}, {96, 33}}
                                      : Rect{{-96, -31}, {107, 33}};
    Object& root = AddSign(parent, "hitPointBar", position, Motion::still, extent);
    const kit::Bar bar =
        kit::AddBar(FaceOf(root), "bar", {{icon.empty() ? 0 : 14 * reading, 0}, size}, hues[static_cast<int>(color)]);
    if (!icon.empty()) kit::AddImage(FaceOf(root), icon, {{-76 * reading, 2}, {62, 62}});
    root.Add<Collider>(Collider::Shape::box, size + Vec2(30, 20));
    root.Hide();
    return {root, bar.fill, bar.label};
}

Routine SlideBar(Ref<Image> fill, float from, float to) {
    constexpr int steps = 100;
    for (int step = 0; step <= steps; ++step) {
        if (step > 0) co_await Seconds(0.003);
        fill->fillAmount = Clamp01(Lerp(from, to, static_cast<float>(step) / steps));
    }
}

Object& AddCallButton(Object& parent, Vec2 position, const std::string& caption, std::string_view icon) {
    constexpr Vec2 size{220, 80};
    Object& root = AddSign(parent, "statusBar", position, Motion::bobbing, Rect::Around({}, size));
    Object& face = FaceOf(root);
    kit::AddImage(face, "ui/button_green", {{}, size});
    kit::AddImage(face, icon, {{-88, 10}, {72, 72}});
    kit::AddLabel(face, caption, {{22, 6}, {140, 50}}, kit::Outlined(30, kit::Hue::green));
    root.Add<Collider>(Collider::Shape::box, size + Vec2(20, 20));
    root.Hide();
    return root;
}

Rect BubbleBox() {
    const Rect& extent = bubbleExtent;
    return {extent.min * worldUnitsPerWidgetUnit, extent.max * worldUnitsPerWidgetUnit};
}

Rect BubbleBox(const Object& bubble) {
    const Vec2 scale = bubble.Scale();
    return {bubbleExtent.min * scale, bubbleExtent.max * scale};
}

Object& AddBubble(Object& parent, Vec2 position, const std::string& text) {
    Object& root = AddSign(parent, "hintBar", position, Motion::bobbing, bubbleExtent);
    Object& face = FaceOf(root);
    face.SetScale(faceScale);
    kit::AddImage(face, "ui/bubble", {{0, 62}, {176, 76}});
    kit::AddImage(face, "ui/bubble_tail", {{0, 16}, {48, 36}});
    kit::AddLabel(face, text, {{0, 64}, {152, 50}}, kit::Brown(bubbleLetters));
    root.Add<Collider>(Collider::Shape::box, Vec2(110, 56), Vec2(0, 40));
    root.Add<Legible>();
    root.Get<CoverDodger>()->showsOnlyWhole = true;
    return root;
}

Object& AddFloatingIcon(Object& parent, Vec2 position, std::string_view icon) {
    constexpr Vec2 size{92, 92};
    Object& root = AddSign(parent, "statusBar", position, Motion::bobbing, Rect::Around({}, size));
    kit::AddImage(FaceOf(root), "ui/round_violet", {{}, size});
    kit::AddImage(FaceOf(root), icon, {{0, 2}, {64, 64}});
    root.Add<Collider>(Collider::Shape::ellipse, size + Vec2(20, 20));
    root.Hide();
    return root;
}

void KeepVisibleFromAfar(Object& sign) { sign.Add<Beacon>(); }

void PlaceSign(Object& sign, Vec2 place) {
    if (auto* dodger = sign.Get<CoverDodger>()) return dodger->SetHome(place);
    sign.SetLocalPosition(place);
}

void LetComeInFromEdges(Object& sign, bool comesIn) {
    if (auto* dodger = sign.Get<CoverDodger>()) dodger->comesInFromEdges = comesIn;
}

}  // namespace brisk

#include "story/views/Pointers.h"

#include <algorithm>
#include <cmath>

#include "castle/BoardCastle.h"
#include "castle/views/Signs.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Pictures.h"
#include "platform/engine/Sprite.h"
#include "platform/kit/Kit.h"

namespace brisk {
namespace {

constexpr int handOrder = castleOrder::signs + 1000;

Animations HandAnimations() {
    const Clip twice = Clip(0.5f)
                           .Scale("hand", {{0, 1}, {0.22f, 0.78f}, {0.48f, 1}, {0.72f, 0.78f}, {1, 1}})
                           .Scale("ripple", {{0.2f, 0.3f}, {0.6f, 1.2f, Ease::out}, {0.7f, 0.3f}, {1, 1.3f, Ease::out}})
                           .Alpha("ripple", {{0.18f, 0}, {0.22f, 1}, {0.6f, 0}, {0.7f, 0}, {0.73f, 1}, {1, 0}});
    const Clip once = Clip(0.5f)
                          .Scale("hand", {{0, 1}, {0.35f, 0.76f}, {0.8f, 1}})
                          .Scale("ripple", {{0.3f, 0.3f}, {1, 1.4f, Ease::out}})
                          .Alpha("ripple", {{0.3f, 0}, {0.36f, 1}, {1, 0}});
    return Animations()
        .State("arrive", Clip(0.15f).Alpha("", {{0, 0}, {1, 1}}).Scale("hand", {{0, 1.25f}, {1, 1, Ease::out}}))
        .Flag("isTap", twice)
        .Flag("isTapOnce", once);
}

void ScrollIntoView(const Object& button) {
    for (const Object* outer = button.Parent(); outer; outer = outer->Parent()) {
        if (auto* list = outer->Get<ScrollList>()) return list->Reveal(button);
    }
}

}  // namespace

MorganaHand& MorganaHand::AddTo(Object& world, Camera& camera) {
    Object& holder = world.AddChild("MorganaHand");
    holder.Hide();
    auto& hand = holder.Add<MorganaHand>(camera);
    hand.morganaHandChair = AddSprite(holder, "", handOrder - 2, {0, -fingertipHeight});
    hand.morganaHandChair->color = Color{}.WithAlpha(0.7f);

    Object& finger = holder.AddChild("finger");
    AddSprite(finger.AddChild("ripple"), "fx/ring", handOrder - 1).object().SetScale(0.8f);
    hand.handPicture = finger.AddChild("hand").Add<Sprite>("icons/hand", handOrder);
    hand.morganaHandBoard = holder.Add<Animator>(HandAnimations());
    return hand;
}

MorganaHand::MorganaHand(Camera& camera) : camera(camera) {}

void MorganaHand::SetOpacity(float alpha) {
    for (Object* part : object().Children()) part->SetOpacity(alpha);
}

void MorganaHand::OnPose() {
    const float worldUnitsToAScreenUnit = 2 * camera->orthographicSize / engine().ScreenSize().y;
    Pose& finger = object().FindChild("finger")->DrawnPose();
    finger.scale *= worldUnitsToAScreenUnit;
    // The hand reaches to the right of its fingertip; at the right edge it reaches to the left, and stays in sight.
    if (const Picture* hand = handPicture->GetPicture()) {
        const float tip = camera->WorldToScreen(object().Position()).x, reach = hand->bounds.max.x;
        if (tip + reach > engine().ScreenSize().x && tip > reach) finger.scale.x = -finger.scale.x;
    }
    const bool isTapping = morganaHandBoard->Flag("isTap") || morganaHandBoard->Flag("isTapOnce");
    if (!isTapping) object().FindChild("ripple")->DrawnPose().tint.a = 0;
}

TutorialArrow& TutorialArrow::AddTo(Object& canvas, std::string name) {
    Object& root = canvas.AddChild(std::move(name));
    auto& arrow = root.Add<TutorialArrow>();
    arrow.picture = AddSprite(root, "icons/arrow").object();
    arrow.picture->SetScale(1.2f);
    arrow.picture->Hide();
    arrow.picture->Add<Animator>(
        Animations()
            .State("drop", Clip(0.25f).Y("", {{0, 70}, {1, 0, Ease::in}}).Alpha("", {{0, 0}, {1, 1}}).Then("bob"))
            .State("bob", Clip(0.8f).Y("", {{0, 0}, {0.5f, 30, Ease::out}, {1, 0, Ease::in}}).Loop()));
    return arrow;
}

void TutorialArrow::PointAt(Object* button, Side from, float tipReach) {
    constexpr double patience = 1.5;
    side = from;
    reach = tipReach;
    const bool isNew = button != target;
    if (isNew) picture->Hide();
    target = button;

    const double now = engine().Time();
    if (isNew || (now - waitingSince > patience && !engine().input().PointerHeld())) {
        if (button && !IsTargetInReach()) ScrollIntoView(*button);
        waitingSince = now;
    }
    Follow();
}

Object* TutorialArrow::ShownTarget() const { return picture->IsActive() ? target.Get() : nullptr; }

bool TutorialArrow::IsTargetInReach() const {
    if (!target || !target->IsActive()) return false;
    const Touchable* hit = engine().interface().HitTest(target->Position());
    return hit && &hit->object() == target;
}

void TutorialArrow::Follow() {
    picture->SetActive(IsTargetInReach());
    if (picture->IsActiveSelf()) waitingSince = engine().Time();
    if (!picture->IsActiveSelf()) return;

    // The sides nearest the one asked for come first. A shorter arrow, and then a smaller one of the same shape, is
    // tried before one that lies over the cards beside, clear of their words and buttons still; the least covering
    // full arrow is the last resort. None is squashed so far that it reads as a stub rather than an arrow.
    constexpr int sides = 8;
    std::vector<Side> order;
    for (int turn = 0; turn <= sides / 2; ++turn) {
        for (const int way : {turn, -turn}) {
            const auto candidate = static_cast<Side>((static_cast<int>(side) + 45 * (way + sides)) % 360);
            if (std::ranges::find(order, candidate) == order.end()) order.push_back(candidate);
        }
    }
    struct Shape {
        float length, width;
        bool overCards;
    };
    constexpr Shape shapes[] = {{1, 1, false},       {0.8f, 0.8f, false}, {0.65f, 0.75f, false}, {0.65f, 0.65f, false},
                                {0.5f, 0.5f, false}, {1, 1, true},        {0.8f, 0.8f, true}};
    // The tip may also come further in over the button's face, where that holds no words or icons.
    const std::vector<Rect> parts = PartsOfTheCard(false), partsButCards = PartsOfTheCard(true);
    const std::vector<Rect> cards = CardsBeside();
    const float unit = Length(object().World().y);
    for (const Shape& shape : shapes) {
        if (DrawnLength(shape.length) < shortestArrow) continue;
        for (const float deeper : {0.0f, 30 * unit, 60 * unit}) {
            for (const Side candidate : order) {
                const Pose pose{candidate, shape.length, shape.width, deeper};
                const int covered = shape.overCards ? Overlap(pose, partsButCards, {}) : Overlap(pose, parts, cards);
                if (covered == 0) return StandAt(pose);
            }
        }
    }
    Pose best{side, 1, 1, 0};
    int leastCovered = -1;
    for (const Side candidate : order) {
        const int covered = Overlap({candidate, 1, 1, 0}, parts, cards);
        if (leastCovered < 0 || covered < leastCovered)
            std::tie(best.from, leastCovered) = std::pair(candidate, covered);
    }
    StandAt(best);
}

namespace {

constexpr float pictureScale = 1.2f;
/// Of the arrow's body, in its own units: from a little behind its tip to its far end, and half as wide.
constexpr float tipGap = 14, bodyLength = 150, halfWidth = 34;

Vec2 WayOf(TutorialArrow::Side side) {
    const float turn = Radians(static_cast<float>(side));
    return {-std::sin(turn), std::cos(turn)};
}

/// About where a text's words lie in its box, which they need not fill: letters are about half as wide as high.
Rect WordsOf(const Object& object, const Text& text) {
    const std::string& words = text.GetText();
    int lines = 1, longest = 0, line = 0;
    for (const char byte : words) {
        if (byte == '\n') {
            ++lines;
            line = 0;
        } else if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
            longest = std::max(longest, ++line);
        }
    }
    const Rect box = object.Box();
    const Vec2 size{std::min(box.Size().x, 0.55f * text.style.size * static_cast<float>(longest)),
                    std::min(box.Size().y, 1.25f * text.style.size * static_cast<float>(lines))};
    const float x = text.style.align == Align::left    ? box.min.x + size.x / 2
                    : text.style.align == Align::right ? box.max.x - size.x / 2
                                                       : box.Centre().x;
    return object.World()(Rect::Around({x, box.Centre().y}, size));
}

/// Where the tip touches the box, seen from its middle along the way.
Vec2 TipOn(const Rect& box, Vec2 way) {
    const Vec2 half = box.Size() * 0.5f;
    float reach = std::numeric_limits<float>::max();
    if (std::abs(way.x) > 0.01f) reach = std::min(reach, half.x / std::abs(way.x));
    if (std::abs(way.y) > 0.01f) reach = std::min(reach, half.y / std::abs(way.y));
    return box.Centre() + way * reach;
}

}  // namespace

float TutorialArrow::DrawnLength(float length) const {
    const Picture* drawn = picture->Get<Sprite>()->GetPicture();
    return drawn ? drawn->bounds.Size().y * pictureScale * length * Length(object().World().y) : 0;
}

void TutorialArrow::StandAt(const Pose& pose) {
    object().SetPosition(TipAt(pose.from, pose.deeper));
    object().SetRotation(static_cast<float>(pose.from));
    picture->SetScale(Vec2(pose.width, pose.length) * pictureScale);
    if (inTheWay && inTheWay->IsActive() && LiesOver(*inTheWay)) picture->Hide();
}

// From a side its tip comes a little in over the button's rim; from a corner it stops at the corner.
Vec2 TutorialArrow::TipAt(Side from, float deeper) const {
    constexpr float overlap = 6;
    const Vec2 way = WayOf(from);
    const bool fromACorner = static_cast<int>(from) % 90 != 0;
    return TipOn(target->WorldBox().Grown(fromACorner ? overlap : -overlap), way) - way * (reach + deeper);
}

int TutorialArrow::Overlap(const Pose& pose, const std::vector<Rect>& parts, const std::vector<Rect>& tailOff) const {
    const float scale = Length(object().World().y), halfBody = pose.width * halfWidth;
    const Vec2 way = WayOf(pose.from), tip = TipAt(pose.from, pose.deeper);
    const Rect screen = Rect{{}, engine().ScreenSize()}.Grown(-halfBody * scale);
    // An arrow that comes in over the button's face keeps off what is written and drawn on it instead.
    std::vector<Rect> onTheButton;
    if (pose.deeper > 0) {
        for (const Object* part : target->Children()) {
            if (!part->IsActive()) continue;
            const auto* text = part->Get<Text>();
            if (text && !text->GetText().empty()) onTheButton.push_back(WordsOf(*part, *text));
            if (part->Get<Image>()) onTheButton.push_back(part->WorldBox());
        }
    }
    const Rect button = target->WorldBox().Grown(-10);
    int covered = 0;
    const float end = bodyLength * pose.length;
    for (float along = tipGap; along < end + 8; along += 8) {
        const Vec2 point = tip + way * (std::min(along, end) * scale);
        // Its tail stands off the button all the same.
        const bool isTail = along > 0.75f * end;
        covered += !screen.Contains(point) + ((pose.deeper == 0 || isTail) && button.Contains(point));
        for (const Rect& part : parts) covered += part.Grown(halfBody * scale).Contains(point);
        for (const Rect& part : onTheButton) covered += part.Grown(halfBody * scale).Contains(point);
    }
    // Where its tail comes to as it bobs.
    constexpr float bob = 30;
    const Vec2 tail = tip + way * ((end + bob) * scale);
    for (const Rect& card : tailOff) covered += card.Contains(tail);
    return covered;
}

std::vector<Rect> TutorialArrow::CardsBeside() const {
    std::vector<Rect> cards;
    const Object* card = target->Parent();
    const Object* list = card ? card->Parent() : nullptr;
    if (!list) return cards;
    for (const Object* other : list->Children()) {
        if (other != card && other->IsActive() && other->Get<Button>() && kit::HoldsAButton(*other)) {
            cards.push_back(other->WorldBox());
        }
    }
    return cards;
}

// What the button's card and the cards beside it say and offer, but for the button.
std::vector<Rect> TutorialArrow::PartsOfTheCard(bool butTheCards) const {
    std::vector<Rect> parts;
    const float margin = halfWidth * Length(object().World().y);
    const auto gather = [&](const auto& self, const Object& object) -> void {
        for (const Object* part : object.Children()) {
            if (!part->IsActive() || part == target.Get()) continue;
            const auto* text = part->Get<Text>();
            // A card that is a button itself is what the arrow stands on; only the middle of the arrow keeps off the
            // cards beside it.
            const bool isACard = part->Get<Button>() && kit::HoldsAButton(*part);
            if (text && !text->GetText().empty()) {
                parts.push_back(WordsOf(*part, *text));
            } else if ((part->Get<Button>() && !isACard) || kit::IsBar(*part)) {
                parts.push_back(part->WorldBox());
            } else if (isACard && part != target->Parent() && !butTheCards) {
                parts.push_back(part->WorldBox().Grown(-margin));
            }
            self(self, *part);
        }
    };
    const Object* card = target->Parent();
    if (const Object* list = card ? card->Parent() : nullptr) gather(gather, *list);
    return parts;
}

Vec2 TutorialArrow::FarEnd() const {
    constexpr float lengthAndBob = 150, fullScale = 1.2f;
    return object().World()(Vec2{0, lengthAndBob * picture->Scale().y / fullScale});
}

bool TutorialArrow::LiesOver(const Object& panel) const {
    constexpr float halfWidth = 40;
    const Vec2 tip = object().Position(), back = FarEnd();
    const Rect body = Rect{tip, tip}.Joined({back, back}).Grown(halfWidth * Length(object().World().y));
    return body.Overlaps(panel.WorldBox());
}

namespace {

/// Of a far pointer, in the interface's units: the round badge with the likeness, and the arrow on its rim.
constexpr float badgeSize = 88, likenessSize = 62, arrowScale = 0.45f, arrowTipFromMiddle = 96;

}  // namespace

FarPointers& FarPointers::AddTo(Object& canvas, Camera& camera) {
    return canvas.AddChild("FarPointers").Add<FarPointers>(camera);
}

FarPointers::FarPointers(Camera& camera) : camera(camera) {}

void FarPointers::Seek(std::vector<Sought> wanted, Rect inView) {
    sought = std::move(wanted);
    view = inView;
}

std::vector<FarPointers::Shown> FarPointers::ShownPointers() const { return shown; }

Object& FarPointers::PointerAt(std::size_t index) {
    while (pointers.size() <= index) {
        Object& pointer = object().AddChild("FarPointer");
        pointer.Add<Animator>(Animations().State(
            "arrive", Clip(0.25f).Alpha("", {{0, 0}, {1, 1}}).Scale("", {{0, 0.6f}, {1, 1, Ease::overshoot}})));
        kit::AddImage(pointer, "ui/round_violet", {{}, {badgeSize, badgeSize}});
        kit::AddImage(pointer, "", {{0, 2}, {likenessSize, likenessSize}}).object().SetName("likeness");
        Object& tip = pointer.AddChild("arrow").AddChild("tip", {0, -arrowTipFromMiddle});
        Object& picture = AddSprite(tip, "icons/arrow").object();
        picture.SetScale(arrowScale);
        // It beats towards what it points at.
        picture.Add<Animator>(Animations().State("beat", Clip(0.8f).Y("", Swing(0, 10)).Loop()));
        pointer.Hide();
        pointers.emplace_back(pointer);
    }
    return *pointers[index];
}

namespace {

/// Where a thing of the castle is drawn, in screen units.
Rect DrawnBox(const Object& thing, const Transform& toScreen) {
    const Sprite* sprite = thing.GetInChildren<Sprite>();
    const Picture* picture = sprite ? sprite->GetPicture() : nullptr;
    if (!picture) return Rect::Around(toScreen(thing.Position()), {});
    return toScreen(sprite->object().World()(picture->bounds));
}

/// The bubbles shown over the castle's items and buildings, and what they stand over, in screen units.
void GatherBubbles(const Object& object, const Transform& toScreen, std::vector<Rect>& boxes) {
    for (const Object* child : object.Children()) {
        if (!child->IsActive()) continue;
        const Object* face = child->Name() == "hintBar" ? child->FindChild("face") : nullptr;
        if (face && face->IsActive()) {
            // The item or building under a bubble is asked for too.
            boxes.push_back(toScreen(object.World()(BubbleBox(*child).Moved(child->LocalPosition()))));
            boxes.push_back(DrawnBox(object, toScreen));
        } else {
            GatherBubbles(*child, toScreen, boxes);
        }
    }
}

}  // namespace

std::vector<Rect> FarPointers::KeptClear() const {
    std::vector<Rect> boxes;
    const Transform toScreen = camera->ToScreen();
    for (const Sought& wanted : sought) {
        if (wanted.thing && wanted.thing->IsActive()) boxes.push_back(DrawnBox(*wanted.thing, toScreen));
    }
    if (const Object* board = engine().FindByTag(BoardCastle::objectTag)) GatherBubbles(*board, toScreen, boxes);
    return boxes;
}

void FarPointers::OnLateFrame() {
    shown.clear();
    const bool isAnyFar = std::ranges::any_of(sought, [&](const Sought& wanted) {
        return wanted.thing && wanted.thing->IsActive() &&
               !view.Contains(camera->WorldToScreen(wanted.thing->Position()));
    });
    const std::vector<Rect> keptClear = isAnyFar ? KeptClear() : std::vector<Rect>{};
    const float unit = Length(object().World().y);
    // The badge touches the edge, and steps back from it along the way it points until its arrow fits in too.
    const Vec2 badge(badgeSize / 2 * unit);
    const float stepBack = (arrowTipFromMiddle - badgeSize / 2) * unit;
    const Rect places{view.min + badge, view.max - badge};
    std::size_t used = 0;
    for (const Sought& wanted : sought) {
        if (!wanted.thing || !wanted.thing->IsActive()) continue;
        const Vec2 seen = camera->WorldToScreen(wanted.thing->Position());
        if (view.Contains(seen)) continue;

        const Vec2 middle = places.Size().x > 0 && places.Size().y > 0 ? places.Centre() : view.Centre();
        const Vec2 offset = seen - middle;
        const Vec2 way = offset / std::max(Length(offset), 1.0f);
        const Vec2 half = places.Size() * 0.5f;
        float along = std::numeric_limits<float>::max();
        if (std::abs(way.x) > 0.001f) along = std::min(along, std::max(half.x, 0.0f) / std::abs(way.x));
        if (std::abs(way.y) > 0.001f) along = std::min(along, std::max(half.y, 0.0f) / std::abs(way.y));
        // Pointers that would lie on one another stand side by side along the edge.
        const float apart = badgeSize * 1.1f * unit;
        const Vec2 aside{-way.y, way.x};
        const Vec2 edge = middle + way * std::max(along - stepBack, 0.0f);
        // So do those that would hide a bubble or an item that is asked for; where every place along the edge would,
        // it is enough to stand clear of the other pointers.
        const auto isCrowded = [&](Vec2 at) {
            return std::ranges::any_of(shown, [&](const Shown& other) { return Distance(other.place, at) < apart; });
        };
        const auto hides = [&](Vec2 at) {
            const Rect badgeBox = Rect::Around(at, badge * 2.0f);
            return std::ranges::any_of(keptClear, [&](const Rect& box) { return box.Overlaps(badgeBox); });
        };
        const float halfStep = apart / 2;
        Vec2 place = places.Clamp(edge), uncrowded = place;
        bool isFound = false, isUncrowdedFound = false;
        for (int step = 0; step <= 16 && !isFound; ++step) {
            // Half steps from the edge's own place, to one side and then the other.
            const int halfSteps = (step + 1) / 2;
            const float turn = static_cast<float>(step % 2 == 1 ? halfSteps : -halfSteps);
            const Vec2 candidate = places.Clamp(edge + aside * (turn * halfStep));
            if (isCrowded(candidate)) continue;
            if (!isUncrowdedFound) std::tie(uncrowded, isUncrowdedFound) = std::pair(candidate, true);
            if (!hides(candidate)) std::tie(place, isFound) = std::pair(candidate, true);
        }
        if (!isFound) place = uncrowded;

        const Vec2 towards = (seen - place) / std::max(Length(seen - place), 1.0f);

        Object& pointer = PointerAt(used++);
        pointer.FindChild("likeness")->Get<Image>()->SetPicture(wanted.picture);
        pointer.SetPosition(place);
        // The arrow is drawn pointing down.
        pointer.FindChild("arrow")->SetRotation(std::atan2(towards.x, -towards.y) * 180 / kPi);
        pointer.Show();
        shown.push_back({wanted.thing.Get(), place, towards});
    }
    for (std::size_t rest = used; rest < pointers.size(); ++rest) pointers[rest]->Hide();
}

}  // namespace brisk

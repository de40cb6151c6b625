#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace brisk {

class Animator;
class Camera;
class Sprite;

/// The pointing hand. It lies in the world, with its fingertip on its object, and keeps its size at any zoom.
class MorganaHand final : public Component {
public:
    /// The fingertip rests on a thing's body, this far above its foot.
    static constexpr float fingertipHeight = 12;

    static MorganaHand& AddTo(Object& world, Camera& camera);
    explicit MorganaHand(Camera& camera);

    /// Fades the hand and what it carries.
    void SetOpacity(float alpha);

    Ref<Animator> morganaHandBoard;  ///< has the flags "isTap" and "isTapOnce"
    Ref<Sprite> morganaHandChair;    ///< the likeness of what the hand drags

private:
    void OnPose() override;

    Ref<Camera> camera;
    Ref<Sprite> handPicture;
};

/// An arrow that bobs beside a button and follows it. It shows only while a finger could reach that button.
class TutorialArrow final : public Component {
public:
    /// In screen units. A shorter arrow is smaller than the icons on the buttons it points at, and no longer reads as
    /// one: two thirds of the width of a finger.
    static constexpr float shortestArrow = 60;

    /// Where it stands, as the degrees by which it is turned: its tip is at the button, its body away from it.
    enum class Side {
        above = 0,
        aboveLeft = 45,
        left = 90,
        belowLeft = 135,
        below = 180,
        belowRight = 225,
        right = 270,
        aboveRight = 315
    };

    static TutorialArrow& AddTo(Object& canvas, std::string name);

    /// None hides the arrow. A list scrolls to the button, and comes back to it for a caller that keeps on pointing.
    /// From a side, its tip reaches that far in over the button's edge. Where that side would lay the arrow over the
    /// words, bars or other buttons of the button's card, or past the screen's edge, it stands at the nearest side
    /// that leaves them clear.
    void PointAt(Object* button, Side from = Side::above, float reach = 0);
    void Hide() { PointAt(nullptr); }
    bool HasTarget() const { return target != nullptr; }
    /// While that is shown, the arrow steps out of its way rather than lie over it.
    void GiveWayTo(Object& panel) { inTheWay = &panel; }
    /// The button, while the arrow is seen.
    Object* ShownTarget() const;
    /// Where its tail comes to at the far end of its bob.
    Vec2 FarEnd() const;

private:
    void OnLateFrame() override { Follow(); }
    void Follow();
    bool IsTargetInReach() const;
    bool LiesOver(const Object& panel) const;
    /// How it stands: from a side, at shares of its full length and width, its tip so much further in over the
    /// button than asked, in screen units.
    struct Pose {
        Side from;
        float length, width, deeper;
    };
    /// How much of what it must not cover the arrow would cover, its tail kept off those too.
    int Overlap(const Pose& pose, const std::vector<Rect>& parts, const std::vector<Rect>& tailOff) const;
    /// The other cards of the button's list that take touches themselves.
    std::vector<Rect> CardsBeside() const;
    void StandAt(const Pose& pose);
    Vec2 TipAt(Side from, float deeper = 0) const;
    /// In screen units, at that share of its length.
    float DrawnLength(float length) const;
    /// Leaving out the bodies of the cards beside, which hold no words or buttons of their own.
    std::vector<Rect> PartsOfTheCard(bool butTheCards) const;

    Ref<Object> picture, target, inTheWay;
    Side side = Side::above;
    float reach = 0;
    double waitingSince = 0;  ///< for the button to come back in reach
};

/// Points from the edge of a part of the screen at things in the castle that lie outside it, each pointer with a
/// likeness of its thing, and follows them as the camera moves. A thing inside that part, or gone, has none.
class FarPointers final : public Component {
public:
    struct Sought {
        Ref<Object> thing;
        std::string picture;  ///< the likeness on its pointer
    };
    struct Shown {
        const Object* thing;
        Vec2 place;  ///< of the pointer's middle, in screen units
        Vec2 way;    ///< in which its arrow points
    };

    static FarPointers& AddTo(Object& canvas, Camera& camera);
    explicit FarPointers(Camera& camera);

    /// What is wanted now, and the part of the screen, in screen units, where it should be seen. Nothing hides them,
    /// and they step along the edge rather than hide a bubble or a thing that is sought.
    void Seek(std::vector<Sought> wanted, Rect inView);
    std::vector<Shown> ShownPointers() const;

private:
    void OnLateFrame() override;
    Object& PointerAt(std::size_t index);
    /// In screen units: what a pointer should not hide, the things sought and the bubbles over the castle.
    std::vector<Rect> KeptClear() const;

    Ref<Camera> camera;
    std::vector<Sought> sought;
    Rect view;
    std::vector<Ref<Object>> pointers;
    std::vector<Shown> shown;
};

/// How the arrow stands at a button in a panel.
struct ArrowPose {
    TutorialArrow::Side side;
    float squatScale, narrowScale;  ///< by the screen's shape
    float reach = 0;                ///< how far its tip comes in over the button's edge
};

namespace arrowPose {
constexpr ArrowPose wake{TutorialArrow::Side::left, 0.4f, 0.6f};
/// From above it would lie on the reward of the quest.
constexpr ArrowPose quest{TutorialArrow::Side::left, 0.4f, 0.55f};
constexpr ArrowPose shopCard{TutorialArrow::Side::belowLeft, 0.5f, 0.5f};
constexpr ArrowPose merge{TutorialArrow::Side::left, 0.4f, 0.5f};
constexpr ArrowPose close = merge;
}  // namespace arrowPose

}  // namespace brisk

#pragma once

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
    /// Where it stands, as the degrees by which it is turned.
    enum class Side { above = 0, left = 90, belowLeft = 135, below = 180, right = 270 };

    static TutorialArrow& AddTo(Object& canvas, std::string name);

    /// None hides the arrow. A list scrolls to the button, and comes back to it for a caller that keeps on pointing.
    /// From a side, its tip reaches that far in over the button's edge.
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

    Ref<Object> picture, target, inTheWay;
    Side side = Side::above;
    float reach = 0;
    double waitingSince = 0;  ///< for the button to come back in reach
};

/// How the arrow stands at a button in a panel.
struct ArrowPose {
    TutorialArrow::Side side;
    float squatScale, narrowScale;  ///< by the screen's shape
    float reach = 0;                ///< how far its tip comes in over the button's edge
};

namespace arrowPose {
constexpr ArrowPose wake{TutorialArrow::Side::left, 0.4f, 0.6f};
/// From above it would lie on the button of the quest before. Its tip comes in over the button's rim, short of the
/// caption, so that its body clears the end of the quest's title.
constexpr ArrowPose quest{TutorialArrow::Side::left, 0.4f, 0.55f, 20};
constexpr ArrowPose shopCard{TutorialArrow::Side::belowLeft, 0.5f, 0.5f};
constexpr ArrowPose merge{TutorialArrow::Side::left, 0.4f, 0.5f};
constexpr ArrowPose close = merge;
}  // namespace arrowPose

}  // namespace brisk

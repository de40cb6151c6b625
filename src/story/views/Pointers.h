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
};

/// An arrow that bobs beside a button and follows it. It shows only while a finger could reach that button.
class TutorialArrow final : public Component {
public:
    enum class Side { above, left, below, right };

    static TutorialArrow& AddTo(Object& canvas, std::string name);

    /// None hides the arrow.
    void PointAt(Object* button, Side from = Side::above);
    void Hide() { PointAt(nullptr); }
    bool HasTarget() const { return target != nullptr; }
    /// The button, while the arrow is seen.
    Object* ShownTarget() const;

private:
    void OnLateFrame() override { Follow(); }
    void Follow();
    bool IsTargetInReach() const;

    Ref<Object> picture, target;
    Side side = Side::above;
};

}  // namespace brisk

#include "castle/creatures/views/Puppet.h"

#include "platform/engine/Animator.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Pictures.h"
#include "platform/engine/Sprite.h"
#include "platform/services/Random.h"

namespace brisk {
namespace {

/// What a figure does whatever else it is doing: it blinks, and its tail sways.
const Animations& SignsOfLife() {
    static const Animations animations = Animations().State("alive", Clip(7)
                                                                         .ScaleY("eyes", {{0.3f, 1},
                                                                                          {0.312f, 0.1f},
                                                                                          {0.33f, 1},
                                                                                          {0.85f, 1},
                                                                                          {0.862f, 0.1f},
                                                                                          {0.88f, 1},
                                                                                          {0.892f, 0.1f},
                                                                                          {0.91f, 1}})
                                                                         .Turn("tail", {{0, -6},
                                                                                        {0.125f, 8},
                                                                                        {0.25f, -6},
                                                                                        {0.375f, 8},
                                                                                        {0.5f, -6},
                                                                                        {0.625f, 8},
                                                                                        {0.75f, -6},
                                                                                        {0.875f, 8},
                                                                                        {1, -6}})
                                                                         .Loop());
    return animations;
}

const Animations& Turning() {
    static const Animations animations =
        Animations().State("still", Clip(0)).State("turn", Clip(0.16f).ScaleX("", {{0, -0.8f}, {1, 1, Ease::out}}));
    return animations;
}

}  // namespace

Puppet BuildPuppet(Object& root, std::string_view picture, int order, const Animations& animations) {
    Puppet puppet;
    puppet.root = root;
    puppet.looks = root.AddChild("looks");
    puppet.looks->Add<SortingGroup>(order);
    puppet.animator = puppet.looks->Add<Animator>(animations);
    puppet.facing = puppet.looks->AddChild("facing");
    puppet.facing->Add<Animator>(Turning());
    Object& stance = puppet.facing->AddChild("stance");
    puppet.shadow = stance.AddChild("floor");
    puppet.rider = stance.AddChild("rider");

    Object& figure = AddFigure(*puppet.rider, picture);
    figure.Add<Animator>(SignsOfLife()).Play("alive", root.engine().effectsRandom().Value());
    if (Object* shadow = figure.FindChild("shadow")) shadow->SetParent(*puppet.shadow);

    const Picture* whole = root.engine().pictures().Find(picture);
    puppet.bounds = whole ? whole->bounds : Rect{{-20, 0}, {20, 50}};
    const Vec2 size = puppet.bounds.Size();
    root.Add<Collider>(Collider::Shape::ellipse, Vec2(std::clamp(size.x, 42.0f, 56.0f), size.y),
                       Vec2(0, puppet.bounds.Centre().y));
    return puppet;
}

void Puppet::Face(bool right) const {
    if (right == FacesRight()) return;
    facing->SetScale({right ? -1 : 1, 1});
    facing->Get<Animator>()->Play("turn");
}

void Puppet::SetHeight(float height) const {
    shadow->SetLocalPosition({0, -height});
    // Of two figures of one sorting order, the one farther up the floor is behind.
    looks->SetDepth(root->Position().y - height);
}

void Puppet::SetOrder(int order) const { looks->Get<SortingGroup>()->sortingOrder = order; }

}  // namespace brisk

/*
 * Puts together the pictures, signs and tap area of a building or door and hands them back as a
 * BuildingView. BuildBuildingView begins with BeginView, piles pictures on the body through a
 * Stack, and adds the collider last, because its size comes from the bounds the Stack has
 * gathered. The clips find their targets by child name, so "body", "load", "house_windows" and
 * "reserve_cloud" must match between the animations and the children. A door is a single picture
 * and does without the Stack, and the delivery balloon brings its own clips.
 */
#include "castle/views/BuildingView.h"

#include <fmt/format.h>

#include "castle/rules/Buildings.h"
#include "castle/views/CastleEffects.h"
#include "castle/views/Scenery.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Sprite.h"
#include "platform/kit/Kit.h"

namespace brisk {
namespace {

// One set serves all buildings: it is built on the first call and kept until the program ends, so
// the reference stays valid. Key times are fractions of the clip's length: in the 0.3 second click
// the body is flattest at 0.3, which is 0.09 seconds in.
const Animations& BuildingAnimations() {
    static const Animations animations =
        Animations()
            .State("idle", Clip(0))
            .State("isClicked", Clip(0.3f)
                                    .ScaleY("body", {{0, 1}, {0.3f, 0.94f}, {0.65f, 1.03f}, {1, 1}})
                                    .ScaleX("body", {{0, 1}, {0.3f, 1.04f}, {1, 1}})
                                    .Then("idle"))
            .State("rattle", Clip(1)
                                 .X("body", {{0.3f, 0},
                                             {0.4f, -0.7f},
                                             {0.5f, 0.9f},
                                             {0.6f, -1.1f},
                                             {0.7f, 1.3f},
                                             {0.8f, -1.5f},
                                             {0.9f, 1.5f},
                                             {1, 0}})
                                 .Then("idle"))
            .State("restock", Clip(0.4f)
                                  .ScaleY("load", {{0, 0.7f}, {1, 1, Ease::overshoot}})
                                  .ScaleX("load", {{0, 1.15f}, {1, 1, Ease::overshoot}})
                                  .Then("idle"))
            .Flag("isCreatureHouse", Clip(2.6f).Alpha("house_windows", Swing(1, 0.7f)).Loop())
            .Flag("isReserveItem", Clip(2.2f).Y("reserve_cloud", Swing(0, 4)).Loop());
    return animations;
}

/// Lays a building's pictures on one spot, each over the last.
class Stack {
public:
    Stack(Object& body, int order, float depth) : body(body), order(order), depth(depth) {}

    // Lowers the depth before using it, so each picture lies in front of the one before: from 0
    // the first gets -0.001, the second -0.002. The order of the calls is therefore the order of
    // the pile.
    Object& Add(std::string_view part) {
        Object& layer = body.AddChild(std::string(part));
        layer.SetDepth(depth -= 0.001f);
        bounds = bounds.Joined(layer.Add<Sprite>(fmt::format("buildings/{}", part), order).LocalBounds());
        return layer;
    }
    // A hidden picture still counts in the bounds, so the tap area stays the same whether it is
    // shown or not.
    Object& AddHidden(std::string_view part) {
        Object& layer = Add(part);
        layer.Hide();
        return layer;
    }
    // The restock clip moves a child called "load", so a box and a heap of gold must both give up
    // their picture's name for it.
    Object& AddLoad(std::string_view part) {
        Object& layer = Add(part);
        layer.SetName("load");
        return layer;
    }

    Rect bounds;

private:
    Object& body;
    int order;
    float depth;
};

BuildingView BeginView(Object& root, ClickableObjectType kind, const Scenery& scenery) {
    BuildingView view;
    view.body = root.AddChild("body");
    view.animator = root.Add<Animator>(BuildingAnimations());
    view.overhead = {0, scenery.BarHeight(NameOf(kind))};
    return view;
}

/// The next door or crystal is what a player zooms out to look for.
void MarkAsTheWayOn(const BuildingView& view) {
    KeepVisibleFromAfar(*view.hitPointBar.root);
    KeepVisibleFromAfar(*view.statusBar);
}

// The icon floats 20 below the bar: with the bar at height 100 it is at 80. The reward text and
// the check mark hang on the bar's label, so they move with the bar.
void BuildMoneyTree(BuildingView& view, Object& root, Stack& stack) {
    stack.Add("tree_bare");
    view.treeActive = stack.AddHidden("tree_leaves");
    view.statusBar = AddFloatingIcon(root, view.overhead - Vec2(0, 20), "icons/gem");
    view.hitPointBar = AddValueBar(root, view.overhead, BarColor::green, "icons/gem");
    Object& bar = view.hitPointBar.label->object();
    view.treeRewardText = kit::AddLabel(bar, "", {{0, 42}, {200, 40}}, kit::Outlined(26));
    view.treeReadyCheckmark = kit::AddImage(bar, "icons/check", {{92, 6}, {54, 54}}).object();
    view.treeReadyCheckmark->Hide();
}

void BuildReserve(BuildingView& view, Object& root, Stack& stack, int order) {
    stack.Add("reserve");
    view.reserveItemsCloud = stack.AddHidden("reserve_cloud");
    view.reserveItemsImage = kit::AddImage(*view.reserveItemsCloud, "", {{0, 62}, {48, 48}});
    // Shares the sorting order of the building's pictures, so depth decides between them, and -0.5
    // on the next line brings the item in front of its cloud.
    view.reserveItemsImage->sortingOrder = order;
    view.reserveItemsImage->object().SetDepth(-0.5f);
    // Sets the top outright instead of joining it, so the tap area ends at 86 however tall the
    // cloud's picture is.
    stack.bounds.max.y = 86;
    view.hitPointBar = AddValueBar(root, view.overhead, BarColor::green);
    // Shrinks whatever scale the bar came with to three quarters instead of replacing it.
    view.hitPointBar.root->SetScale(view.hitPointBar.root->Scale() * 0.75f);
}

}  // namespace

BuildingView BuildBuildingView(Object& root, ClickableObjectType kind, int order, const Scenery& scenery) {
    using enum ClickableObjectType;
    BuildingView view = BeginView(root, kind, scenery);
    // The sign of a room that is for sale stands on its roof.
    if (kind == unlockRoom) order += castleOrder::creatures;
    // The Stack copies the order, so a sale sign's order has to be raised before this line.
    // Buildings larger than one tile start at -0.1, which puts their first picture at -0.101, in
    // front of a one-tile building's at the same order.
    Stack stack(*view.body, order, FootprintOfBuilding(kind).IsSingle() ? 0 : -0.1f);

    switch (kind) {
        case roomCrystal:
            stack.Add("crystal_base");
            view.crystalFX = stack.AddHidden("crystal_lit");
            AddTwinkle(*view.crystalFX, {0, 45}, order + 1);
            // Added after the lit crystal, so it lies over it. The twinkle is a child of the lit
            // one and comes and goes with it.
            view.darkCrystal = stack.Add("crystal_dark");
            view.hitPointBar = AddValueBar(root, view.overhead, BarColor::blue, "icons/mana");
            view.statusBar = AddCallButton(root, view.overhead, root.engine().Tr("ACTIVATE"), "icons/mana");
            MarkAsTheWayOn(view);
            break;
        case furnitureGenerator:
            stack.Add("generator_pad");
            view.furnitureBox = stack.AddLoad("generator_box");
            break;
        case goldGenerator:
            stack.Add("goldmine");
            view.furnitureBox = stack.AddLoad("goldmine_gold");
            break;
        case treasury:
            stack.Add("treasury");
            view.treasures = stack.AddHidden("treasury_coins");
            AddTwinkle(*view.treasures, {0, 20}, order + 1);
            view.hitPointBar = AddValueBar(root, view.overhead, BarColor::gold, "icons/coin");
            break;
        case creatureHouse:
            stack.Add("house");
            // Lit from the start, so that a rest that ran out while the game was closed wakes the sleepers.
            view.creatureHouseWindows = stack.Add("house_windows");
            view.hitPointBar = AddValueBar(root, view.overhead, BarColor::blue, "icons/sleep");
            // The other kinds leave their bar as AddValueBar made it; this one is shown from the
            // start.
            view.hitPointBar.root->Show();
            break;
        case ballVideos:
            stack.Add("ball");
            view.ballVideoFX = stack.AddHidden("ball_glow");
            AddTwinkle(*view.ballVideoFX, {0, 65}, order + 1);
            view.statusBar = AddFloatingIcon(root, view.overhead, "icons/gift");
            break;
        case unlockRoom:
            stack.Add("sign");
            view.statusBar = AddCallButton(root, view.overhead, root.engine().Tr("UNLOCK"), "icons/lock");
            break;
        case treeMoney: BuildMoneyTree(view, root, stack); break;
        case reserveItems: BuildReserve(view, root, stack, order); break;
        // Adds no pictures, since BuildDoorView puts doors together.
        case roomDoor: break;
    }
    view.body->Add<Collider>(Collider::Shape::ellipse, stack.bounds.Size(), stack.bounds.Centre());
    return view;
}

BuildingView BuildDoorView(Object& root, std::string_view picture, int order, const Scenery& scenery) {
    BuildingView view = BeginView(root, ClickableObjectType::roomDoor, scenery);
    // Puts the door behind things of the same sorting order that stand at depth 0.
    view.body->SetDepth(0.5f);
    // The tap area is a box 6 units larger than the picture, where other buildings get an ellipse
    // of their exact bounds.
    const Rect bounds = view.body->Add<Sprite>(picture, order).LocalBounds().Grown(6);
    view.body->Add<Collider>(Collider::Shape::box, bounds.Size(), bounds.Centre());
    view.hitPointBar = AddValueBar(root, view.overhead, BarColor::green, "icons/key");
    view.statusBar = AddCallButton(root, view.overhead + Vec2(0, 6), root.engine().Tr("OPEN"), "icons/key");
    MarkAsTheWayOn(view);
    return view;
}

Object& AddDeliveryBalloon(Object& parent, Vec2 position, bool isFirstKind) {
    static const Animations animations =
        Animations()
            .State("fly", Clip(1.8f).Turn("balloon", Swing(3, 8)).Turn("load", Swing(-6, 2)).Loop())
            .Flag("isArrived", Clip(0.5f)
                                   .Y("balloon", {{0, 0}, {0.3f, -4}, {1, 70, Ease::in}})
                                   .Alpha("balloon", {{0.5f, 1}, {1, 0}})
                                   .Alpha("load", {{0.58f, 1}, {0.6f, 0}}));
    Object& root = parent.AddChild("Balloon", position);
    root.Add<SortingGroup>(castleOrder::balloons);
    // The box's sprite hangs 34 below the "load" child, whose origin is the hook, so turning
    // "load" swings the box around the hook.
    AddSprite(root.AddChild("load"), "buildings/generator_box", 0, {0, -balloonOffsetY});
    root.AddChild("balloon").Add<Sprite>(isFirstKind ? "buildings/balloon_1" : "buildings/balloon_2");
    // On arrival, in a clip of 0.5 seconds, the box vanishes between 0.29 and 0.30 seconds while
    // the balloon rises and fades.
    root.Add<Animator>(animations);
    return root;
}

}  // namespace brisk

/*
 * Draws one picture: the world as the main camera sees it, then the shown canvases on top. World
 * graphics come from a spatial query and are sorted, while canvases are walked as trees; sorting
 * groups are gathered and drawn as a unit in both. Each object is placed at most once a picture,
 * which fixes its posed transform and tint before anything of it is drawn. The painter is shared
 * by all of this and is set up anew for each graphic.
 */
#include "platform/engine/draw/Renderer.h"

#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/services/Services.h"

namespace brisk {
namespace {

/// World units by which a pose may carry something into view from outside.
constexpr float kPoseReach = 80;

// An inactive object stays visible while its animator is still playing it out.
bool IsDrawn(const Object& child) {
    if (!child.IsAlive()) return false;
    if (child.IsActiveSelf()) return true;
    const auto* animator = child.Get<Animator>();
    return animator && animator->IsLeaving();
}

}  // namespace

// The surface must outlive the renderer, because the texture cache releases its textures there
// when destroyed.
Renderer::Renderer(Engine& engine, Surface& surface)
    : engine(engine),
      surface(surface),
      typesetter(engine.services().assets, engine.log()),
      textures(surface, engine.services().assets, engine.log(), engine.pictures(), typesetter),
      painter(surface, textures, typesetter, engine.pictures()) {}

void Renderer::Draw() {
    // Counted up first, since placing and posing compare against this number to tell this picture
    // from earlier ones.
    ++engine.pictureNumber;
    // The exchange returns the previous name, so this is true when the scene has changed. Sweeping
    // comes before any drawing, while no batch names a texture that it may release.
    textures.Sweep(std::exchange(sceneName, engine.SceneName()) != engine.SceneName());
    painter.time = engine.Time();
    // In pictures laid into made ones: enough that what is first seen from afar is made in a few frames, none long.
    painter.workLeft = 400;

    const Vec2 pixels = engine.PixelSize();
    const float zoom = pixels.x / engine.ScreenSize().x;
    // Screen y points up and pixel y down: at zoom 2 and 720 pixels of height, y = 0 lands on 720
    // and y = 100 on 520.
    const Transform screenToPixels = Transform::Of({0, pixels.y}, 0, {zoom, -zoom});
    const Camera* camera = engine.MainCamera();
    // Also gives the batcher its area, without which quads would be judged against that of the
    // last picture.
    painter.SetClip({{}, pixels});
    surface.Clear(camera ? camera->backgroundColor : Color::Hex(0x2a1245));

    if (camera) {
        view = screenToPixels * camera->ToScreen();
        DrawWorld(*camera);
    }
    view = screenToPixels;
    for (Canvas* canvas : engine.interface().ShownCanvases()) DrawTree(canvas->object());
    // Draws what was gathered since the last change of clip.
    painter.Flush();
}

void Renderer::DrawWorld(const Camera& camera) {
    entries.clear();
    for (Located* located : engine.graphics().Query(camera.View().Grown(kPoseReach))) {
        auto& graphic = static_cast<Graphic&>(*located);
        if (graphic.object().layer != camera.object().layer) continue;
        Entry entry{graphic.sortingOrder, graphic.object().depth, graphic.serial, &graphic, nullptr};
        // Walks to the root and lets each group overwrite the entry, so the outermost one wins; it
        // draws the groups nested in it itself.
        for (Object* outer = &graphic.object(); outer; outer = outer->parent) {
            if (const SortingGroup* group = outer->sortingGroup) {
                entry = {group->sortingOrder, outer->depth, outer->serial, nullptr, outer};
            }
        }
        entries.push_back(entry);
    }
    // Lower order first, then greater depth, then lower serial. Depth is swapped between the sides
    // to reverse it.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.order, b.depth, a.serial) < std::tie(b.order, a.depth, b.serial);
    });
    const Object* lastGroup = nullptr;
    for (const Entry& entry : entries) {
        // A group has one entry for each of its graphics in view, all with the same key, and is
        // drawn only at the first.
        if (!entry.group || entry.group != std::exchange(lastGroup, entry.group)) DrawEntry(entry);
    }
}

void Renderer::DrawTree(Object& object) {
    Place(object);
    // Tints multiply down the tree, so nothing below a clear object could show either.
    if (object.drawnTint.a <= 0) return;
    if (object.sortingGroup) return DrawGroup(object);

    const Rect outerClip = painter.clip;
    const bool clips = object.Get<ClipBox>() != nullptr;
    // Cut to the outer clip, so a nested box cannot show more than the one around it.
    if (clips) painter.SetClip((view * object.drawnWorld)(object.Box()).ClippedTo(outerClip));
    for (const auto& component : object.components) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) DrawGraphic(*graphic);
    }
    for (const auto& child : object.children) {
        // Nested canvases are left to the loop over shown canvases, which would otherwise draw
        // them twice.
        if (!child->isCanvas && IsDrawn(*child)) DrawTree(*child);
    }
    if (clips) painter.SetClip(outerClip);
}

void Renderer::DrawGroup(Object& group) {
    // A local list, because drawing a member may come back here for a nested group, and DrawWorld
    // may still be walking its own entries.
    std::vector<Entry> members;
    CollectGroup(group, true, members);
    // Stable, so members of equal order keep tree order, with parents under their children.
    std::stable_sort(members.begin(), members.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (const Entry& member : members) DrawEntry(member);
}

void Renderer::CollectGroup(Object& object, bool isTop, std::vector<Entry>& members) {
    // A nested group counts as one member with its own order. The top one must not add itself, or
    // DrawGroup would call itself without end.
    if (object.sortingGroup && !isTop) {
        members.push_back({.order = object.sortingGroup->sortingOrder, .group = &object});
        return;
    }
    for (const auto& component : object.components) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            members.push_back({.order = graphic->sortingOrder, .graphic = graphic});
        }
    }
    for (const auto& child : object.children) {
        if (!child->isCanvas && IsDrawn(*child)) CollectGroup(*child, false, members);
    }
}

void Renderer::DrawEntry(const Entry& entry) {
    if (entry.group) {
        DrawGroup(*entry.group);
    } else {
        DrawGraphic(*entry.graphic);
    }
}

void Renderer::DrawGraphic(Graphic& graphic) {
    Object& object = graphic.object();
    // World graphics arrive here without a walk through their parents, so placing cannot be left
    // to DrawTree.
    Place(object);
    if (object.drawnTint.a <= 0) return;
    painter.toPixels = view * object.drawnWorld;
    // Taken from the unposed transform, so a pose that swells an object does not ask for new glyph
    // sizes in every picture.
    painter.restingZoom = Length(view.x) * Length(object.World().x);
    painter.tint = object.drawnTint;
    static_cast<Component&>(graphic).OnDraw(painter);
}

// Parents first, since their animators pose what lies below them.
void Renderer::Place(Object& object) {
    if (std::exchange(object.placedIn, engine.pictureNumber) == engine.pictureNumber) return;
    Object* parent = object.isCanvas ? nullptr : object.parent;
    if (parent) Place(*parent);
    // Most objects have nothing that poses, which only their first picture needs to find out.
    if (object.mayPose) {
        object.mayPose = false;
        for (const auto& component : object.components) {
            component->OnPose();
            object.mayPose |= !component->posesNothing;
        }
    }

    Transform local = object.Local();
    Color tint = object.tint;
    // A pose counts only in the picture it was set for, so an old one needs no clearing.
    if (object.posedIn == engine.pictureNumber) {
        const Pose& pose = object.pose;
        // Turn and scale work about the object's own origin. The offset is added afterwards in the
        // parent's space, so 10 units stay 10 even on an object scaled by 2.
        local = local * Transform::Of({}, pose.turn, pose.scale);
        local.origin += pose.offset;
        tint = tint * pose.tint;
    }
    // Poses go into the drawn values alone and reach the children through them; a canvas starts
    // afresh, whatever its parent.
    object.drawnWorld = parent ? parent->drawnWorld * local : local;
    object.drawnTint = parent ? parent->drawnTint * tint : tint;
}

}  // namespace brisk

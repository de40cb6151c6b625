/*
 * Shows one baked picture per sprite and builds jointed figures out of several. A sprite keeps the
 * name from its constructor until GetPicture first resolves it through the engine. AddFigure makes
 * the joints side by side first and only then hangs them on each other.
 */
#include "platform/engine/Sprite.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Pictures.h"
#include "platform/engine/draw/Painter.h"

namespace brisk {

void Sprite::SetPicture(std::string_view name) {
    // A name still waiting would otherwise replace this picture at the next GetPicture.
    firstName.clear();
    if (picture && picture->name == name) return;
    picture = engine().pictures().Find(name);
    BoundsChanged();
}

const Picture* Sprite::GetPicture() const {
    if (!firstName.empty()) picture = engine().pictures().Find(std::exchange(firstName, {}));
    return picture;
}

Rect Sprite::LocalBounds() const { return GetPicture() ? picture->bounds : Rect{}; }

void Sprite::OnDraw(Painter& painter) {
    if (picture) painter.Draw(*picture, picture->bounds, color, look);
}

Sprite& AddSprite(Object& parent, std::string_view picture, int sortingOrder, Vec2 position) {
    return parent.AddChild(std::string(picture), position).Add<Sprite>(picture, sortingOrder);
}

Object& AddFigure(Object& parent, std::string_view picture, int sortingOrder) {
    Object& figure = parent.AddChild("figure");
    figure.Add<SortingGroup>(sortingOrder);
    const Picture* whole = parent.engine().pictures().Find(picture);
    // An unknown picture takes this way too and gives a body that shows nothing.
    if (!whole || whole->parts.empty()) {
        figure.AddChild("body").Add<Sprite>(picture);
        return figure;
    }

    const auto& parts = whole->parts;
    std::vector<Object*> joints;
    // Three parts get the sorting orders -2, -1 and 0, in the order of the index.
    for (const Picture::Part& part : parts) {
        joints.push_back(&figure.AddChild(part.name, part.pivot));
        // A wing can hang on the body and yet lie behind it, so the order is not left to the tree.
        joints.back()->Add<Sprite>(part.picture->name, static_cast<int>(joints.size() - parts.size()));
    }
    // A second pass, because a part may be listed before its parent. One whose parent is not among
    // the parts stays directly under the figure.
    for (std::size_t child = 0; child < parts.size(); ++child) {
        for (std::size_t holder = 0; holder < parts.size(); ++holder) {
            if (holder == child || parts[holder].name != parts[child].parent) continue;
            joints[child]->SetParent(*joints[holder]);
            // Pivots are measured in the whole picture: a child at (5, 8) on a holder at (2, 6)
            // sits at (3, 2).
            joints[child]->SetLocalPosition(parts[child].pivot - parts[holder].pivot);
        }
    }
    return figure;
}

}  // namespace brisk

/*
 * Draws one of three things in its object's box, tried in this order: a texture, a plain colour, a
 * picture found by name. The name is looked up in OnCreate and again when SetPicture changes it,
 * and OnDraw works from the pointer kept there.
 */
#include "platform/engine/ui/Image.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Pictures.h"
#include "platform/engine/draw/Painter.h"

namespace brisk {

void Image::SetPicture(std::string_view newName) {
    if (picture && name == newName) return;
    name = newName;
    picture = engine().pictures().Find(name);
}

void Image::OnCreate() { picture = engine().pictures().Find(name); }

void Image::OnDraw(Painter& painter) {
    if (fillAmount <= 0) return;
    const Rect box = object().Box();
    const auto filled = [this](Rect area) {
        if (fillsFromRight) {
            area.min.x = Lerp(area.max.x, area.min.x, fillAmount);
        } else {
            area.max.x = Lerp(area.min.x, area.max.x, fillAmount);
        }
        return area;
    };
    if (texture) return painter.Draw(texture, box, color);
    if (isSolid) return painter.Fill(filled(box), color);
    if (!picture) return;
    if (picture->IsSliced()) {
        // A bar keeps its round ends, however little it is filled.
        Rect area = filled(box);
        // An end is 0.6 of the height, so a bar 200 by 20 that is 1% full shows 12 units, not 2.
        const float end = box.Size().y * 0.6f;
        if (fillsFromRight) {
            area.min.x = std::min(area.min.x, std::max(box.max.x - end, box.min.x));
        } else {
            area.max.x = std::max(area.max.x, std::min(box.min.x + end, box.max.x));
        }
        return painter.DrawSliced(*picture, area, color, look);
    }

    const Vec2 room = box.Size() / picture->bounds.Size();
    // A 100 by 100 picture in a 200 by 100 box has room 2 by 1, so `cover` zooms by 2 and `inside`
    // by 1.
    const float zoom = fit == Fit::cover ? std::max(room.x, room.y) : std::min(room.x, room.y);
    const Rect area = fit == Fit::stretch ? box : Rect::Around({}, picture->bounds.Size() * zoom);
    painter.DrawCut(*picture, area, filled(area.ClippedTo(box)), color, look);
}

}  // namespace brisk

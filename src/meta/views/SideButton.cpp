/*
 * Builds one button for the column at the castle's edge, with its picture and caption left blank
 * for the caller.
 */
#include "meta/views/SideButton.h"

#include "meta/views/Cheer.h"

namespace brisk {

SideButton BuildSideButton(Object& column, std::string name, std::string_view knob, int place) {
    using namespace kit;
    constexpr Vec2 size{128, 156};
    // Each slot is 156 + 8 = 164 high and the button stands in its middle: place 0 at -82, place 1
    // at -246, with 8 between neighbours.
    const Vec2 position{8, -(size.y + 8) * (static_cast<float>(place) + 0.5f)};

    SideButton side;
    side.button = AddPictureButton(column, std::move(name), "", {position, size, anchor::top});
    Object& root = side.button->object();
    side.root = root;
    root.Add<Animator>(Animations().State("appear", Clip(0.35f).Scale("", {{0, 0}, {1, 1, Ease::overshoot}})));
    AddRays(root, {{0, 18}, {160, 160}});
    AddImage(root, knob, {{0, 18}, {108, 108}});
    side.image = AddImage(root, "", {{0, 22}, {76, 80}});
    side.image->object().Add<Animator>(Pulse());
    Object& caption = AddImage(root, "ui/pill_dark", {{0, -48}, {136, 62}}).object();
    side.text = AddLabel(caption, "", Fill(14, 8, 14, 8), Outlined(20));
    root.Hide();
    return side;
}

}  // namespace brisk

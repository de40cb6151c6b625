#include "meta/views/SideButton.h"

#include "meta/views/Cheer.h"

namespace brisk {

SideButton BuildSideButton(Object& column, std::string name, std::string_view knob) {
    using namespace kit;
    constexpr Vec2 size{128, 150};
    Object* stack = column.FindChild("SideButtons");
    if (!stack) {
        stack = &AddBox(column, "SideButtons", {{}, {size.x, 0}, anchor::top});
        stack->Add<Grid>(size, Vec2{0, 8}, 1);
    }

    SideButton side;
    side.button = AddPictureButton(*stack, std::move(name), "", {{}, size});
    Object& root = side.button->object();
    side.root = root;
    root.Add<Animator>(Animations().State("appear", Clip(0.35f).Scale("", {{0, 0}, {1, 1, Ease::overshoot}})));
    AddRays(root, {{0, 18}, {160, 160}});
    AddImage(root, knob, {{0, 18}, {108, 108}});
    side.image = AddImage(root, "", {{0, 22}, {76, 80}});
    side.image->object().Add<Animator>(Pulse());
    Object& caption = AddImage(root, "ui/pill_dark", {{0, -46}, {128, 52}}).object();
    side.text = AddLabel(caption, "", Fill(8, 2, 8, 2), Outlined(20));
    root.Hide();
    return side;
}

}  // namespace brisk

#pragma once

#include <string>

#include "platform/kit/Kit.h"

namespace brisk {

/// A picture on a knob with a caption below, at the castle's edge. It starts hidden.
struct SideButton {
    Ref<Object> root;
    Ref<Button> button;
    Ref<Image> image;
    Ref<Text> text;
};

/// `place` counts from 0 at the top of the column.
SideButton BuildSideButton(Object& column, std::string name, std::string_view knob, int place);

}  // namespace brisk

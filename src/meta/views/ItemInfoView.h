#pragma once

#include "platform/kit/Kit.h"

namespace brisk {

/// The strip above the bottom bar that tells of the selected item. It starts hidden, as does `maximize`.
struct ItemInfoPanel {
    Ref<Object> root;
    Ref<Image> picture;
    Ref<Text> name, level, sellText, sellPrice;
    Ref<Button> sell, open, rotate, collection, minimize, close;
    Ref<Button> maximize;  ///< stands in for the panel while that is minimised
};
ItemInfoPanel AddItemInfoPanel(Object& panelBottom);

}  // namespace brisk

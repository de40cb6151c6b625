/*
 * Closes a popup from its cross: it plays the sound, tells GameStartManager when the castle itself
 * lay beneath, and hides the root that carries the component.
 */
#include "meta/panels/PopupCancel.h"

#include "meta/GameStartManager.h"

namespace brisk {

void PopupCancel::ButtonCancel() {
    GameStartManager& gameStartManager = *FindAny<GameStartManager>();
    gameStartManager.PlayButtonSound();
    if (over == Over::castle) gameStartManager.ClosePopup();
    object().Hide();
}

PopupCancel& AddPopupCancel(const kit::Popup& popup, PopupCancel::Over over) {
    auto& cancel = popup.root->Add<PopupCancel>(over);
    popup.close->OnClick(&cancel, &PopupCancel::ButtonCancel);
    return cancel;
}

}  // namespace brisk

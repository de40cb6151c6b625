#pragma once

#include "platform/engine/Component.h"
#include "platform/kit/Kit.h"

namespace brisk {

/// The plain way out of one of the castle's popups. It lives on the popup's root.
class PopupCancel final : public Component {
public:
    /// What a popup lies over. Closing one that lies over another leaves the castle covered.
    enum class Over { castle, popup };

    explicit PopupCancel(Over over) : over(over) {}
    void ButtonCancel();

private:
    Over over;
};

/// Gives the popup's cross that job.
PopupCancel& AddPopupCancel(const kit::Popup& popup, PopupCancel::Over over = PopupCancel::Over::castle);

}  // namespace brisk

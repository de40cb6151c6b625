/*
 * Builds the strip for the selected item out of kit widgets and hands back references to its
 * parts, with the item's picture and texts left empty for the caller to fill. Those parts are
 * children of one card, so they show and hide with it; the button that brings the card back is the
 * card's sibling. Both the card and that button are hidden on return.
 */
#include "meta/views/ItemInfoView.h"

#include "meta/views/Pieces.h"

namespace brisk {

ItemInfoPanel AddItemInfoPanel(Object& panelBottom) {
    using kit::Hue;
    ItemInfoPanel panel;
    Object& card = kit::AddImage(panelBottom, "ui/card", {{0, 92}, {700, 132}, anchor::top}).object();
    panel.root = card;
    card.SetName("ItemInfo");
    card.Add<Touchable>();
    card.Add<Animator>(
        Animations()
            .State("rise", Clip(0.2f).Y("", {{0, -40}, {1, 0, Ease::out}}).Alpha("", {{0, 0}, {0.7f, 1}}))
            .Exit(Clip(0.12f).Y("", {{0, 0}, {1, -30}}).Alpha("", {{0, 1}, {1, 0}})));

    Object& well = kit::AddImage(card, "ui/stage_pale", kit::AsRead(card, {{-284, 3}, Vec2(100)})).object();
    panel.picture = kit::AddImage(well, "", kit::Fill(8));
    panel.name =
        kit::AddLabel(card, "", kit::AsRead(card, {{-118, 19}, {212, 62}}), kit::Brown(26, kit::ReadingSide(card)));
    panel.level =
        kit::AddLabel(card, "", kit::AsRead(card, {{-118, -28}, {212, 32}}), kit::Brown(21, kit::ReadingSide(card)));
    panel.collection =
        kit::AddRoundButton(card, "ItemCollection", "icons/info", kit::AsRead(card, {{30, 0}, Vec2(76)}));
    panel.rotate =
        kit::AddRoundButton(card, "ItemRotate", "icons/rotate", kit::AsRead(card, {{118, 0}, Vec2(76)}), Hue::violet);

    // The row reads from the picture to the action, from the right in Persian; the window buttons stay put.
    const kit::Place action = kit::AsRead(card, {{252, -4}, {168, 96}});
    // Open and sell share one place, so showing both would lay sell over open; neither is hidden
    // here, and the caller picks one.
    panel.open = kit::AddButton(card, "ItemOpen", Translated(card, "Collect_lowcase"), action).button;
    panel.sell = kit::AddPictureButton(card, "ItemSell", "ui/button_orange", action);
    panel.sellText = kit::AddLabel(panel.sell->object(), "", {{0, 24}, {140, 32}}, kit::Outlined(23, Hue::orange));
    panel.sellPrice =
        AddAmount(panel.sell->object(), "icons/coin", {{0, -9}, {116, 34}}, kit::Outlined(25, Hue::orange));

    panel.minimize = kit::AddRoundButton(card, "ItemMinimize", "icons/minimise", {{222, 88}, Vec2(76)});
    panel.close = kit::AddRoundButton(card, "ItemClose", "icons/close", {{310, 88}, Vec2(76)}, Hue::red);
    card.Hide();

    // A child of the bar and not of the card, since hiding the card would hide it too. Its lower
    // edge, 66 - 40 = 26 above the bar, matches the card's, 92 - 66 = 26.
    panel.maximize =
        kit::AddRoundButton(panelBottom, "ItemMaximize", "icons/maximise", {{-296, 66}, Vec2(80), anchor::top});
    panel.maximize->object().Add<Animator>(PopInAndOut());
    panel.maximize->object().Hide();
    return panel;
}

}  // namespace brisk

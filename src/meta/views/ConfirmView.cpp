/*
 * Builds the popup shown before a level and, for a given power-up, a toggle in its row plus a
 * popup that sells more of it. AddConfirmView has to come first, because AddPowerUpSlot places its
 * button in the panel's slots row and its popup next to the panel. Captions and pictures left
 * empty here are returned as references for the caller to fill.
 */
#include "meta/views/ConfirmView.h"

#include "meta/views/Pieces.h"

namespace brisk {
namespace {

using kit::Hue;

// Fills the slot's notEnough and buy. The offer's name is the prefix of both object names, so
// "Bomb" gives "BombPopup" and "BombBuy".
void AddPurchasePopup(PowerUpSlot& slot, Object& parent, const PowerUpOffer& offer) {
    slot.notEnough = Framed<kit::Popup>(parent, offer.name + "Popup", RewardNameTerm(offer.kind), 660);
    Object& body = *slot.notEnough.body;
    kit::AddShowcase(body, GetRewardSprite(offer.kind), FromTop(0, 222, {innerWidth, 260}));
    kit::AddLabel(body, "x" + std::to_string(offer.amount), FromTop(150, 306, {140, 72}), kit::Outlined(56));
    kit::AddLabel(body, Translated(body, offer.descriptionTerm), FromTop(0, 428, {innerWidth, 124}), kit::Brown(28));
    slot.buy = kit::AddButton(body, offer.name + "Buy", std::to_string(offer.price), FromBottom(0, 98, {300, 96}),
                              Hue::green, "icons/gem");
}

}  // namespace

ConfirmView AddConfirmView(Object& parent) {
    auto view = Framed<ConfirmView>(parent, "Confirm", "LEVEL", 720);
    Object& body = *view.body;

    Object& door = kit::AddImage(body, "ui/inset", FromTop(0, 176, {innerWidth, 164})).object();
    // The keys fill the bar towards the door, in the way the row is read.
    kit::AddImage(door, "icons/door", kit::AsRead(door, {{-74, 0}, Vec2(124), anchor::right}));
    view.doorCaption = kit::AddLabel(door, "", kit::AsRead(door, {{-62, 40}, {340, 44}}), kit::Brown(25));
    view.doorCounter = kit::AddBar(door, "doorCounter", kit::AsRead(door, {{-44, -24}, {290, 48}}));
    kit::AddImage(*view.doorCounter.root, "icons/key", kit::AsRead(door, {{-8, 2}, Vec2(78), anchor::left}));

    view.powerUpsText = kit::AddLabel(body, "", FromTop(0, 304, {innerWidth, 48}), kit::Brown(28));
    view.slots = kit::AddBox(body, "slots", FromTop(0, 416, {innerWidth, 150}));

    view.play = kit::AddPictureButton(body, "ConfirmPlay", "ui/button_play", FromBottom(0, 122, {340, 140}));
    kit::AddLabel(view.play->object(), Translated(body, "prelevel_play"), {{0, 7}, {250, 70}},
                  kit::Outlined(48, Hue::green));
    return view;
}

PowerUpSlot AddPowerUpSlot(const ConfirmView& panel, const PowerUpOffer& offer, int place) {
    PowerUpSlot slot;
    // Place -1, 0 and 1 give x = -172, 0 and 172, which leaves 22 between buttons 150 wide. AsRead
    // turns this round with the reading direction.
    slot.button = kit::AddPictureButton(*panel.slots, offer.name, "",
                                        kit::AsRead(*panel.slots, {{172 * static_cast<float>(place), 0}, {150, 150}}));
    Object& root = slot.button->object();
    slot.backGround = kit::AddImage(root, "ui/card", kit::Fill(-4));
    kit::AddImage(root, "ui/stage", kit::Fill(6, 6, 6, 11));
    slot.texture = kit::AddImage(root, "", {{0, 3}, Vec2(108)});
    slot.number = kit::AddBadge(root, {-12, 16}, anchor::bottomRight);

    // The plus has the same anchor and offset as the number badge, so the two cover each other if
    // both are shown.
    slot.add = kit::AddImage(root, "ui/badge_green", {{-12, 16}, Vec2(48), anchor::bottomRight}).object();
    kit::AddImage(*slot.add, "icons/plus", {{}, Vec2(30)});
    slot.check = kit::AddImage(root, "icons/check", {{-14, -12}, Vec2(60), anchor::topRight}).object();
    slot.check->Add<Animator>(PopInAndOut());
    slot.check->Hide();

    // The popup becomes a sibling of the confirm panel, not its child, so it can open over the
    // panel. The panel's root must therefore already have a parent.
    AddPurchasePopup(slot, *panel.root->Parent(), offer);
    return slot;
}

}  // namespace brisk

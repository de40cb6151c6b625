/*
 * Builds the spell hint and three popups: the offer of a spell's charges, the offer of a gem
 * bundle and the receipt for it. All are made once, ahead of use. The spell offer is generic until
 * Show fills it for one spell, while the two gem popups have fixed contents, drawn by one shared
 * function so that what is offered and what is confirmed look the same.
 */
#include "level/views/SpellViews.h"

#include <fmt/format.h>

#include "level/rules/SpellBook.h"
#include "platform/engine/Engine.h"

namespace brisk {
namespace {

using namespace kit;

// Shared by the three popups, so their main buttons stand at the same height.
constexpr Place lowButton{{0, 104}, {300, 100}, anchor::bottom};

SpellOffer AddSpellOffer(Object& canvas) {
    SpellOffer offer;
    offer.popup = AddPopup(canvas, "SpellOffer", "", {580, 640});
    Object& body = *offer.popup.body;
    offer.notEnoughIcon = AddShowcase(body, "", {{0, 104}, {480, 250}});
    // The amount is the same for every spell, so it is written once here and Show leaves it alone.
    AddLabel(body, fmt::format("x{}", chargesPerPurchase), {{156, 24}, {120, 72}}, Outlined(56));
    offer.notEnoughDescription = AddLabel(body, "", {{0, -92}, {480, 120}}, Brown(28));
    offer.buy = AddButton(body, "SpellOfferBuy", "", lowButton, Hue::green, "icons/gem");
    return offer;
}

void AddBundleContents(Object& body, float y) {
    Object& well = AddStage(body, {{0, y}, {520, 360}});
    // Each x is the middle of a picture and number pair: -125 puts the picture at -180 and the
    // number at -75, and AsRead adapts both to the reading direction.
    for (const auto& [picture, amount, x] :
         {std::tuple("icons/gem", GemOffer::gems, -125.0f), std::tuple("icons/coin", GemOffer::coins, 125.0f)}) {
        AddImage(well, picture, AsRead(well, {{x - 55, 116}, {92, 92}}));
        AddLabel(well, std::to_string(amount), AsRead(well, {{x + 50, 116}, {115, 70}}), Outlined(44, Hue::blue));
    }

    std::vector<std::string_view> extras{"icons/powerup_row", "icons/powerup_column", "icons/powerup_area"};
    // Taken from the spell book, so a spell added there appears in both popups.
    for (const Spell& spell : spellBook) extras.push_back(spell.picture);
    Object& grid = AddBox(well, "extras", {{0, -56}, {480, 0}});
    AddGrid(grid, Vec2(96), Vec2{24, 14}, 4);
    for (std::string_view picture : extras) {
        AddLabel(AddImage(grid, picture, {}).object(), "x1", {{34, -34}, {56, 36}}, Outlined(26, Hue::blue));
    }
}

GemOffer AddGemOffer(Object& canvas) {
    const Engine& engine = canvas.engine();
    GemOffer offer;
    offer.popup = AddPopup(canvas, "LevelGems", engine.Tr("level_no_gems"), {620, 760});
    AddLabel(*offer.popup.body, engine.Tr("level_no_gems_descr"), {{0, 244}, {510, 90}}, Brown(27));
    AddBundleContents(*offer.popup.body, 2);
    // The label stays empty here; whoever shows the popup has to fill it through the returned
    // button.
    offer.buy = AddButton(*offer.popup.body, "LevelGemsBuy", "", lowButton);
    return offer;
}

GemReceipt AddGemReceipt(Object& canvas) {
    const Engine& engine = canvas.engine();
    GemReceipt receipt;
    receipt.popup = AddPopup(canvas, "LevelReceipt", engine.Tr("level_thanks"), {620, 650}, Closing::byOwnButtons);
    AddBundleContents(*receipt.popup.body, 50);
    receipt.ok = AddButton(*receipt.popup.body, "LevelReceiptOK", engine.Tr("popup_ok"), lowButton).button;
    return receipt;
}

}  // namespace

// Translates on each call, unlike the gem popups, whose texts are looked up once when built. The
// popup is shown last, so it does not appear with the previous spell's contents.
void SpellOffer::Show(const Spell& spell) const {
    popup.title->SetText(popup.title->Tr(spell.nameTerm));
    notEnoughDescription->SetText(popup.title->Tr(spell.descriptionTerm));
    notEnoughIcon->SetPicture(spell.picture);
    buy.label->SetNumber(spell.price);
    popup.root->Show();
}

SpellViews AddSpellViews(Object& overlay, Object& popups) {
    // The order must match the members of SpellViews.
    return {AddHintPanel(overlay, "SpellHint"), AddSpellOffer(popups), AddGemOffer(popups), AddGemReceipt(popups)};
}

}  // namespace brisk

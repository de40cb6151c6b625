#include "level/views/SpellViews.h"

#include <fmt/format.h>

#include "level/rules/SpellBook.h"
#include "platform/engine/Engine.h"

namespace brisk {
namespace {

using namespace kit;

constexpr Place lowButton{{0, 104}, {300, 100}, anchor::bottom};

SpellOffer AddSpellOffer(Object& canvas) {
    SpellOffer offer;
    offer.popup = AddPopup(canvas, "SpellOffer", "", {580, 640});
    Object& body = *offer.popup.body;
    AddRays(body, {{0, 115}, {300, 300}});
    offer.notEnoughIcon = AddImage(body, "", {{0, 115}, {190, 190}});
    AddLabel(body, fmt::format("x{}", chargesPerPurchase), {{110, 50}, {110, 70}}, Outlined(48, Hue::violet));
    offer.notEnoughDescription = AddLabel(body, "", {{0, -75}, {480, 120}}, Brown(28));
    offer.buy = AddButton(body, "SpellOfferBuy", "", lowButton, Hue::green, "icons/gem");
    return offer;
}

void AddBundleContents(Object& body, float y) {
    Object& well = AddImage(body, "ui/inset", {{0, y}, {510, 250}}).object();
    for (const auto& [picture, amount, x] :
         {std::tuple("icons/gem", GemOffer::gems, -125.0f), std::tuple("icons/coin", GemOffer::coins, 125.0f)}) {
        AddImage(well, picture, {{x - 55, 58}, {92, 92}});
        AddLabel(well, std::to_string(amount), {{x + 50, 58}, {115, 70}}, Outlined(42, Hue::violet));
    }

    std::vector<std::string_view> extras{"icons/powerup_row", "icons/powerup_column", "icons/powerup_area"};
    for (const Spell& spell : spellBook) extras.push_back(spell.picture);
    for (float x = -210; std::string_view picture : extras) {
        AddImage(well, picture, {{x, -36}, {56, 56}});
        AddLabel(well, "x1", {{x, -86}, {56, 36}}, Brown(22));
        x += 60;
    }
}

GemOffer AddGemOffer(Object& canvas) {
    const Engine& engine = canvas.engine();
    GemOffer offer;
    offer.popup = AddPopup(canvas, "LevelGems", engine.Tr("level_no_gems"), {620, 660});
    AddLabel(*offer.popup.body, engine.Tr("level_no_gems_descr"), {{0, 190}, {510, 90}}, Brown(27));
    AddBundleContents(*offer.popup.body, 0);
    offer.buy = AddButton(*offer.popup.body, "LevelGemsBuy", "", lowButton);
    return offer;
}

GemReceipt AddGemReceipt(Object& canvas) {
    const Engine& engine = canvas.engine();
    GemReceipt receipt;
    receipt.popup = AddPopup(canvas, "LevelReceipt", engine.Tr("level_thanks"), {620, 540}, Closing::byOwnButtons);
    AddBundleContents(*receipt.popup.body, 46);
    receipt.ok = AddButton(*receipt.popup.body, "LevelReceiptOK", engine.Tr("popup_ok"), lowButton).button;
    return receipt;
}

}  // namespace

void SpellOffer::Show(const Spell& spell) const {
    popup.title->SetText(popup.title->Tr(spell.nameTerm));
    notEnoughDescription->SetText(popup.title->Tr(spell.descriptionTerm));
    notEnoughIcon->SetPicture(spell.picture);
    buy.label->SetNumber(spell.price);
    popup.root->Show();
}

SpellViews AddSpellViews(Object& overlay, Object& popups) {
    return {AddHintPanel(overlay, "SpellHint"), AddSpellOffer(popups), AddGemOffer(popups), AddGemReceipt(popups)};
}

}  // namespace brisk

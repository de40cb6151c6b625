#pragma once

#include "level/views/LevelHud.h"

namespace brisk {

struct Spell;

/// Sells a spell's charges for gems.
struct SpellOffer {
    kit::Popup popup;
    Ref<Image> notEnoughIcon;
    Ref<Text> notEnoughDescription;
    kit::TextButton buy;

    void Show(const Spell& spell) const;
};

/// Says that the gems are not enough, and sells the store's smallest bundle.
struct GemOffer {
    static constexpr std::string_view product = "bundle_005";
    static constexpr int gems = 400;
    static constexpr int coins = 400;

    kit::Popup popup;
    kit::TextButton buy;
};

/// Shows that bundle once it is bought.
struct GemReceipt {
    kit::Popup popup;
    Ref<Button> ok;
};

struct SpellViews {
    LevelHintPanel spellHintPanel;
    SpellOffer notEnoughSpellPopup;
    GemOffer notEnoughGoldPopup;
    GemReceipt IAPGoldPopup;
};

SpellViews AddSpellViews(Object& overlay, Object& popups);

}  // namespace brisk

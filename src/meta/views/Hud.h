#pragma once

#include <array>

#include "platform/kit/Kit.h"

namespace brisk {

/// On screens taller than this many widths the bars keep clear of the notch and the gesture strip.
constexpr float tallScreenRatio = 1.8f;
constexpr float tallScreenTopShift = -100, tallScreenBottomShift = 50;
inline bool IsTallScreen(Vec2 size) { return size.y / size.x > tallScreenRatio; }

/// A counter of the top bar. Its panel's animator has the flag "isClicked".
struct HudCounter {
    Ref<Object> panel;
    Ref<Button> button;  ///< none for mana and keys
    Ref<Image> icon;
    Ref<Text> text;
    Ref<Text> addedText;  ///< the "+N" label, with the state "AddedCurrency_appear"; none for lives and keys
    Vec2 addedPlace{};    ///< where that stands below the counter, in the counter's units
};

/// The castle's standing interface, and the layers that panels and popups are built into.
struct Hud {
    // Roots; all three are off while a level runs.
    Ref<Object> globalUIPanel;  ///< holds `mainUI`; the place for further canvases
    Ref<Object> backUIPanel;    ///< the canvas of the bottom bar and the side buttons
    Ref<Object> frontUIPanel;   ///< the banner, the reward popup, flying icons and the curtain
    Ref<Object> mainUI;         ///< bars, buttons, panels and popups: what a cut-scene hides

    // Layers, from the back. Switching `mainUI` off ends the routines of all that is in the first two.
    Ref<Object> panels;    ///< full-screen pages; the top bar and the back button stay in front of them
    Ref<Object> popups;    ///< over the top bar
    Ref<Object> messages;  ///< over the tutorial's guidance
    Ref<Object> mainUIPanel, flyingCurrencyTarget;  ///< parents of the icons that fly from the interface and the world
    float pageTopMargin = 0;                        ///< the `topMargin` for a `kit::Page` in `panels`

    // The top.
    Ref<Object> panelTop;
    HudCounter lives, coins, gems, mana, keys;
    Ref<Text> livesTimerText;
    Ref<Object> settingsButton, backButton;

    // The sides.
    Ref<Object> panelSpecialButtons;  ///< a column 128 wide down the left edge; count places from `anchor::top`
    Ref<Object> panelSideButtons;     ///< its twin on the right
    Ref<Object> helpPanelButton;
    Ref<Object> helpButton;  ///< asks for a hint
    Ref<Object> collectionButton;

    // The bottom.
    Ref<Object> panelBottom;
    Ref<Object> itemShopButton, creaturesButton, questsButton, startButton;
    kit::Badge shopBadge, questsBadge, creatureButtonBadgeRed, creatureButtonBadgeYellow;
    Ref<Text> levelText;
    Ref<Object> winStreakPanel;
    Ref<Text> winStreak;

    // In front.
    std::array<Ref<Object>, 3> keysFlying;
    Ref<Object> floatingTextObj;  ///< the banner, with the state "FiveTurnsLeftStart"
    Ref<Text> floatingText;
    Ref<Animator> cloudPanel;
    Ref<Object> cloudPanelBlocker;
};

Hud AddHud(Object& parent);
/// The castle's signs move out from under the card while it is shown, as from under the top bar.
void KeepCastleSignsClearOf(const Hud& hud, Object& card);
/// Stands a counter's "+N" below it, or where a card hangs below the top bar, above it or else in the place of its
/// number. Tells whether it took the number's place, which is then the caller's to hide while it shows.
bool PlaceGainLabel(const Hud& hud, const HudCounter& counter);

/// A currency's icon on its way to the top bar.
Object& AddFlyingIcon(Object& parent, std::string_view picture);

}  // namespace brisk

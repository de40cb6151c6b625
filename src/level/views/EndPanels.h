#pragma once

#include "platform/kit/Kit.h"

namespace brisk {

/// Out of moves: what giving up would cost, and the ways to play on.
struct LosePanel {
    kit::Popup popup;
    Ref<Object> stakes, offer;
    kit::TextButton keepPlaying, keepPlayingVideoButton;
    Ref<Button> ok;

    /// Without an event picture only the keys are at stake.
    void ShowStakes(int keys, std::string_view eventPicture) const;
    void Show(bool canContinue, bool hasVideo) const;
};

struct CoinLevelPopup {
    kit::Popup popup;
    Ref<Text> coinCollected, coinBonus, coinTotal;
    Ref<Button> ok;

    void Show(int coins, int bonus) const;
};

struct WinPanel {
    Ref<Object> winPanel;  ///< the fanfare over the board
    Ref<Button> tapToSkipAnimations;
    Ref<Button> tapToContinue;  ///< the whole closing screen
    Ref<Object> youWinImage, youWinText, prizes, mageBubble;
    Ref<Text> mageBubbleText;

    void ShowPrizes(int keys, std::string_view eventPicture) const;
    void Say(std::string_view praise) const;
};

/// All start hidden.
struct EndPanels {
    LosePanel losePanel;
    CoinLevelPopup coinLevelPopup;
    WinPanel win;
};

EndPanels AddEndPanels(Object& canvas);

}  // namespace brisk

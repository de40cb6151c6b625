#include <algorithm>

#include "castle/BoardCastle.h"
#include "meta/GameStartManager.h"

namespace brisk {

void GameStartManager::ShowFloatingText(std::string text) {
    if (!boardCastle->isActive) return;
    if (!floatingTextON) {
        StartRoutine(FloatText(std::move(text)));
    } else if (std::ranges::count(floatingTextQueue, text) == 0) {
        floatingTextQueue.push_back(std::move(text));
    }
}

float GameStartManager::BannerHeight() const {
    // A page's title and close button are at its top, and its list starts there.
    constexpr float overPageFoot = 150;
    if (panelCurrentlyOpen) {
        const Object& canvas = *hud.floatingTextObj->Parent();
        float height = overPageFoot - canvas.Size().y / 2;
        // A lesson's card stands at the page's foot too, and the banner goes above it.
        if (const Object* card = tutorialManager ? tutorialManager->ShownBottomCard() : nullptr) {
            constexpr float gap = 20;
            const float cardTop = canvas.World().Undo(card->WorldBox().max).y;
            height = std::max(height, cardTop + hud.floatingTextObj->Size().y / 2 + gap);
        }
        return height;
    }
    // Under the side buttons, or else above the title of a popup.
    return isUIOpen ? 450 : 130;
}

Routine GameStartManager::FloatText(std::string text) {
    floatingTextON = true;
    hud.floatingTextObj->SetLocalPosition({0, BannerHeight()});
    hud.floatingTextObj->Show();
    hud.floatingTextObj->Get<Animator>()->Play("FiveTurnsLeftStart");
    hud.floatingText->SetText(text);
    co_await Seconds(2);
    hud.floatingTextObj->Hide();
    floatingTextON = false;
    co_await Seconds(0.2);
    std::erase(floatingTextQueue, text);
}

Routine GameStartManager::FloatingTextQueueResolver() {
    while (true) {
        while (!floatingTextON) co_await Seconds(0.1);
        while (floatingTextON) co_await NextFrame();
        if (floatingTextQueue.empty()) continue;
        std::string next = std::move(floatingTextQueue.front());
        floatingTextQueue.pop_front();
        ShowFloatingText(std::move(next));
    }
}

}  // namespace brisk

#pragma once

namespace brisk {

// The tutorial opens the castle's buttons one by one. Each gate takes `SaveData::tutorialStep`.

/// The step that teaches Play; the pre-level panel cannot be closed during it.
constexpr int firstLevelStep = 7;
/// From this step on every menu button works.
constexpr int menusOpenStep = 12;
/// The step of a game whose tutorial was skipped.
constexpr int tutorialSkippedStep = 100;

constexpr bool IsPlayOpen(int step) { return step == firstLevelStep || step >= menusOpenStep; }
constexpr bool IsCreaturesPanelOpen(int step) { return step == 6 || step >= menusOpenStep; }
constexpr bool IsQuestsPopupOpen(int step) { return step == 9 || step == 10 || step >= menusOpenStep; }
constexpr bool CanLeaveQuests(int step) { return step > 10; }
constexpr bool IsCreatureShopOpen(int step) { return step >= 11; }
constexpr bool IsCollectionButtonOpen(int step) { return step >= 13; }
constexpr bool IsBankOpen(int step) { return step >= menusOpenStep; }
constexpr bool IsSellingOpen(int step) { return step >= 13; }
constexpr bool IsHintOpen(int step, int room5State) { return step >= 14 && room5State >= 0; }

// Steps 25 and 30 are set aside for lessons on the pre-level power-ups; the script does not reach them today.
constexpr bool IsPowerUpToggleOpen(int step, bool isRow) { return step != 30 && (step != 25 || isRow); }
constexpr bool IsLevelStartOpen(int step, int rowPowerUps) { return step != 25 || rowPowerUps == 0; }

}  // namespace brisk

#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "meta/GameStartManager.h"
#include "platform/engine/Camera.h"
#include "state/SaveData.h"
#include "story/rules/TutorialSteps.h"
#include "support/CheckedGame.h"

namespace brisk {

/// A player past the tutorial, with the first rooms open and no prompt or story left to interrupt.
struct EconomyGame : CheckedGame {
    explicit EconomyGame(HarnessOptions options = {}) : CheckedGame(std::move(options)) {
        save().tutorialStep = step::finished;
        save().rateConcent = SaveData::consentGiven;
        save().dialogs.assign(save().dialogs.size(), true);
        for (int room : {45, 1, 2, 4, 5, 6}) save().roomStates[room] = 1;
    }

    GameStartManager& controller() const { return Get<GameStartManager>(); }

    /// Taps a button, and lets what it opens or closes come to rest.
    void Use(std::string_view button) {
        Tap(button);
        Wait(0.5);
    }

    void TakeRewards() {
        while (CanTap("RewardCollect")) Use("RewardCollect");
    }

    void TapBuilding(const ClickableInCastle& building) {
        board().cameraMain->object().SetPosition(building.object().Position());
        Wait(0.6);
        Tap(ToScreen(building.object().Position()));
        Wait(0.6);
    }

    void EnterLevel(int index) {
        controller().CloudsCloseAnimation(index);
        ASSERT_TRUE(WaitUntil([this] { return CanTap("LevelPause"); }));
    }

    int CountItems(std::string_view tag) const {
        return static_cast<int>(std::ranges::count(board().GetMoveabaleTagsInUnlockedRooms(), tag));
    }
};

}  // namespace brisk

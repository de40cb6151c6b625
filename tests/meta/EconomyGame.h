#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "drive/Harness.h"
#include "meta/GameStartManager.h"
#include "platform/engine/Camera.h"
#include "state/SaveData.h"

namespace brisk {

/// A player past the tutorial, with the first rooms open and no prompt or story left to interrupt.
struct EconomyGame : Harness {
    explicit EconomyGame(HarnessOptions options = {}) : Harness(std::move(options)) {
        save().tutorialStep = 51;
        save().rateConcent = SaveData::consentGiven;
        save().dialogs.assign(save().dialogs.size(), true);
        for (int room : {45, 1, 2, 4, 5, 6}) save().roomStates[room] = 1;
    }
    ~EconomyGame() { EXPECT_THAT(Errors(), testing::IsEmpty()); }

    GameStartManager& controller() const { return Get<GameStartManager>(); }
    BoardCastle& board() const { return Get<BoardCastle>(); }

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

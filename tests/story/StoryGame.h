#pragma once

#include <gmock/gmock.h>

#include "castle/BoardCastle.h"
#include "drive/TutorialBot.h"
#include "meta/GameStartManager.h"
#include "state/SaveData.h"
#include "story/CinematicManager.h"
#include "story/TutorialManager.h"
#include "story/rules/TutorialSteps.h"
#include "support/CheckedGame.h"

namespace brisk {

/// A new game, with a bot to play it.
struct StoryGame : CheckedGame {
    using CheckedGame::CheckedGame;

    TutorialManager& tutorial() const { return Get<TutorialManager>(); }
    CinematicManager& cinematics() const { return Get<CinematicManager>(); }

    /// Sets up a player who has finished the tutorial, owns a mage and has opened these rooms.
    void Graduate(std::initializer_list<int> openRooms) {
        save().tutorialStep = step::finished;
        save().rateConcent = SaveData::consentGiven;
        save().creatureTag[0] = "Mage01_02";
        save().creatureColumn[0] = 35;
        save().creatureRow[0] = 29;
        save().creatureActionPoints[0] = 5;
        save().roomStates[storyRoom::gateHall] = RoomState::open;
        for (int room : openRooms) save().roomStates[room] = RoomState::open;
    }

    /// Taps through the dialogs until the castle is the player's again.
    void SitThroughTheScene() {
        for (int acts = 0; bot.castle.GetToTheCastle(); ++acts) ASSERT_LT(acts, 500) << bot.castle.Situation();
    }

    TutorialBot bot{*this};
};

}  // namespace brisk

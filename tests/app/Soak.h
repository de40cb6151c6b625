#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "drive/FullCastle.h"
#include "drive/Harness.h"
#include "state/SaveData.h"
#include "story/rules/TutorialSteps.h"

namespace brisk {

/// How many rounds a soak test makes: `usual`, unless tools/soak has set the variable to ask for more.
inline int Rounds(const char* variable, int usual) {
    const char* asked = std::getenv(variable);
    return asked ? std::atoi(asked) : usual;
}

/// A seed and a screen of its own for each round.
inline HarnessOptions OptionsOfRound(int round) {
    HarnessOptions options{.seed = static_cast<std::uint64_t>(1000 + round), .pixelWidth = 540, .pixelHeight = 1260};
    if (round % 2 == 1) options.pixelWidth = 945;
    if (round % 5 == 4) options.language = "Persian";
    return options;
}

/// Rounds take turns at a new game, one some weeks along, and one with every room open and crowded.
inline void BeginRound(Harness& game, int round) {
    if (round % 3 == 2) {
        game.save().level = 250 + round % 50;
        FillCastle(game, 1200, 40);
        return;
    }
    if (round % 3 == 1) {
        SaveData& save = game.save();
        save.tutorialStep = step::finished;
        save.level = 110 + round % 100;
        save.levelKeys = 12;
        save.scoreCastle = 400;
        save.coins = 900;
        save.hardCurrency = 300;
        for (const int room : {45, 4, 1, 2, 5}) save.roomStates[room] = 1;
        save.roomStates[6] = -1;
    }
    game.EnterCastle();
}

}  // namespace brisk

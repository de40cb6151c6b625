#pragma once

#include "drive/CastleBot.h"

namespace brisk {

/// Follows the tutorial as a new player does: it touches where the hand or an arrow points, and where the tutorial
/// leaves the player alone it merges, hatches and plays on.
class TutorialBot {
public:
    explicit TutorialBot(Harness& game) : castle(game), game(game) {}

    /// From wherever the tutorial stands until it has reached the step. Throws `DriveError` when it cannot go on.
    void PlayUntilStep(int wantedStep);
    void PlayToTheEnd();
    /// One gesture, or a short wait. A level is played whole.
    void Act();

    CastleBot castle;
    int timesHandWasOutOfReach = 0;  ///< and the camera had to be moved to it

private:
    bool FollowArrow();
    bool FollowHand();
    bool PlayFreely();
    bool GatherMages();

    Harness& game;
};

}  // namespace brisk

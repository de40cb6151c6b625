#pragma once

#include <functional>
#include <optional>
#include <string>

#include "castle/rules/TileCastle.h"
#include "drive/Harness.h"
#include "drive/LevelBot.h"

namespace brisk {

class BoardCastle;
class ClickableInCastle;
class MoveableInCastle;

/// The things that a player does in the castle, by touches alone. Each does one small thing if it can, and says
/// whether it did, so that a bot is a list of them in its own order of preference.
class CastleBot {
public:
    explicit CastleBot(Harness& game) : game(game) {}

    /// Whatever keeps the castle from the player: the first scene, a level, the curtain, a dialog, a cut-scene.
    bool GetToTheCastle();
    /// Takes a reward, or closes a popup or a panel.
    bool CloseSomething();

    bool ActivateCrystal();
    bool OpenDoor();
    /// A cage or a free chest.
    bool OpenSomething();
    /// One drag toward a merge of items whose tag is wanted.
    bool MergeItems(const std::function<bool(const std::string& tag)>& isWanted = {});
    bool MergeEggs();
    /// Sends a creature for a box.
    bool OrderWork();
    /// Buys a good of the creatures tab, if the player can pay for it.
    bool BuyFromShop(const std::string& tag);
    /// Starts the next level, after waiting for a life if need be. `GetToTheCastle` plays it.
    bool StartLevel();

    /// Where things stand, for an error.
    std::string Situation() const;

    LevelBot::Style levelStyle = LevelBot::Style::goalSeeking;
    int levelsPlayed = 0;

private:
    BoardCastle& board() const;
    bool TapIfShown(std::string_view name);
    /// A world point at which a press takes hold of the thing and of no creature or neighbour.
    std::optional<Vec2> GripOn(const Object& thing) const;
    bool Touch(const Object& thing, TileCastle tile, int taps);
    bool Activate(ClickableInCastle* building);
    bool Move(MoveableInCastle& item, TileCastle goal);

    Harness& game;
};

}  // namespace brisk

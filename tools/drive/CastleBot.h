#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "castle/rules/TileCastle.h"
#include "drive/Harness.h"
#include "drive/LevelBot.h"

namespace brisk {

class BoardCastle;
class ClickableInCastle;
class MoveableInCastle;

/// Into the level with that index as a player goes: the castle freed of what covers it, the pre-level panel (for the
/// campaign's level through the Play button) and its Play, which spends a life. Throws `DriveError`, touching nothing,
/// when no life is left, and when the panel does not open or the level does not start. `EnterLevel` is the way
/// straight in.
void EnterLevelAsAPlayer(Harness& game, int index);

/// The things that a player does in the castle, by touches alone. Each does one small thing if it can, and says
/// whether it did, so that a bot is a list of them in its own order of preference.
class CastleBot {
public:
    using TagFilter = std::function<bool(const std::string& tag)>;

    explicit CastleBot(Harness& game) : game(game) {}

    // Getting on (CastleBot.cpp)

    /// Whatever keeps the castle from the player: the first scene, a level, the curtain, a dialog, a cut-scene.
    bool GetToTheCastle();
    /// Takes a reward, or closes a popup or a panel.
    bool CloseSomething();
    bool ActivateCrystal();
    bool OpenDoor();
    /// Sends a creature for a box.
    bool OrderWork();
    /// Sends a creature to a ruin or a curse.
    bool OrderRepair();
    /// Starts the next level, after waiting for a life if need be. `GetToTheCastle` plays it.
    bool StartLevel();
    /// Where things stand, for an error.
    std::string Situation() const;

    // Handling items (CastleBotItems.cpp)

    /// A cage, a basket or a free chest.
    bool OpenSomething();
    /// One merge of items whose tag is wanted: of five where there are five.
    bool MergeItems(const TagFilter& isWanted = {});
    bool MergeFive();
    bool MergeEggs();
    /// Sells the cheapest item whose tag is wanted, or takes it as the power-up that it is.
    bool Sell(const TagFilter& isWanted);
    bool TakeFromReserve();

    // The menus (CastleBotMenus.cpp)

    /// If the player can pay for it.
    bool BuyFromShop(const std::string& tag);
    int PriceOf(const std::string& tag) const;
    bool CollectQuests();
    /// Where at least so many are alike.
    bool MergeCreatures(int fewest);
    /// `GetToTheCastle` plays it.
    bool StartCoinLevel();

    LevelBot::Style levelStyle = LevelBot::Style::goalSeeking;
    int levelsPlayed = 0;

private:
    /// Long enough for a panel to settle, and for two taps not to count as a double one.
    static constexpr double kPause = 0.5;

    BoardCastle& board() const;
    bool TapIfShown(std::string_view name);
    bool Activate(ClickableInCastle* building);

    /// A world point at which a press takes hold of the thing and of no creature or neighbour.
    std::optional<Vec2> GripOn(const Object& thing) const;
    bool Touch(const Object& thing, TileCastle tile, int taps);
    bool Select(const MoveableInCastle& item);
    bool Move(MoveableInCastle& item, TileCastle goal);
    bool SendNear(MoveableInCastle& item, TileCastle goal);
    bool MergeAtLeast(int fewest, const TagFilter& isWanted);
    bool Merge(const std::string& tag, int count);
    void TurnAlike(const std::string& tag);
    /// Those in the open rooms, the cursed among them.
    std::vector<MoveableInCastle*> ItemsOf(const std::string& tag) const;

    /// Scrolls to it, if it is in the list that is open.
    bool TapInList(const std::string& name);

    Harness& game;
};

}  // namespace brisk

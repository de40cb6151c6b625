#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brisk {

/// What a level's layout can put in a cell.
enum class TileType {
    normal,
    paper,
    chain01,
    chain02,
    box01,
    box02,
    box03,
    box99,
    fog,
    blank,
    boxRed,
    boxGreen,
    boxBlue,
    boxYellow,
    boxViolet,
    paperRed,
    paperGreen,
    paperBlue,
    paperYellow,
    paperViolet,
    bell,
    wax,
    ripStone,
    candle,
    amber,
    ingredient01,
    empty,
    crystalRed,
    crystalGreen,
    crystalBlue,
    crystalYellow,
    crystalViolet,
    powerUpColumn,
    powerUpRow,
    powerUpArea,
    powerUpColor,
    grassGreen,
    grassViolet,
    amber2,
    crow,
    ice,
    mushroom01,
    mushroom02,
    mushroom03,
    ivyTile,
    powerUpCross,
};

enum class GameType { Moves, Time, CoinsTime };

/// A cell of a level: column 0 is at the left, row 0 at the bottom.
struct CoordinatesTypeClass {
    int column = 0;
    int row = 0;
};

struct TileTypeClass {
    int column = 0;
    int row = 0;
    TileType tileType = TileType::normal;
};

struct EndgameRequirements {
    GameType gameType = GameType::Moves;
    int counterValue = 0;  ///< moves or seconds
};

struct BlankGoal {
    int numberNeeded = 0;
    int numberCollected = 0;  ///< counted in the running level's own copy
    std::string goalSprite;   ///< picture name
    std::string matchValue;   ///< the tag that counts
};

/// One match-three level as its designer made it.
struct Level {
    int width = 0;
    int height = 0;
    int xCamOffset = 0;
    int yCamOffset = 0;
    std::vector<TileTypeClass> boardLayout;
    std::vector<std::string> crystals;  ///< tags of the colours in play
    std::vector<int> scoreGoals;
    EndgameRequirements endGameRequirements;
    std::vector<BlankGoal> levelGoals;
};

/// The guided first move of a level.
struct TutorialLevel {
    int tutorialItemX = 0;
    int tutorialItemY = 0;
    std::string tutorialItemDirection;  ///< "left", "right", "up", "down", "tap", or "spell01" to "spell05"
    std::vector<CoordinatesTypeClass> tutorialHint;
    std::string tutorialHintText;                         ///< term
    std::vector<CoordinatesTypeClass> tutorialHighlight;  ///< the cells left lit
    std::string tutorialHintSprite;                       ///< picture name
};

/// What one level file holds.
struct LevelEntry {
    Level level;
    std::optional<TutorialLevel> tutorial;
};

/// Every level by its index: 0 to 9 are the coin levels, 101 and up the campaign. Each is read when first asked for.
struct World {
    using Reader = std::function<std::optional<LevelEntry>(int index)>;

    World() = default;
    World(int count, Reader reader) : count(count), reader(std::move(reader)) {}

    /// The length of the list, absent entries included.
    int Count() const { return count; }
    /// Null outside the list and for a level that is absent or broken.
    const LevelEntry* Find(int index) const;

private:
    int count = 0;
    Reader reader;
    mutable std::map<int, std::optional<LevelEntry>> entries;
};

}  // namespace brisk

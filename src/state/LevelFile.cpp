/*
 * Turns the text of a level file into a `LevelEntry`. The parser first splits the text into lines
 * of words, then takes one statement after another by its keyword; a statement that opens a layer
 * also consumes the grid of letters below it. The board layer fixes the size, and the other layers
 * and the guide are checked against it, so it has to come before them. Errors travel as a
 * `Mistake` up to `ParseLevelFile`, which turns them into a message. `LoadWorld` wraps this in a
 * reader that works on demand.
 */
#include "state/LevelFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <span>

#include "platform/services/Assets.h"
#include "platform/services/Log.h"

namespace brisk {
namespace {

// Valid indexes are 0 to 300.
constexpr int levelListLength = 301;
constexpr int smallestSide = 3;
constexpr int largestSide = 12;
// Counted without repeats.
constexpr std::size_t fewestColours = 3;
constexpr std::size_t mostGoals = 4;
// The camera offset of a level that has no "camera" line.
constexpr int usualCameraX = 26;
constexpr int usualCameraY = 40;

struct Letter {
    char letter;
    TileType type;
};

using enum TileType;
// The dot is missing here because `ReadGrid` skips it: such a cell adds nothing to the layout.
constexpr Letter boardLetters[]{
    {'_', blank},         {'0', empty},         {'r', crystalRed}, {'g', crystalGreen},  {'b', crystalBlue},
    {'y', crystalYellow}, {'v', crystalViolet}, {'-', powerUpRow}, {'|', powerUpColumn}, {'+', powerUpCross},
    {'*', powerUpArea},   {'@', powerUpColor},  {'1', box01},      {'2', box02},         {'3', box03},
    {'X', box99},         {'R', boxRed},        {'G', boxGreen},   {'B', boxBlue},       {'Y', boxYellow},
    {'V', boxViolet},     {'m', mushroom01},    {'n', mushroom02}, {'M', mushroom03},    {'L', bell},
    {'W', crow},          {'T', ripStone},      {'C', candle},     {'A', amber},         {'Z', amber2},
    {'P', ingredient01},
};
// A letter has its meaning only within its layer: 'W' is a crow on the board but violet grass on
// the floor.
constexpr Letter floorLetters[]{
    {'p', paper},       {'r', paperRed},    {'g', paperGreen}, {'b', paperBlue},
    {'y', paperYellow}, {'v', paperViolet}, {'w', grassGreen}, {'W', grassViolet},
};
constexpr Letter coatLetters[]{{'w', wax}, {'i', ice}};
constexpr Letter chainLetters[]{{'1', chain01}, {'2', chain02}};
constexpr Letter coverLetters[]{{'f', fog}, {'i', ivyTile}};

// `needsPiece` limits a layer to cells whose board letter is in `pieceLetters`.
struct LayerKind {
    std::string_view name;
    std::span<const Letter> letters;
    bool needsPiece;
};
constexpr LayerKind layerKinds[]{
    {"board", boardLetters, false}, {"floor", floorLetters, false}, {"coat", coatLetters, true},
    {"chains", chainLetters, true}, {"cover", coverLetters, true},
};
constexpr std::string_view litLayer = "lit";
// The dot counts as a piece. A new board letter that coats, chains or covers may lie on, or that a
// guided move may touch, has to be added here too.
constexpr std::string_view pieceLetters = ".rgbyv-|+*@";

/// Something that a goal can ask for. The first few are also what a level's pieces can be.
struct Countable {
    std::string_view name;
    std::string_view tag;
    std::string_view picture;
};
// The "colours" line accepts only this many rows from the top of the table. A row inserted among
// them pushes the last one out unless the number grows with it.
constexpr std::size_t pieceCountables = 6;
constexpr Countable countables[]{
    {"red", "CrystalRed", "crystal_red"},
    {"green", "CrystalGreen", "crystal_green"},
    {"blue", "CrystalBrightBlue", "crystal_blue"},
    {"yellow", "CrystalYellow", "crystal_yellow"},
    {"violet", "CrystalSalmon", "crystal_violet"},
    {"coin", "CoinBoard", "coin"},
    {"row", "Match4PowerUpRow", "powerup_row"},
    {"column", "Match4PowerUpColumn", "powerup_column"},
    {"cross", "PowerUpCross", "powerup_cross"},
    {"area", "Match5PowerUpArea", "powerup_area"},
    {"paper", "PaperTile", "paper"},
    {"red-paper", "PaperRedTile", "paper_red"},
    {"green-paper", "PaperGreenTile", "paper_green"},
    {"blue-paper", "PaperBlueTile", "paper_blue"},
    {"yellow-paper", "PaperYellowTile", "paper_yellow"},
    {"violet-paper", "PaperVioletTile", "paper_violet"},
    {"green-grass", "GrassGreenTile", "grass_green"},
    {"violet-grass", "GrassVioletTile", "grass_violet"},
    {"box", "Box01", "box_1"},
    {"red-box", "BoxRed", "box_red"},
    {"green-box", "BoxGreen", "box_green"},
    {"blue-box", "BoxBlue", "box_blue"},
    {"yellow-box", "BoxYellow", "box_yellow"},
    {"violet-box", "BoxViolet", "box_violet"},
    {"mushroom", "Mushroom01_Tile", "mushroom_3"},
    {"bell", "BellTile", "bell"},
    {"crow", "CrowTile", "crow"},
    {"stone", "RIP", "rip_stone"},
    {"candle", "Candle", "candle_lit"},
    {"amber", "Amber", "amber"},
    {"amber2", "Amber2Tile", "amber_2"},
    {"potion", "Ingredient01", "potion"},
    {"chain", "Chain", "chain_1"},
    {"fog", "FogTile", "fog"},
    {"ivy", "IvyTile", "ivy"},
    {"wax", "Wax", "wax"},
    {"ice", "IceTile", "ice"},
};

struct LimitKind {
    std::string_view name;
    GameType type;
};
constexpr LimitKind limitKinds[]{{"moves", GameType::Moves}, {"time", GameType::Time}, {"coins", GameType::CoinsTime}};

// `step` leads to the other cell of a swap. A tap and the spells keep a step of zero, so only
// their own cell matters.
struct Gesture {
    std::string_view name;
    CoordinatesTypeClass step = {};
};
constexpr Gesture gestures[]{{"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}, {"tap"},
                             {"spell01"},       {"spell02"},       {"spell03"},    {"spell04"},       {"spell05"}};

using Words = std::vector<std::string_view>;

// The words are views into `text`, which must outlive them. With `keepsEmpty`, "a\n\nb" gives "a",
// "" and "b", so line numbers stay true; without it, a run of separators acts as one.
Words Split(std::string_view text, std::string_view separators, bool keepsEmpty) {
    Words words;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (keepsEmpty || end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

/// Thrown inside the parser only.
struct Mistake {
    std::string message;
};

// Serves for a single text and keeps views into it, so the text must live until `Parse` is done.
// `lineNumber` is both the reading position and the line that `Fail` names.
class LevelParser {
public:
    explicit LevelParser(std::string_view text) {
        // Text from '#' on is a comment. A line that holds nothing else ends up empty, and so it
        // also ends a grid.
        for (std::string_view line : Split(text, "\n", true))
            lines.push_back(Split(line.substr(0, line.find('#')), " \t\r", false));
        level.xCamOffset = usualCameraX;
        level.yCamOffset = usualCameraY;
    }

    LevelEntry Parse() {
        // The step forward comes before the statement is parsed. It makes the number count from 1
        // for messages and leaves it at the index of the line below, where `ReadGrid` begins.
        while (lineNumber < lines.size())
            if (const Words& words = lines[lineNumber++]; !words.empty()) ParseStatement(words);
        CheckWhole();
        return {level, guide};
    }

private:
    template <class... Arguments>
    [[noreturn]] void Fail(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        throw Mistake{
            fmt::format("line {}: {}", lineNumber, fmt::format(format, std::forward<Arguments>(arguments)...))};
    }

    // Compares only the number of words, so `form` must have no spaces within a part: "limit
    // moves|time|coins NUMBER" stands for three words.
    void Expect(const Words& words, std::string_view form) const {
        if (words.size() != Split(form, " ", false).size()) Fail("expected \"{}\"", form);
    }

    int Number(std::string_view word, int least, int most) const {
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // `from_chars` stops at the first character that doesn't fit, so "12x" yields 12 and is
        // caught by the end pointer. A number too large for an int is caught by the error code.
        if (error != std::errc{} || end != word.data() + word.size() || value < least || value > most)
            Fail("\"{}\" is not a number from {} to {}", word, least, most);
        return value;
    }

    template <class Row>
    const Row& Named(std::span<const Row> table, std::string_view name, std::string_view what) const {
        const auto found = std::ranges::find(table, name, &Row::name);
        if (found == table.end()) Fail("\"{}\" is no {}", name, what);
        return *found;
    }

    void ParseStatement(const Words& words) {
        const std::string_view keyword = words[0];
        if (keyword == "limit") {
            Expect(words, "limit moves|time|coins NUMBER");
            // The least value is 1, which lets `CheckWhole` take a counter of 0 as a missing line.
            // A later "limit" line replaces an earlier one.
            level.endGameRequirements = {Named<LimitKind>(limitKinds, words[1], "kind of limit").type,
                                         Number(words[2], 1, 999)};
        } else if (keyword == "colours") {
            // Several "colours" lines add up, and a colour named twice stays twice in the list.
            for (std::string_view name : std::span(words).subspan(1))
                level.crystals.emplace_back(Named<Countable>({countables, pieceCountables}, name, "colour").tag);
        } else if (keyword == "goal") {
            Expect(words, "goal THING NUMBER");
            const Countable& thing = Named<Countable>(countables, words[1], "thing that a goal can count");
            level.levelGoals.push_back({.numberNeeded = Number(words[2], 0, 999),
                                        .goalSprite = fmt::format("board/{}", thing.picture),
                                        .matchValue = std::string(thing.tag)});
        } else if (keyword == "camera") {
            Expect(words, "camera X Y");
            level.xCamOffset = Number(words[1], -99, 99);
            level.yCamOffset = Number(words[2], -99, 99);
        } else if (keyword == "guide") {
            ParseGuide(words);
        } else if (keyword == "say") {
            Expect(words, "say TERM");
            Guide().tutorialHintText = words[1];
        } else if (keyword == "show") {
            Expect(words, "show PICTURE");
            Guide().tutorialHintSprite = words[1];
        } else if (keyword == litLayer) {
            ParseLitCells(words);
        } else {
            ParseLayer(words, Named<LayerKind>(layerKinds, keyword, "keyword"));
        }
    }

    TutorialLevel& Guide() {
        if (!guide) Fail("this belongs after a \"guide\" line");
        return *guide;
    }

    bool HasPiece(int column, int row) const {
        // The range is tested first, because `BoardLetter` indexes without a check and a guided
        // swap can point past the edge.
        return column >= 0 && column < level.width && row >= 0 && row < level.height &&
               pieceLetters.find(BoardLetter(column, row)) != std::string_view::npos;
    }

    char BoardLetter(int column, int row) const {
        // The file lists rows from the top, but row 0 is at the bottom. On a board 9 high, row 0
        // is `boardRows[8]`.
        return boardRows[static_cast<std::size_t>(level.height - 1 - row)][static_cast<std::size_t>(column)];
    }

    void ParseGuide(const Words& words) {
        Expect(words, "guide COLUMN ROW GESTURE");
        if (boardRows.empty()) Fail("the \"board\" layer must come first");
        // Starts from an empty guide, so a second "guide" line drops the texts, pictures and lit
        // cells gathered for the first.
        TutorialLevel& move = guide.emplace();
        move.tutorialItemX = Number(words[1], 0, level.width - 1);
        move.tutorialItemY = Number(words[2], 0, level.height - 1);
        const Gesture& gesture = Named<Gesture>(gestures, words[3], "gesture");
        move.tutorialItemDirection = gesture.name;
        // "right" from column 3, row 2 needs pieces in columns 3 and 4 of that row. A tap tests
        // its own cell twice.
        if (!HasPiece(move.tutorialItemX, move.tutorialItemY) ||
            !HasPiece(move.tutorialItemX + gesture.step.column, move.tutorialItemY + gesture.step.row))
            Fail("the guided move needs a piece in each cell that it touches");
    }

    /// Reads the rows up to the next blank line, and hands over each letter but the dots with its column and row.
    template <class Visitor>
    void ReadGrid(const Words& words, Visitor visit) {
        // The keyword itself is the form, so nothing else may stand on its line.
        Expect(words, words[0]);
        const std::size_t firstLine = lineNumber;
        std::vector<std::string> rows;
        // The words of a row are joined, so "r g b" and "rgb" are the same three cells.
        for (std::size_t i = firstLine; i < lines.size() && !lines[i].empty(); ++i)
            rows.push_back(fmt::format("{}", fmt::join(lines[i], "")));

        // Must come before the checks and visits below, which compare with the board and look up
        // its letters.
        if (words[0] == "board") TakeBoard(rows);
        if (boardRows.empty()) Fail("the \"board\" layer must come first");
        if (rows.size() != boardRows.size()) Fail("{} rows, but the board has {}", rows.size(), boardRows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            lineNumber = firstLine + i + 1;
            if (std::ssize(rows[i]) != level.width)
                Fail("{} cells, but the board is {} wide", rows[i].size(), level.width);
            for (int column = 0; const char letter : rows[i]) {
                if (letter != '.') visit(letter, column, level.height - 1 - static_cast<int>(i));
                ++column;
            }
        }
    }

    void TakeBoard(const std::vector<std::string>& rows) {
        if (!boardRows.empty()) Fail("a second \"board\" layer");
        level.height = static_cast<int>(rows.size());
        // Takes the width from the first row; `ReadGrid` then holds the other rows to it. No rows
        // at all give 0 by 0, which the size check refuses.
        level.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
        if (std::min(level.width, level.height) < smallestSide || std::max(level.width, level.height) > largestSide)
            Fail("the board is {} by {}, but a side has {} to {} cells", level.width, level.height, smallestSide,
                 largestSide);
        boardRows = rows;
    }

    void ParseLayer(const Words& words, const LayerKind& layer) {
        ReadGrid(words, [&](char letter, int column, int row) {
            const bool isOutside = BoardLetter(column, row) == '_';
            // Other layers may repeat the board's '_' to keep its outline in view. It adds no
            // second entry.
            if (letter == '_' && isOutside && layer.name != "board") return;
            const auto found = std::ranges::find(layer.letters, letter, &Letter::letter);
            if (found == layer.letters.end()) Fail("'{}' is no letter of the \"{}\" layer", letter, layer.name);
            // Nothing but the blank itself may lie outside the board. Where a piece is needed, wax
            // on a box '1' fails, while wax on 'r' or on a dot passes.
            if ((isOutside && found->type != blank) || (layer.needsPiece && !HasPiece(column, row)))
                Fail("'{}' in column {} cannot lie on the board's '{}'", letter, column, BoardLetter(column, row));
            // Entries follow the order of the layers in the file, so one cell can have several,
            // such as a crystal and the paper under it.
            level.boardLayout.push_back({column, row, found->type});
        });
    }

    void ParseLitCells(const Words& words) {
        // Asks for the guide before the grid is read, so a "lit" layer without a "guide" line
        // above it fails at its keyword.
        TutorialLevel& move = Guide();
        ReadGrid(words, [&](char letter, int column, int row) {
            if (letter == '_') return;
            if (letter != 'o' && letter != '*') Fail("'{}' is no letter of the \"{}\" layer", letter, litLayer);
            move.tutorialHighlight.push_back({column, row});
            // A '*' cell goes into both lists, so each hint cell is also lit.
            if (letter == '*') move.tutorialHint.push_back({column, row});
        });
    }

    // Tests what can be known only at the end of the text, and therefore throws without a line
    // number. The colours are sorted in a copy, since `unique` removes only neighbours and the
    // level should keep the order of its file.
    void CheckWhole() const {
        std::vector<std::string> colours = level.crystals;
        std::ranges::sort(colours);
        colours.erase(std::unique(colours.begin(), colours.end()), colours.end());

        if (boardRows.empty()) throw Mistake{"no \"board\" layer"};
        if (level.endGameRequirements.counterValue == 0) throw Mistake{"no \"limit\" line"};
        if (colours.size() < fewestColours) throw Mistake{fmt::format("fewer than {} colours", fewestColours)};
        if (level.levelGoals.empty() || level.levelGoals.size() > mostGoals)
            throw Mistake{fmt::format("{} goals, but a level has 1 to {}", level.levelGoals.size(), mostGoals)};
    }

    std::vector<Words> lines;
    std::size_t lineNumber = 0;  ///< of the line being read, counted from 1
    std::vector<std::string> boardRows;
    Level level;
    std::optional<TutorialLevel> guide;
};

}  // namespace

// Gives either an entry or a message. The entry holds strings of its own, so it may outlive
// `text`.
ParsedLevel ParseLevelFile(std::string_view text) {
    try {
        return {LevelParser(text).Parse(), {}};
    } catch (const Mistake& mistake) {
        return {std::nullopt, mistake.message};
    }
}

// Pads to three digits: 7 gives "levels/007.txt" and 101 gives "levels/101.txt".
std::string LevelFilePath(int index) { return fmt::format("levels/{:03}.txt", index); }

World LoadWorld(Assets& assets, Log& log) {
    // The reader keeps references to both services and runs long after this function has returned,
    // so they must outlive the `World`.
    return World(levelListLength, [&assets, &log](int index) -> std::optional<LevelEntry> {
        const std::string path = LevelFilePath(index);
        const std::optional<std::string> text = assets.Read(path);
        // An absent file is no error and stays silent; only one that cannot be parsed is logged.
        if (!text) return {};
        ParsedLevel parsed = ParseLevelFile(*text);
        if (!parsed.entry) log.Error(fmt::format("{}: {}", path, parsed.error));
        return std::move(parsed.entry);
    });
}

}  // namespace brisk

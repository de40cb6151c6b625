/*
 * Carries out one line of text as a command to the running game and answers with one JSON object.
 * RunCommand splits the line with Words, looks its first word up in kCommands and brings the tiles
 * it names into view; the command then reads its own arguments from the same Words and adds to the
 * answer. Errors travel as exceptions up to RunCommand, which turns them into an answer, so
 * commands throw and need not report. "play" goes through a second table, kBots, in the same way.
 */
#include "drive/Commands.h"

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "castle/BoardCastle.h"
#include "castle/ClickableInCastle.h"
#include "castle/MoveableInCastle.h"
#include "castle/creatures/CreatureInCastle.h"
#include "castle/rules/Buildings.h"
#include "drive/BoardReport.h"
#include "drive/CampaignBot.h"
#include "drive/CastleTouches.h"
#include "drive/Harness.h"
#include "drive/LevelBot.h"
#include "drive/Monkey.h"
#include "drive/TutorialBot.h"
#include "level/Board.h"
#include "state/SaveData.h"
#include "state/save/SaveJson.h"

namespace brisk {
namespace {

using Answer = nlohmann::ordered_json;

/// The words of a command after its name.
class Words {
public:
    explicit Words(const std::string& line) : in(line) {}

    // Never returns an empty word: at the end of the line it throws, and the text passed in
    // becomes part of the message.
    std::string Word(const std::string& what) {
        std::string word;
        if (!(in >> word)) throw DriveError("expected " + what);
        return word;
    }
    double Number(const std::string& what) { return ToNumber(Word(what), what); }
    // The fraction is cut off, so 2.9 is read as 2. The limit in ToNumber keeps the value within a
    // 32-bit int.
    int Whole(const std::string& what) { return static_cast<int>(Number(what)); }
    double Seconds() {
        const double seconds = Number("a number of seconds");
        if (seconds < 0) throw DriveError("time does not run backwards");
        return seconds;
    }
    // Takes everything up to the end of the line, spaces included, so it can only be the last
    // argument of a command.
    std::string Rest(const std::string& what) {
        std::string rest;
        if (!std::getline(in >> std::ws, rest)) throw DriveError("expected " + what);
        return rest;
    }
    // Looks at the next word without using it up; an empty one means that the line is at its end.
    // The flags are cleared before going back, because a read that failed on trailing spaces would
    // keep seekg from moving.
    std::string Peek() {
        const auto at = in.tellg();
        std::string word;
        in >> word;
        in.clear();
        in.seekg(at);
        return word;
    }

private:
    static double ToNumber(const std::string& word, const std::string& what) {
        char* end = nullptr;
        const double number = std::strtod(word.c_str(), &end);
        // Anything left over after the number is refused, as in "12px". The comparison is written
        // as a negation so that it also refuses "nan", for which every comparison is false; "inf"
        // fails the limit.
        if (*end != 0 || !(std::abs(number) < 2e9)) throw DriveError("expected " + what + ", not \"" + word + "\"");
        return number;
    }

    std::istringstream in;
};

// Tells a button's name from a coordinate by its first letter; "tile" and "cell" are kept for the
// other kinds of point. The cast is needed because isalpha is undefined for negative characters.
bool IsButtonName(const std::string& word) {
    return !word.empty() && std::isalpha(static_cast<unsigned char>(word[0])) && word != "tile" && word != "cell";
}

// The braces fix the order of reading, column before row. As the arguments of an ordinary function
// call the two reads could happen in either order.
TileCastle ReadTile(Words& words) { return {words.Whole("a column"), words.Whole("a row")}; }

/// The tiles that a line names, so that they can all be brought into view before the finger comes down.
std::vector<TileCastle> TilesIn(const std::string& line) {
    std::vector<TileCastle> tiles;
    // Reads the line with Words of its own, so the command's place in the line does not move.
    // "drag tile 3 4 tile 5 6" gives the tiles (3, 4) and (5, 6).
    for (Words words(line); !words.Peek().empty();) {
        if (words.Word("a word") == "tile") tiles.push_back(ReadTile(words));
    }
    return tiles;
}

Answer ItemsOf(const BoardCastle& board) {
    Answer items = Answer::array();
    for (const MoveableInCastle* item : board.AllItems()) {
        items.push_back({{"tag", item->Tag()}, {"column", item->tile.column}, {"row", item->tile.row}});
    }
    return items;
}

Answer BuildingsOf(const BoardCastle& board) {
    Answer buildings = Answer::array();
    // The kinds are counted from 0 up to goldGenerator, so one numbered after it would not be
    // reported.
    for (int kind = 0; kind <= static_cast<int>(ClickableObjectType::goldGenerator); ++kind) {
        for (const ClickableInCastle* building : board.BuildingsOfKind(static_cast<ClickableObjectType>(kind))) {
            buildings.push_back({{"kind", NameOf(building->clickableObjectType)},
                                 {"room", building->roomID},
                                 {"column", building->tile.column},
                                 {"row", building->tile.row}});
        }
    }
    return buildings;
}

Answer CreaturesOf(const BoardCastle& board) {
    // Indexed by the number of the creature's state, so the names must stay in the order of that
    // enumeration, and a new state needs its name here.
    constexpr const char* states[] = {"idle", "sleeping", "waiting", "moving", "working", "carrying", "paused"};
    Answer creatures = Answer::array();
    for (const auto& creature : board.creatures) {
        Answer entry{{"tag", creature->creatureTag}, {"isSleeping", creature->isSleeping}};
        // A creature without a body in the castle is still listed, but with its tag and sleep
        // alone.
        if (const CreatureInCastle* body = creature->creatureInCastle) {
            entry["column"] = body->tile.column;
            entry["row"] = body->tile.row;
            entry["state"] = states[static_cast<int>(body->creatureState)];
            entry["actionPoints"] = body->actionPoints;
        }
        creatures.push_back(std::move(entry));
    }
    return creatures;
}

// Reads one point in any of four forms and returns it in the engine's screen units. The next word
// decides the form, and nothing is used up until that is settled.
Vec2 ReadPoint(Harness& game, Words& words) {
    if (words.Peek() == "tile") {
        words.Word("tile");
        return TilePoint(game, ReadTile(words));
    }
    if (IsButtonName(words.Peek())) {
        const std::string name = words.Word("a button");
        // The name is a single word here, and the button must be touchable now, or the command
        // fails.
        const Object* button = game.FindTouchable(name);
        if (!button) throw DriveError("\"" + name + "\" is not shown");
        return button->Position();
    }
    if (words.Peek() == "cell") {
        words.Word("cell");
        const int column = words.Whole("the cell's column");
        return CellPoint(game, {column, words.Whole("the cell's row")});
    }
    const double x = words.Number("a point: X Y, tile C R, cell C R or a button's name");
    const double y = words.Number("the point's Y");
    const Vec2 pixels = game.engine().PixelSize();
    // Callers count pixels from the top, the engine counts upwards from the bottom. In a window
    // 500 pixels high, Y = 100 becomes (500 - 100) / 500, or 0.8 of the screen's height.
    return Vec2(x, pixels.y - y) / pixels * game.engine().ScreenSize();
}

void Tap(Harness& game, Words& words, Answer&) {
    if (IsButtonName(words.Peek())) {
        // Takes the rest of the line, so a name with spaces works here, though not where ReadPoint
        // reads it.
        game.Tap(words.Rest("a button"));
    } else {
        game.Tap(ReadPoint(game, words));
    }
}

void Drag(Harness& game, Words& words, Answer&) {
    // The start is read in a statement of its own, because the order in which two arguments are
    // evaluated is not fixed and the points could change places.
    const Vec2 from = ReadPoint(game, words);
    game.Drag(from, ReadPoint(game, words));
}

void State(Harness& game, Words& words, Answer& answer) {
    answer["scene"] = game.engine().SceneName();
    answer["save"] = Answer::parse(SaveToJson(game.save()));
    answer["texts"] = game.Texts();
    answer["buttons"] = game.Buttons();
    answer["errors"] = game.Errors();
    // The board and the castle are reported only where the engine finds them, so their members may
    // be absent from the answer.
    if (const auto* board = game.engine().Find<Board>()) answer["board"] = Answer::parse(BoardToJson(*board));
    if (const auto* castle = game.engine().FindAny<BoardCastle>()) {
        answer["items"] = ItemsOf(*castle);
        answer["buildings"] = BuildingsOf(*castle);
        answer["creatures"] = CreaturesOf(*castle);
    }

    // "state buttons save/coins" answers with no more than that.
    if (words.Peek().empty()) return;
    // The full state is set aside and the answer starts again with "ok" alone, to be filled with
    // the members asked for.
    const Answer whole = std::exchange(answer, {{"ok", true}});
    while (!words.Peek().empty()) {
        const std::string path = words.Word("a member");
        // With a slash in front, "save/coins" becomes a JSON pointer into the full state. In the
        // answer the whole path is one flat key, not a nested object.
        const Answer::json_pointer pointer("/" + path);
        if (!whole.contains(pointer)) throw DriveError("the state has no " + path);
        answer[path] = whole[pointer];
    }
}

void Set(Harness& game, Words& words, Answer&) {
    const std::string field = words.Word("a field of the save");
    // The value is the rest of the line, so JSON with spaces in it needs no quoting.
    SetSaveField(game.save(), field, words.Rest("its value in JSON"));
}

using Command = void (*)(Harness&, Words&, Answer&);

void PlayLevel(Harness& game, Words& words, Answer& answer) {
    // Only the word "random" changes the style; with any other word, or none, the bot seeks the
    // goal.
    const auto style = words.Peek() == "random" ? LevelBot::Style::random : LevelBot::Style::goalSeeking;
    const LevelResult result = LevelBot(game, style).PlayLevel();
    game.EnterCastle();
    answer["won"] = result.won;
    answer["moves"] = result.movesMade;
    answer["left"] = result.counterLeft;
}

/// "play tutorial 6" stops as soon as that step is reached, and "play tutorial once" after one gesture.
void PlayTutorial(Harness& game, Words& words, Answer& answer) {
    TutorialBot bot(game);
    if (words.Peek() == "once") {
        bot.Act();
    } else {
        // Any word other than "once" is read as the number of a step, and one that is not a number
        // ends the command with an error.
        words.Peek().empty() ? bot.PlayToTheEnd() : bot.PlayUntilStep(words.Whole("a tutorial step"));
    }
    answer["step"] = game.save().tutorialStep;
    answer["levels"] = bot.castle.levelsPlayed;
}

/// "play castle casual" has a lazier player's habits, and "play castle 12" stops as soon as that room is open.
void PlayCastle(Harness& game, Words& words, Answer& answer) {
    const bool isCasual = words.Peek() == "casual";
    // The word is used up so that a room can still follow it, as in "play castle casual 12".
    if (isCasual) words.Word("casual");
    CampaignBot bot(game, isCasual ? Habits::Casual() : Habits{});
    words.Peek().empty() ? bot.PlayToTheEnd() : bot.PlayUntilOpen(words.Whole("a room"));

    answer["rooms"] = Answer::array();
    for (const RoomOpening& room : bot.Diary()) {
        answer["rooms"].push_back({{"room", room.roomID},
                                   {"doorLevel", room.door.level},
                                   {"doorDay", room.door.day},
                                   {"level", room.crystal.level},
                                   {"day", room.crystal.day},
                                   {"manaLeft", room.manaLeft},
                                   {"creatures", room.creatures},
                                   {"freeFloor", room.freeFloor}});
    }
    answer["errors"] = game.Errors();
}

void Strip(Harness& game, Words& words, Answer&) {
    const std::string file = words.Word("a file name");
    const int frames = words.Whole("a number of frames");
    const double seconds = words.Seconds();
    // Stays as constructed when the line ends after the seconds. Otherwise a place comes first,
    // then a width and a height.
    Rect area;
    if (const std::string next = words.Peek(); !next.empty()) {
        // Centred on a thing that the game names, whose place in pixels the caller need not know.
        const bool isCentred = IsButtonName(next) || next == "cell" || next == "tile";
        Vec2 corner;
        if (isCentred) {
            const Vec2 screen = game.engine().ScreenSize(), point = ReadPoint(game, words);
            // The reverse of the conversion in ReadPoint: from screen units back to pixels counted
            // from the top.
            corner = Vec2(point.x, screen.y - point.y) / screen * game.engine().PixelSize();
        } else {
            corner = {words.Number("a left edge"), words.Number("a top edge")};
        }
        const Vec2 size{words.Number("a width"), words.Number("a height")};
        // The point was the centre, so half the size is taken off: a centre of (500, 300) and a
        // size of 200 by 100 give the corner (400, 250).
        if (isCentred) corner -= size / 2.0f;
        area = {corner, corner + size};
    }
    game.Strip(file, frames, seconds, area);
}

// Each bot reads what is left of the line after its name, so its options are its own affair.
const std::map<std::string, Command> kBots = {
    {"castle", PlayCastle},
    {"level", PlayLevel},
    {"tutorial", PlayTutorial},
};

void Play(Harness& game, Words& words, Answer& answer) {
    const std::string name = words.Word("what to play");
    const auto bot = kBots.find(name);
    if (bot == kBots.end()) throw DriveError("there is no bot for \"" + name + "\"");
    bot->second(game, words, answer);
}

// The values are plain function pointers, so a lambda here must not capture anything; all that a
// command needs comes through its three parameters.
const std::map<std::string, Command> kCommands = {
    {"wait", [](Harness& game, Words& words, Answer&) { game.Wait(words.Seconds()); }},
    {"away", [](Harness& game, Words& words, Answer&) { game.Away(words.Seconds()); }},
    {"tap", Tap},
    {"drag", Drag},
    {"press", [](Harness& game, Words& words, Answer&) { game.Press(ReadPoint(game, words)); }},
    {"move", [](Harness& game, Words& words, Answer&) { game.MoveTo(ReadPoint(game, words)); }},
    {"release", [](Harness& game, Words&, Answer&) { game.Release(); }},
    {"pinch",
     [](Harness& game, Words& words, Answer&) {
         game.Pinch(game.engine().ScreenSize() * 0.5f, static_cast<float>(words.Number("a distance")));
     }},
    {"look",
     [](Harness& game, Words& words, Answer&) { PanTo(game, game.Get<BoardCastle>().TilePosition(ReadTile(words))); }},
    {"type", [](Harness& game, Words& words, Answer&) { game.Type(words.Rest("a text")); }},
    {"castle", [](Harness& game, Words&, Answer&) { game.EnterCastle(); }},
    {"level", [](Harness& game, Words& words, Answer&) { EnterLevelAsAPlayer(game, words.Whole("a level's index")); }},
    {"play", Play},
    {"monkey", [](Harness& game, Words& words, Answer&) { Monkey(game, game.NewSeed()).Play(words.Seconds()); }},
    {"state", State},
    {"shot", [](Harness& game, Words& words, Answer&) { game.Shot(words.Rest("a file name")); }},
    {"strip", Strip},
    {"set", Set},
    {"quit", [](Harness& game, Words&, Answer&) { game.Quit(); }},
};

}  // namespace

std::string RunCommand(Harness& game, const std::string& line) {
    Answer answer{{"ok", true}};
    try {
        Words words(line);
        const std::string name = words.Word("a command");
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw DriveError("there is no command \"" + name + "\"");
        // All the tiles are brought into view at once and before any point is computed, since
        // moving the camera between two points would spoil the first. An unknown command has
        // already thrown by now and leaves the camera where it was.
        if (const auto tiles = TilesIn(line); !tiles.empty()) BringTilesIntoView(game, tiles);
        command->second(game, words, answer);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so nothing that the command had filled in before it failed is
        // passed on.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Indentation -1 keeps the answer on one line. Invalid UTF-8 in a text is replaced instead of
    // throwing, which matters because this call stands outside the try block.
    return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

}  // namespace brisk

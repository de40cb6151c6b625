/*
 * Parses level texts and checks the board they give, the message for each kind of mistake, and how
 * a world of levels copes with a broken one. `ParseLevelFile` returns either an entry or one
 * error, which names its line where it has one. `LoadWorld` turns that error into a log line under
 * the file's path.
 */
#include "state/LevelFile.h"

#include <gmock/gmock.h>

#include "support/Fixtures.h"

namespace brisk {
namespace {

const std::string heading = "limit time 90\ncolours red green blue\ngoal box 2\n";

TEST(LevelFile, RowsAreWrittenFromTheTopAndCountedFromTheBottom) {
    // Spaces between cells, a comment after the layer's name, Windows line ends and blank lines
    // must all make no difference.
    const ParsedLevel parsed = ParseLevelFile(heading +
                                              "board  # a comment\n_ . . .\r\n....\n...2\n\n"
                                              "guide 1 1 up\nsay a_term\nlit\n_*..\n.o..\n....");
    ASSERT_TRUE(parsed.entry) << parsed.error;
    const Level& level = parsed.entry->level;
    EXPECT_EQ(std::pair(level.width, level.height), std::pair(4, 3));
    ASSERT_EQ(level.boardLayout.size(), 2u);
    // The '2' is in the last row drawn, which is row 0. Plain dots leave no entry in the layout.
    EXPECT_EQ(std::tuple(level.boardLayout[1].column, level.boardLayout[1].row, level.boardLayout[1].tileType),
              std::tuple(3, 0, TileType::box02));
    EXPECT_EQ(parsed.entry->tutorial->tutorialHighlight.size(), 2u);
    // Row 2 is the top one of three: the other layers are counted from the bottom as well.
    EXPECT_EQ(parsed.entry->tutorial->tutorialHint.at(0).row, 2);
}

TEST(LevelFile, MistakesAreNamedWithTheirLine) {
    const std::string board = "board\n_..\n.1.\n...\n\n";
    const std::pair<std::string, const char*> files[]{
        {"", "no \"board\" layer"},
        {"limit moves lots", "line 1: \"lots\" is not a number from 1 to 999"},
        {"goal cake 3", "line 1: \"cake\" is no thing that a goal can count"},
        {"limit moves 9\ncolours red red blue\n" + board, "fewer than 3 colours"},
        {heading + "board\n...\n..\n...", "line 6: 2 cells, but the board is 3 wide"},
        {heading + "board\n...\n.?.\n...", "line 6: '?' is no letter of the \"board\" layer"},
        {heading + "floor\n...", "line 4: the \"board\" layer must come first"},
        {heading + board + "floor\n...", "line 9: 1 rows, but the board has 3"},
        {heading + board + "coat\n...\n.i.\n...", "line 11: 'i' in column 1 cannot lie on the board's '1'"},
        {heading + board + "guide 2 0 right", "line 9: the guided move needs a piece in each cell that it touches"},
    };
    // The whole message is compared, not a part of it.
    for (const auto& [text, error] : files) EXPECT_EQ(ParseLevelFile(text).error, error);
}

TEST(LevelFile, ABrokenOrMissingLevelIsAbsentAndABrokenOneIsLoggedOnceWithItsPlace) {
    fixtures::MemoryAssets assets;
    assets.files = {{"levels/101.txt", heading + "board\n...\n.?.\n..."},
                    {"levels/102.txt", heading + "board\n...\n...\n..."}};
    fixtures::RecordingLog log;

    const World world = LoadWorld(assets, log);
    // 101 is broken and asked for twice, 103 has no file, and -1 and the count lie just outside
    // the range.
    for (int index : {101, 101, 103, -1, world.Count()}) EXPECT_FALSE(world.Find(index)) << index;
    EXPECT_TRUE(world.Find(102));
    // Only the broken file is logged, and only once for its two lookups.
    EXPECT_THAT(log.errors, testing::ElementsAre("levels/101.txt: line 6: '?' is no letter of the \"board\" layer"));
}

}  // namespace
}  // namespace brisk

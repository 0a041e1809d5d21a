// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The hint search against what it must find: the hints pinned for seeded random boards of every
// level, the plain search in ReferenceHintSearch on further boards, and the crowded boards on
// which a search without pruning takes seconds.

#include "games/chain/HintSearch.h"

#include "ChainTestBoards.h"
#include "RandomChainBoards.h"
#include "ReferenceHintSearch.h"
#include "games/chain/ChainGame.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tallix::chain {
namespace {

// The folder the build passes in as TALLIX_CHAIN_TEST_DATA; the pinned hints file and the crowded
// board files are both read from it.
const std::string kDataFolder = TALLIX_CHAIN_TEST_DATA;

// "b1 b2 ... score S", as the pinned file writes a hint.
std::string HintText(const HintResult& hint)
{
    // Each block index is followed by one space, so a three-block hint reads like "4 15 27 score
    // 0" and an empty one as "score S". The pinned file must match this spacing exactly.
    std::string text;
    for (const int block : hint.blocks)
        text += std::to_string(block) + ' ';
    return text + "score " + std::to_string(hint.score);
}

class HintSearchReferenceTest : public ::testing::Test
{
protected:
    // Loads the random board into the fixture's one game and returns that game's own board, so the
    // reference shows the next board after any later load.
    const ChainBoard& Load(const tallix::test::RandomChainBoard& board, int level)
    {
        m_game.LoadBoard(board.digits, board.targets, level);
        return m_game.Board();
    }

    // Declared before m_game, which is built from it; members are initialised in declaration
    // order.
    RandomSource m_random{1};
    ChainGame m_game{m_random};
};

TEST_F(HintSearchReferenceTest, FindsThePinnedHintOnEveryRecordedBoard)
{
    // Each data line reads "level seed: hint". Blank lines and lines starting with '#' are
    // skipped.
    std::ifstream file(kDataFolder + "/recorded-hints.txt");
    ASSERT_TRUE(file) << "missing " << kDataFolder << "/recorded-hints.txt";
    std::string line;
    int boards = 0;
    std::vector<int> levels(kLevelCount, 0);
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        int level = 0;
        std::uint32_t seed = 0;
        char colon = 0;
        // The colon is read straight after the seed. If any extraction fails, words turns false
        // and the assert stops the test, printing the line.
        words >> level >> seed >> colon;
        ASSERT_TRUE(words && colon == ':' && level >= 0 && level < kLevelCount) << line;
        std::string expected;
        std::getline(words, expected);
        const HintResult hint = FindHint(Load(tallix::test::MakeRandomChainBoard(level, seed), level));
        // getline leaves the space that follows the colon at the front of expected, and substr(1)
        // drops it before comparing.
        EXPECT_EQ(HintText(hint), expected.substr(1)) << "level " << level << " seed " << seed;
        ++boards;
        ++levels[level];
    }
    // The counts show the whole file was read. The two checks hold together only if kLevelCount is
    // twenty, since 4000 boards at 200 each make twenty levels.
    EXPECT_EQ(boards, 4000);
    for (int level = 0; level < kLevelCount; ++level)
        EXPECT_EQ(levels[level], 200) << level;
}

TEST_F(HintSearchReferenceTest, FindsWhatThePlainSearchFindsOnFurtherBoards)
{
    // Twelve more seeds per level, each compared on both block order and score with the unpruned
    // reference search.
    for (int level = 0; level < kLevelCount; ++level) {
        for (std::uint32_t seed = 1000; seed < 1012; ++seed) {
            const ChainBoard& board = Load(tallix::test::MakeRandomChainBoard(level, seed), level);
            const HintResult hint = FindHint(board);
            const HintResult reference = test::FindHintByReference(board);
            EXPECT_EQ(hint.blocks, reference.blocks) << "level " << level << " seed " << seed;
            EXPECT_EQ(hint.score, reference.score) << "level " << level << " seed " << seed;
        }
    }
    // Boards as new games deal them, with the pupil's selection left on them.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // Reseeding before the restart makes each dealt board depend on the seed alone. The
        // selection is then placed at a column and row taken from the seed, e.g. seed 23 selects
        // column 23 % kColumns in row kTopRow + 3.
        m_random.Seed(seed);
        m_game.RestartChainGame(false);
        m_game.SelectChainBlock(static_cast<int>(seed % kColumns), kTopRow + static_cast<int>(seed % 10));
        const HintResult hint = FindHint(m_game.Board());
        const HintResult reference = test::FindHintByReference(m_game.Board());
        EXPECT_EQ(hint.blocks, reference.blocks) << "game seed " << seed;
        EXPECT_EQ(hint.score, reference.score) << "game seed " << seed;
    }
}

struct CrowdedBoard
{
    // File name inside the data folder.
    const char* file;
    // What the plain search finds (in seconds), as tallix-tool chain hint prints it.
    const char* hint;
};

class CrowdedBoardTest : public HintSearchReferenceTest, public ::testing::WithParamInterface<CrowdedBoard>
{
};

TEST_P(CrowdedBoardTest, FindsTheHintThePlainSearchFinds)
{
    // A line beginning "level " sets the level, counted from one. Every other non-empty line is a
    // board row in the ParseChainRows format.
    std::ifstream file(kDataFolder + "/" + GetParam().file);
    ASSERT_TRUE(file) << GetParam().file;
    std::vector<std::string> rows;
    int level = 1;
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("level ", 0) == 0)
            level = std::stoi(line.substr(6));
        else if (!line.empty())
            rows.push_back(line);
    }
    // The file's level counts from one and the game's from zero, hence level - 1. A file with no
    // level line loads level 0.
    tallix::test::LoadChainRows(m_game, rows, level - 1);
    const HintResult hint = FindHint(m_game.Board());
    // The hint is written as column,row pairs rather than block indices, matching the expected
    // strings such as "7,19 5,17 6,18 score -10000".
    std::string cells;
    for (const int block : hint.blocks)
        cells +=
            std::to_string(m_game.Block(block).column) + ',' + std::to_string(m_game.Block(block).row) + ' ';
    EXPECT_EQ(cells + "score " + std::to_string(hint.score), GetParam().hint);
}

INSTANTIATE_TEST_SUITE_P(Boards, CrowdedBoardTest,
                         ::testing::Values(CrowdedBoard{"crowded-fives.txt", "7,19 5,17 6,18 score -10000"},
                                           CrowdedBoard{"crowded-fives-mixed.txt",
                                                        "5,14 4,17 2,15 5,18 3,16 4,15 score 164"}),
                         [](const auto& tested) {
                             // Each case is named after its file with the extension cut off, e.g.
                             // crowded-fives.
                             const std::string_view file = tested.param.file;
                             return tallix::test::TestName(file.substr(0, file.rfind('.')));
                         });

TEST_F(HintSearchReferenceTest, ABoardCopyGivesTheSameHintUntilWhatTheSearchReadsChanges)
{
    m_random.Seed(77);
    m_game.RestartChainGame(false);
    // A copy, so the later selection leaves it as dealt.
    const ChainBoard snapshot = m_game.Board();
    const HintResult onSnapshot = FindHint(snapshot);
    EXPECT_EQ(FindHint(m_game.Board()).blocks, onSnapshot.blocks);

    // The pupil's selection is not part of what the search reads.
    m_game.SelectChainBlock(4, 15);
    EXPECT_TRUE(SameHintInput(snapshot, m_game.Board()));
    EXPECT_EQ(FindHint(m_game.Board()).blocks, onSnapshot.blocks);

    ChainBoard changed = snapshot;
    // Adding one modulo ten changes every digit, with 9 wrapping to 0. grid is indexed
    // [column][row] here, the same cell the selection above used.
    changed.blocks[changed.grid[4][15]].digit = (changed.blocks[changed.grid[4][15]].digit + 1) % 10;
    EXPECT_FALSE(SameHintInput(snapshot, changed));
    changed = snapshot;
    changed.blocks[changed.grid[0][19]].target = !changed.blocks[changed.grid[0][19]].target;
    EXPECT_FALSE(SameHintInput(snapshot, changed));
    changed = snapshot;
    // Unlike the selection, a falling block must count as a change to what the search reads.
    changed.blocks[changed.grid[9][10]].state = kFalling;
    EXPECT_FALSE(SameHintInput(snapshot, changed));
}

} // namespace
} // namespace tallix::chain

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/chain/ChainGame.h"

#include "ChainTestBoards.h"
#include "RecordingChainListener.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tallix::chain {
namespace {

using test::FivesWithBottom;
using test::LoadChainRows;
using test::RecordingChainListener;

using Cells = std::vector<std::pair<int, int>>;

// Counts the blocks flagged as targets over the whole board.
int TargetCount(const ChainGame& game)
{
    return static_cast<int>(std::count_if(game.Board().blocks.begin(), game.Board().blocks.end(),
                                          [](const ChainBlock& b) { return b.target; }));
}

// m_random and m_listener are declared before m_game, which takes both, so they are constructed
// first.
class ChainGameTest : public ::testing::Test
{
protected:
    // Loads digit rows, where a '*' after a digit flags that block as a target. The default level
    // is the last level index.
    void Load(const std::vector<std::string>& rows, int level = kLevelCount - 1)
    {
        LoadChainRows(m_game, rows, level);
    }
    // Clicks the cells in the given order, one SelectChainBlock each, so the order of the list is
    // the order of selection.
    void Select(const Cells& cells)
    {
        for (const auto& [column, row] : cells)
            m_game.SelectChainBlock(column, row);
    }
    // The bottom row, left to right, as cells.
    static Cells Bottom(int count)
    {
        Cells cells;
        for (int column = 0; column < count; ++column)
            cells.emplace_back(column, kBottomRow);
        return cells;
    }

    RandomSource m_random{20240601};
    RecordingChainListener m_listener;
    ChainGame m_game{m_random, &m_listener};
};

TEST_F(ChainGameTest, NewGameDrawsDigitsColumnByColumnThenShufflesTheFirstTarget)
{
    // Reseeding just before the restart lets replay mirror every draw the new game makes.
    m_random.Seed(99);
    ASSERT_TRUE(m_game.RestartChainGame(true)); // life -1 before the first game: no question
    EXPECT_EQ(m_listener.questions, 0);

    RandomSource replay(99);
    std::array<int, kBlockCount> digits{};
    for (int column = 0; column < kColumns; ++column) {
        // Digits are drawn column by column, ten per column, each 1 to 9, with a second draw that
        // turns it into 0 one time in 100. They are stored by row: column 3's fifth draw goes to
        // index 4 × 10 + 3 = 43.
        for (int k = 0; k < 10; ++k) {
            int digit = 1 + replay.NextRandom() % 9;
            if (replay.NextRandom() % 100 == 0)
                digit = 0;
            digits[k * 10 + column] = digit;
        }
    }
    std::array<bool, kBlockCount> targets{};
    // One target starts at index 0 and 500 swaps of random index pairs carry it to its place.
    targets[0] = true;
    for (int swap = 0; swap < 500; ++swap) {
        const int a = replay.NextRandom() % 100;
        const int b = replay.NextRandom() % 100;
        std::swap(targets[a], targets[b]);
    }
    for (int index = 0; index < kBlockCount; ++index) {
        const ChainBlock& block = m_game.Block(index);
        EXPECT_EQ(block.digit, digits[index]) << index;
        EXPECT_EQ(block.target, targets[index]) << index;
        // Index i lies in column i % 10 and row 10 + i / 10, so index 37 is column 7, row 13, and
        // rows run from 10 to 19.
        EXPECT_EQ(m_game.BlockAt(index % 10, 10 + index / 10), index);
        EXPECT_EQ(block.column, index % 10);
        EXPECT_EQ(block.row, 10 + index / 10);
        EXPECT_EQ(block.state, kResting);
    }
    // Equal generator states show the game made exactly these draws and no more.
    EXPECT_EQ(m_random.State(), replay.State());
    EXPECT_TRUE(m_game.Board().IsFull());
    EXPECT_EQ(m_game.Life(), 200);
    EXPECT_EQ(m_game.Level(), 0);
    EXPECT_EQ(m_game.PlacedTargets(), 1);
    EXPECT_EQ(m_game.Goal(), 1);
    EXPECT_EQ(m_game.Message(), kStartMessage);
    EXPECT_EQ(m_listener.changes.back(), kEverythingChanged);
}

TEST_F(ChainGameTest, RestartAsksOnlyWhileAGameIsRunning)
{
    m_game.RestartChainGame(false);
    const std::vector<std::string> before = test::DigitRows(m_game);
    // While the game runs, restarting asks the listener; a "no" leaves the board untouched.
    m_listener.answer = false;
    EXPECT_FALSE(m_game.RestartChainGame(true));
    EXPECT_EQ(m_listener.questions, 1);
    EXPECT_EQ(test::DigitRows(m_game), before);

    m_listener.answer = true;
    EXPECT_TRUE(m_game.RestartChainGame(true));
    EXPECT_EQ(m_listener.questions, 2);

    // Over: a new game without a question.
    m_game.SetLife(4);
    // Two blocks far apart make no equation, so the submit costs 2 × 2 = 4 and life falls from 4
    // to 0, which ends the game.
    m_game.SelectChainBlock(0, 10);
    m_game.SelectChainBlock(5, 15);
    m_game.SubmitSelection();
    ASSERT_TRUE(m_game.IsOver());
    EXPECT_TRUE(m_game.RestartChainGame(true));
    EXPECT_EQ(m_listener.questions, 2);
    EXPECT_EQ(m_game.Life(), 200);
}

// One row of the table of clear cases. bottom is the bottom row with '*' after each target digit,
// clicks is how many leftmost bottom blocks are selected, gain is the life added, change is its
// text and cleared is the number of targets cleared.
struct GainCase
{
    std::string bottom;
    int clicks;
    int gain;
    const char16_t* change;
    int cleared;
};

class LifeGainTest : public ChainGameTest, public ::testing::WithParamInterface<GainCase>
{
};

TEST_P(LifeGainTest, AClearAddsItsGainAndCountsItsTargets)
{
    const GainCase c = GetParam();
    Load(FivesWithBottom(c.bottom));
    Select(Bottom(c.clicks));
    // The selection must read as an equation, or the submission would fail instead of clearing.
    ASSERT_FALSE(m_game.EquationLines()[0].empty());
    const std::u16string equation = m_game.EquationLines()[0];
    m_game.SubmitSelection();
    EXPECT_EQ(m_game.LifeChange(), c.change);
    EXPECT_EQ(m_game.Life(), 200 + c.gain);
    EXPECT_EQ(m_game.ClearedTargets(), c.cleared);
    EXPECT_EQ(m_game.Message(), kClearedMessage);
    EXPECT_EQ(m_game.Selection().count, 0);
    EXPECT_TRUE(m_game.SelectedDigits().empty());
    // The equation moved into the history.
    EXPECT_TRUE(m_game.EquationLines()[0].empty());
    EXPECT_EQ(m_game.EquationLines()[1], equation);
    // One Clear sound and six fade steps for each cleared block.
    EXPECT_EQ(std::count(m_listener.sounds.begin(), m_listener.sounds.end(), ChainSound::Clear), c.clicks);
    EXPECT_EQ(m_listener.fadeSteps, 6 * c.clicks);
    EXPECT_TRUE(m_game.Board().IsFull());
}

INSTANTIATE_TEST_SUITE_P(
    Gains, LifeGainTest,
    ::testing::Values(GainCase{"3412555555", 4, 7, u"+7", 0}, GainCase{"1225555555", 3, 0, u"+0", 0},
                      GainCase{"1*225555555", 3, 14, u"+14", 1}, GainCase{"1*2*2*5555555", 3, 90, u"+90", 3},
                      GainCase{"3*4*1*2*555555", 4, 160, u"+160", 4},
                      GainCase{"2*5102*55555", 4, 19, u"+19", 1}),
    [](const auto& tested) {
        return tallix::test::TestName("Gain", tested.param.gain, "From", tested.param.bottom);
    });

// One failed submission: life before, number of blocks selected, the change text shown, life after
// and whether the game ended.
struct FailCase
{
    int lifeBefore;
    int blocks;
    const char16_t* change;
    int lifeAfter;
    bool over;
};

class FailedSubmissionTest : public ChainGameTest, public ::testing::WithParamInterface<FailCase>
{
};

TEST_P(FailedSubmissionTest, CostsTheSquareOfTheBlocks)
{
    const FailCase c = GetParam();
    // With only fives on the board no selection reads as an equation, so every submission fails.
    Load(FivesWithBottom("5555555555"));
    m_game.SetLife(c.lifeBefore);
    Select(Bottom(c.blocks));
    m_game.SubmitSelection();
    EXPECT_EQ(m_game.LifeChange(), c.change);
    EXPECT_EQ(m_game.Life(), c.lifeAfter);
    EXPECT_EQ(m_game.IsOver(), c.over);
    EXPECT_EQ(m_game.Selection().count, 0);
    EXPECT_TRUE(m_game.SelectedDigits().empty());
    // The failed blocks return to rest.
    for (int column = 0; column < c.blocks; ++column)
        EXPECT_EQ(m_game.Block(m_game.BlockAt(column, kBottomRow)).state, kResting);
    EXPECT_EQ(m_listener.lifeChanges, 1);
    EXPECT_EQ(m_listener.sounds.back(), c.over ? ChainSound::GameOver : ChainSound::Failed);
    EXPECT_EQ(m_game.Message(), c.over ? kGameOverMessage : kFailedMessage);
    EXPECT_EQ(m_listener.gameOvers, c.over ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedSubmissionTest,
    ::testing::Values(FailCase{200, 1, u"-1", 199, false}, FailCase{200, 2, u"-4", 196, false},
                      FailCase{200, 3, u"-9", 191, false}, FailCase{200, 8, u"-64", 136, false},
                      FailCase{65, 8, u"-64", 1, false}, FailCase{64, 8, u"-64", 0, true},
                      FailCase{3, 2, u"-4", -1, true}),
    [](const auto& tested) {
        return tallix::test::TestName("Blocks", tested.param.blocks, "AtLife", tested.param.lifeBefore);
    });

TEST_F(ChainGameTest, NothingSelectedSubmitsNothing)
{
    // An empty submission changes no life and plays no sound.
    Load(FivesWithBottom("5555555555"));
    m_game.SubmitSelection();
    EXPECT_EQ(m_game.Life(), 200);
    EXPECT_TRUE(m_listener.sounds.empty());
}

TEST_F(ChainGameTest, GameOverIgnoresTheBoardAndTheSubmitButRefusesTheHint)
{
    Load(FivesWithBottom("5555555555"));
    m_game.SetLife(1);
    Select(Bottom(1));
    m_game.SubmitSelection();
    ASSERT_TRUE(m_game.IsOver());
    // The sounds of the failing submission are dropped so only what follows is checked.
    m_listener.sounds.clear();
    m_game.SelectChainBlock(3, 12);
    m_game.SubmitSelection();
    EXPECT_TRUE(m_listener.sounds.empty());
    EXPECT_EQ(m_game.Selection().count, 0);
    m_game.UseHint();
    EXPECT_EQ(m_listener.sounds, std::vector<ChainSound>{ChainSound::Error});
    EXPECT_EQ(m_game.Message(), kHintRefusedMessage);
}

// One selection case: the bottom row, the clicks in order, and the message, equation line and last
// sound expected after the last click.
struct SelectCase
{
    std::string bottom;
    Cells clicks;
    std::u16string_view message;
    std::u16string equation;
    ChainSound lastSound;
};

class SelectionMessageTest : public ChainGameTest, public ::testing::WithParamInterface<SelectCase>
{
};

TEST_P(SelectionMessageTest, EachClickSaysWhatTheSelectionReads)
{
    const SelectCase& c = GetParam();
    Load(FivesWithBottom(c.bottom));
    Select(c.clicks);
    EXPECT_EQ(m_game.Message(), c.message);
    EXPECT_EQ(m_game.EquationLines()[0], c.equation);
    EXPECT_EQ(m_listener.sounds.back(), c.lastSound);
    // Each click reports a change to the board, the equations and the message together.
    EXPECT_EQ(m_listener.changes.back(), ChainChange::Board | ChainChange::Equations | ChainChange::Message);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SelectionMessageTest,
    ::testing::Values(
        SelectCase{"3412555555", {{0, 19}}, kStartMessage, u"", ChainSound::Select},
        SelectCase{"3412555555", {{0, 19}, {1, 19}}, kStartMessage, u"", ChainSound::Select},
        SelectCase{"3412555555", {{0, 19}, {1, 19}, {2, 19}}, kNoEquationMessage, u"", ChainSound::Select},
        SelectCase{"3412555555",
                   {{0, 19}, {1, 19}, {2, 19}, {3, 19}},
                   kEquationFoundMessage,
                   u"3×4 = 12",
                   ChainSound::EquationReady},
        // The digits read as an equation, but 2 stands apart.
        SelectCase{"1255255555", {{0, 19}, {1, 19}, {4, 19}}, kNotConnectedMessage, u"", ChainSound::Select},
        // A selected block cannot be selected again.
        SelectCase{"3412555555", {{0, 19}, {0, 19}}, kStartMessage, u"", ChainSound::Error},
        // A ninth block is refused with the limit.
        SelectCase{"5555555555",
                   {{0, 19}, {1, 19}, {2, 19}, {3, 19}, {4, 19}, {5, 19}, {6, 19}, {7, 19}, {8, 19}},
                   kTooManyMessage,
                   u"",
                   ChainSound::Error}),
    [](const auto& tested) {
        // The digits clicked, in order: "Picks33" clicks the 3 twice.
        std::string digits = tested.param.bottom;
        // The stars are removed so a column index picks its digit directly.
        std::erase(digits, '*');
        std::string picks;
        for (const auto& [column, row] : tested.param.clicks)
            picks += digits[static_cast<std::size_t>(column)];
        return tallix::test::TestName("Picks", picks);
    });

TEST_F(ChainGameTest, TheHintCostsAHundredAndNeedsMoreThanThat)
{
    // Nines: with a 2 on the board, fives would also give 5 x 5 = 25.
    std::vector<std::string> rows(9, "9999999999");
    // The only equation on the board is 1×2 = 2 in columns 3 to 5 of the bottom row, since a
    // product of nines needs an 8 or another digit not present.
    rows.push_back("9991229999");
    Load(rows);
    // Life of exactly 100 is refused, so a hint needs more than its cost.
    m_game.SetLife(100);
    m_game.UseHint();
    EXPECT_EQ(m_game.Life(), 100);
    EXPECT_EQ(m_game.Message(), kHintRefusedMessage);
    EXPECT_EQ(m_listener.sounds, std::vector<ChainSound>{ChainSound::Error});
    EXPECT_EQ(m_game.Selection().count, 0);

    m_listener.sounds.clear();
    m_game.SetLife(101);
    // The click's own Select sound is cleared next, so only the hint's sounds are checked.
    m_game.SelectChainBlock(0, 10); // a selection of the pupil's own is dropped first
    m_listener.sounds.clear();
    m_game.UseHint();
    EXPECT_EQ(m_game.Life(), 1);
    EXPECT_EQ(m_game.LifeChange(), u"-100");
    // With the equation selected, the pupil is told how to go on.
    EXPECT_EQ(m_game.Message(), kHintReadyMessage);
    EXPECT_EQ(m_game.Block(m_game.BlockAt(0, 10)).state, kResting);
    // The hint selects the three blocks itself, one hint step and one Select sound each, then
    // EquationReady.
    ASSERT_EQ(m_game.Selection().count, 3);
    EXPECT_EQ(m_game.SelectedDigits(), u"122");
    EXPECT_EQ(m_game.EquationLines()[0], u"1×2 = 2");
    EXPECT_EQ(m_listener.hintSteps, 3);
    EXPECT_EQ(m_listener.sounds, (std::vector<ChainSound>{ChainSound::Select, ChainSound::Select,
                                                          ChainSound::Select, ChainSound::EquationReady}));
    // Still to be submitted.
    m_game.SubmitSelection();
    // 1×2 = 2 gains +0 (see the gain cases), so life stays at 1 after submitting.
    EXPECT_EQ(m_game.Life(), 1);
    EXPECT_EQ(m_game.EquationLines()[1], u"1×2 = 2");
}

TEST_F(ChainGameTest, AHintThatFindsNothingIsPaidForAllTheSame)
{
    Load(FivesWithBottom("5555555555"));
    m_game.SetLife(150);
    // The hint is charged even though fives give no equation: 150 - 100 = 50.
    m_game.UseHint();
    EXPECT_EQ(m_game.Life(), 50);
    EXPECT_EQ(m_game.Selection().count, 0);
    EXPECT_TRUE(m_game.EquationLines()[0].empty());
    EXPECT_EQ(m_game.Message(), kHintMessage); // nothing selected to submit
    EXPECT_EQ(m_listener.sounds, std::vector<ChainSound>{ChainSound::EquationReady});
}

TEST_F(ChainGameTest, LevelOneEndsWithItsOneTargetAndKeepsTheBoard)
{
    // Level index 0 has a goal of one target; "1*22" clears it.
    Load(FivesWithBottom("1*225555555"), 0);
    const std::vector<std::string> before = test::DigitRows(m_game);
    Select(Bottom(3));
    m_game.SubmitSelection();
    EXPECT_EQ(m_listener.levelsCompleted, 1);
    EXPECT_NE(std::find(m_listener.sounds.begin(), m_listener.sounds.end(), ChainSound::LevelComplete),
              m_listener.sounds.end());
    EXPECT_EQ(m_game.Level(), 1);
    // The next level sets a goal of 3 and places its 3 targets at once.
    EXPECT_EQ(m_game.Goal(), 3);
    EXPECT_EQ(m_game.PlacedTargets(), 3);
    EXPECT_EQ(m_game.ClearedTargets(), 0);
    EXPECT_EQ(TargetCount(m_game), 3);
    // Columns 3..9 were not touched; columns 0..2 moved down by one under a new block.
    const std::vector<std::string> after = test::DigitRows(m_game);
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(after[row].substr(3), before[row].substr(3));
        if (row > 0) {
            EXPECT_EQ(after[row].substr(0, 3), before[row - 1].substr(0, 3));
        }
    }
}

TEST_F(ChainGameTest, LevelFiveFlagsTheFirstFiveZerosByIndex)
{
    // The zeros are at indices 0 and 9 of the top row and 90, 92, 94, 96 and 98 of the bottom row.
    // In index order the first five are 0, 9, 90, 92 and 94.
    std::vector<std::string> rows = FivesWithBottom("0505050505");
    rows[0] = "0555555550";
    Load(rows, 4);
    m_game.PlaceLevelTargets();
    EXPECT_EQ(m_game.PlacedTargets(), 5);
    EXPECT_EQ(TargetCount(m_game), 5);
    const int flagged[] = {0, 9, 90, 92, 94};
    for (const int index : flagged)
        EXPECT_TRUE(m_game.Block(index).target) << index;
    EXPECT_FALSE(m_game.Block(96).target);
    EXPECT_FALSE(m_game.Block(98).target);
}

TEST_F(ChainGameTest, LevelsEighteenAndNineteenFlagEveryBlock)
{
    // Level indices 17 and 18 are the levels the test name calls eighteen and nineteen.
    Load(FivesWithBottom("1225555555"), 17);
    m_game.PlaceLevelTargets();
    EXPECT_EQ(TargetCount(m_game), 100);
    EXPECT_EQ(m_game.PlacedTargets(), 100);
    // Level 18's goal is what it placed: new blocks are never targets.
    for (int clear = 0; clear < 5; ++clear) {
        // Each pass reloads the board. Clearing three flagged blocks gives +90, as for three
        // targets, and leaves 97 flagged.
        Load(FivesWithBottom("1225555555"), 17);
        m_game.PlaceLevelTargets();
        Select(Bottom(3));
        m_game.SubmitSelection();
        EXPECT_EQ(m_game.LifeChange(), u"+90");
        EXPECT_EQ(TargetCount(m_game), 97);
    }

    // Level 19 places a hundred and adds more as blocks come in.
    int added = 0;
    // The level 19 case is repeated 20 times because whether a new block is flagged depends on the
    // draws. At most 3 can be added per pass, so below 60 shows not all were flagged.
    for (int clear = 0; clear < 20; ++clear) {
        Load(FivesWithBottom("1225555555"), 18);
        m_game.PlaceLevelTargets();
        EXPECT_EQ(TargetCount(m_game), 100);
        Select(Bottom(3));
        m_game.SubmitSelection();
        added += TargetCount(m_game) - 97;
        // Placed targets account for those still on the board plus those cleared.
        EXPECT_EQ(m_game.PlacedTargets(), TargetCount(m_game) + m_game.ClearedTargets());
    }
    EXPECT_GT(added, 0);
    EXPECT_LT(added, 60);
}

TEST_F(ChainGameTest, ATopRowBlockIsReplacedFromRowNine)
{
    std::vector<std::string> rows = FivesWithBottom("5555555555");
    // The equation 1×2 = 2 sits in columns 3 to 5 of the top row, row 10, so nothing lies above
    // the cleared blocks.
    rows[0] = "5551225555";
    Load(rows);
    std::array<int, 3> cleared{};
    for (int i = 0; i < 3; ++i)
        cleared[i] = m_game.BlockAt(3 + i, 10);
    const std::array<int, 3> belowBefore = {m_game.BlockAt(3, 11), m_game.BlockAt(4, 11),
                                            m_game.BlockAt(5, 11)};
    Select({{3, 10}, {4, 10}, {5, 10}});
    ASSERT_EQ(m_game.EquationLines()[0], u"1×2 = 2");
    m_game.SubmitSelection();
    for (int i = 0; i < 3; ++i) {
        // The record came back as the new block on top of its own column; nothing else moved.
        EXPECT_EQ(m_game.BlockAt(3 + i, 10), cleared[i]);
        EXPECT_EQ(m_game.Block(cleared[i]).state, kResting);
        EXPECT_EQ(m_listener.animator.Position(m_game.Board(), cleared[i]).y, 0);
        EXPECT_EQ(m_game.BlockAt(3 + i, 11), belowBefore[i]);
    }
    // The game reported each of them coming down from row 9 to row 10, and nothing else moving.
    const std::vector<ChainMove> moves = {
        {cleared[0], 3, 9, 10}, {cleared[1], 4, 9, 10}, {cleared[2], 5, 9, 10}};
    // A move lists block, column, from row and to row. Only the three new blocks move, each from
    // row 9 to row 10.
    EXPECT_EQ(m_listener.moves, moves);
    // Each new block fell one cell from row 9: fifteen frames, and the landing is heard on the last
    // but one of them.
    EXPECT_EQ(m_listener.fallFrames, 15);
    EXPECT_EQ(m_listener.landings, 1);
}

TEST_F(ChainGameTest, ABottomRowClearLetsTheColumnsFallInOrder)
{
    Load(FivesWithBottom("3412555555"));
    // Rows 10 to 18 of the first four columns are the blocks that must end one row lower.
    std::array<std::vector<int>, 4> columnsBefore;
    for (int column = 0; column < 4; ++column) {
        for (int row = 10; row <= 18; ++row)
            columnsBefore[column].push_back(m_game.BlockAt(column, row));
    }
    // The landing list is expected to hold, in column order, the block that was in row 18 of each
    // column, the lowest one to fall.
    std::vector<int> landingExpected;
    for (int column = 0; column < 4; ++column)
        landingExpected.push_back(m_game.BlockAt(column, 18));
    Select(Bottom(4));

    // Record the lowest block of column 0 falling, frame by frame.
    struct FallRecorder : RecordingChainListener
    {
        void RunFall(ChainGame& game) override
        {
            landing = game.LandingList();
            falling = game.FallMoves();
            // When RunFall is called the grid already holds the new places, so the bottom cell of
            // column 0 names the block coming from row 18.
            const int watched = game.BlockAt(0, kBottomRow);
            animator.StartFall(game.Board(), game.FallMoves(), game.LandingList());
            while (animator.FallFrame()) {
                ++fallFrames;
                path.push_back(animator.Position(game.Board(), watched).y);
            }
        }
        std::vector<int> landing, path;
        std::vector<ChainMove> falling;
    } recorder;
    m_game.SetListener(&recorder);
    m_game.SubmitSelection();

    EXPECT_EQ(recorder.landing, landingExpected);
    // 4 columns each move 9 old blocks and 1 new one: 40 moves.
    EXPECT_EQ(recorder.falling.size(), 40u);
    // From y 480 (row 18) to 540 (row 19): steps of 1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 5, 4, 3, 2 and
    // 1, which sum to the 60-pixel cell.
    const std::vector<int> moves = {481, 483, 486, 490, 495, 501, 507, 513,
                                    519, 525, 530, 534, 537, 539, 540};
    ASSERT_GE(recorder.path.size(), moves.size());
    EXPECT_EQ(std::vector<int>(recorder.path.begin(), recorder.path.begin() + 15), moves);
    // Each block above starts one frame after the one below it: ten blocks, 15 + 9 frames.
    EXPECT_EQ(recorder.fallFrames, 24);
    // Each old block now sits one row below where it was.
    for (int column = 0; column < 4; ++column) {
        for (int row = 11; row <= 19; ++row)
            EXPECT_EQ(m_game.BlockAt(column, row), columnsBefore[column][row - 11]);
    }
    EXPECT_TRUE(m_game.Board().IsFull());
}

TEST_F(ChainGameTest, TheHistoryKeepsTheEightNewestEquations)
{
    m_game.RestartChainGame(false);
    // With so much life the hint is never refused, so each attempt either finds an equation or
    // finds none.
    m_game.SetLife(1000000);
    std::vector<std::u16string> found;
    // Attempts that find no equation are skipped; up to 200 attempts collect ten equations.
    for (int attempt = 0; attempt < 200 && found.size() < 10; ++attempt) {
        m_game.UseHint();
        const std::u16string equation = m_game.EquationLines()[0];
        m_game.SubmitSelection();
        if (!equation.empty())
            found.push_back(equation);
    }
    ASSERT_EQ(found.size(), 10u);
    const auto& lines = m_game.EquationLines();
    EXPECT_TRUE(lines[0].empty());
    for (int line = 1; line < kEquationLines; ++line)
        EXPECT_EQ(lines[line], found[10 - line]);
}

TEST_F(ChainGameTest, TheLastLevelLeavesEveryLevelDone)
{
    Load(FivesWithBottom("1*2*2*5555555"), 19);
    // 197 targets cleared plus the three in "1*2*2*" make 200, the last level's goal.
    m_game.SetClearedTargets(197);
    Select(Bottom(3));
    m_game.SubmitSelection();
    EXPECT_EQ(m_listener.levelsCompleted, 1);
    EXPECT_EQ(m_game.Level(), kLevelsDone);
    EXPECT_TRUE(m_game.AllLevelsDone());
    EXPECT_FALSE(m_game.IsRunning());
    EXPECT_EQ(m_game.Goal(), 0);
    EXPECT_EQ(m_game.ClearedTargets(), 200);
    // Input is ignored from now on; a new game starts without a question.
    m_listener.sounds.clear();
    // Clicks, submits and hints are ignored once every level is done: no sound at all, not even
    // the hint's Error.
    m_game.SelectChainBlock(0, 10);
    m_game.SubmitSelection();
    m_game.UseHint();
    EXPECT_TRUE(m_listener.sounds.empty());
    // Like game over, a finished game restarts without asking the listener.
    EXPECT_TRUE(m_game.RestartChainGame(true));
    EXPECT_EQ(m_listener.questions, 0);
    EXPECT_EQ(m_game.Level(), 0);
}

} // namespace
} // namespace tallix::chain

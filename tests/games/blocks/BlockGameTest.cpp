// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/blocks/BlockGame.h"

#include "RecordingListener.h"
#include "common/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace tallix::blocks;

namespace tallix {
namespace {

using test::Columns;
using test::ConsistencyFault;
using test::RecordingListener;
using Events = std::vector<std::string>;

// Member order matters: random and listener are declared first, so they are constructed before
// game receives them.
class BlockGameTest : public ::testing::Test
{
protected:
    // Takes the events raised by loading, so a test's later event checks see only what it did
    // itself.
    void Load(const std::u16string& board)
    {
        game.LoadBoard(board);
        listener.Take();
    }
    // Clicks the given places in order; true for a right click (lower expression).
    SelectResult Click(int place, bool lower)
    {
        return lower ? game.SelectLower(place) : game.SelectUpper(place);
    }

    // Seed 1 pins every draw, so tests that call NewBlockGame or AddBlocks can predict the blocks.
    RandomSource random{1};
    RecordingListener listener;
    BlockGame game{random, &listener};
};

// BlockFromRandom maps each residue 0 to 27 to one block. 0 and 1 appear once, 2 to 9 twice, each
// operator twice and each parenthesis once, which weights the draw. Residues outside 0 to 27 give
// kNoBlock.
TEST(BlockKinds, WeightedDrawCoversTheTwentyEightValues)
{
    std::u16string drawn;
    for (int r = 0; r < 28; ++r)
        drawn += BlockFromRandom(r);
    EXPECT_EQ(drawn, u"012345678923456789++--**//()");
    EXPECT_EQ(BlockFromRandom(-1), kNoBlock);
    EXPECT_EQ(BlockFromRandom(28), kNoBlock);
    // BlockKindIndex inverts BlockKindChar for every kind and returns -1 for any other character.
    for (int kind = 0; kind < kBlockKindCount; ++kind)
        EXPECT_EQ(BlockKindIndex(BlockKindChar(kind)), kind);
    EXPECT_EQ(BlockKindIndex(u'x'), -1);
    EXPECT_EQ(BlockKindIndex(kNoBlock), -1);
}

TEST_F(BlockGameTest, SeededNewGameIsPinned)
{
    // Seed 1 gives the classic rand() values 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358,
    // 26962, 24464, whose residues mod 28 (13, 15, 6, 12, 17, 16, 26, 14, 26, 20) fill column 0.
    ASSERT_TRUE(game.NewBlockGame(false));
    // Worked example: residue 13 falls in the second run of digits and gives '5', 26 gives '(' and
    // 20 gives '-'. Applied to each residue in turn, this yields the expected string.
    std::u16string column0;
    for (int row = 0; row < kBoardRows; ++row)
        column0 += game.Block(PlaceIndex(0, row));
    EXPECT_EQ(column0, u"576498(6(-");

    // The replay spends one draw per board place, and the next draw mod 21 must be the picture.
    // Equal states afterwards show that NewBlockGame draws nothing else.
    RandomSource replay(1);
    for (int i = 0; i < kBoardPlaces; ++i)
        replay.NextRandom();
    EXPECT_EQ(game.PictureIndex(), replay.NextRandom() % 21) << "the picture is drawn after the board";
    EXPECT_EQ(random.State(), replay.State());

    EXPECT_EQ(ConsistencyFault(game), "");
    EXPECT_EQ(game.DigitsRemaining(), game.DigitBlockCount());
    EXPECT_GT(game.DigitsRemaining(), 0);
    EXPECT_TRUE(game.ClockRunning());
    // A new game raises a single change event that names every display area.
    EXPECT_EQ(listener.Take(), Events{"changed:board,statistics,digits,symbols,last,upper,lower"});
}

TEST_F(BlockGameTest, SelectingAndDeselectingFollowTheClickOrder)
{
    // Column 0 holds "1+2" at places 0 to 2. The '9' at place 10, in column 1, keeps a digit on
    // the board.
    Load(Columns({u"1+2", u"9"}));
    EXPECT_EQ(game.SelectUpper(2).outcome, SelectOutcome::Joined);
    EXPECT_EQ(game.SelectUpper(1).outcome, SelectOutcome::Joined);
    // The expression follows the click order, not the board order, so clicking places 2 and then 1
    // gives "2+".
    EXPECT_EQ(game.UpperText(), u"2+");
    EXPECT_EQ(game.Place(2).upperPosition, 0);
    EXPECT_EQ(game.Place(1).upperPosition, 1);
    EXPECT_TRUE(game.IsLastBlock(1));
    EXPECT_FALSE(game.IsLastBlock(2));

    // Only the last block leaves; an earlier one and a block of the other expression stay.
    const SelectResult earlier = game.SelectUpper(2);
    // Only the most recently joined block can leave, so clicking place 2 reports NotLastBlock.
    EXPECT_EQ(earlier.outcome, SelectOutcome::Unchanged);
    EXPECT_EQ(earlier.mismatch, Mismatch::NotLastBlock);
    // Place 1 belongs to the upper expression, so a lower click on it changes nothing.
    EXPECT_EQ(game.SelectLower(1).outcome, SelectOutcome::Unchanged);
    EXPECT_EQ(game.SelectUpper(1).outcome, SelectOutcome::Left);
    EXPECT_EQ(game.UpperText(), u"2");
    EXPECT_EQ(game.Place(1).selection, kNotSelected);
    EXPECT_EQ(game.Place(1).upperPosition, -1);

    EXPECT_EQ(game.SelectLower(0).outcome, SelectOutcome::Joined);
    EXPECT_EQ(game.LowerText(), u"1");
    EXPECT_EQ(game.Place(0).selection, kInLower);

    // Empty places and places off the board do nothing at all.
    for (int place : {5, -1, 100, 1000})
        EXPECT_EQ(game.SelectUpper(place).outcome, SelectOutcome::NoBlock);

    // Joined, joined, left: three paid operations; the unchanged clicks cost nothing.
    EXPECT_EQ(game.Operations(), 4);
    // Each operation costs one point, so the score is the negated count.
    EXPECT_EQ(game.Score(), -4);
    // Every click on a block redraws and plays the select sound, even one that changes nothing.
    // The four clicks on empty or off-board places add no events at all.
    EXPECT_EQ(listener.Take(),
              (Events{
                  "changed:board,statistics,upper", "sound:select", // join 2
                  "changed:board,statistics,upper", "sound:select", // join +
                  "changed:board,statistics,upper", "sound:select", // earlier block: unchanged
                  "changed:board,statistics,lower", "sound:select", // other expression: unchanged
                  "changed:board,statistics,upper", "sound:select", // leave +
                  "changed:board,statistics,lower", "sound:select", // join 1 below
              }));
    EXPECT_EQ(ConsistencyFault(game), "");
}

TEST_F(BlockGameTest, FiveDigitNumberLimit)
{
    for (bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower" : "upper");
        // Column 0 holds 1 to 7 at places 0 to 6, '+' at place 7 and '8' at place 8.
        Load(Columns({u"1234567+8"}));
        for (int row = 0; row < 5; ++row)
            ASSERT_EQ(Click(row, lower).outcome, SelectOutcome::Joined);
        // The events are cleared here so the next check can prove that the refused click raised
        // none.
        listener.Take();
        const int score = game.Score();

        // A sixth digit in a row is refused without a sound or a redraw.
        EXPECT_EQ(Click(5, lower).outcome, SelectOutcome::DigitLimit);
        EXPECT_TRUE(listener.Take().empty());
        EXPECT_EQ(game.Score(), score);
        EXPECT_EQ(game.Place(5).selection, kNotSelected);

        // A symbol after five digits is accepted, and then digits may follow again.
        EXPECT_EQ(Click(7, lower).outcome, SelectOutcome::Joined);
        EXPECT_EQ(Click(5, lower).outcome, SelectOutcome::Joined);
        EXPECT_EQ(lower ? game.LowerText() : game.UpperText(), u"12345+6");
        EXPECT_EQ(ConsistencyFault(game), "");
    }
}

TEST_F(BlockGameTest, TwentyBlockExpressionLimit)
{
    // 21 blocks "1+1+...+1"; the last expression block of a full expression can still leave.
    std::u16string blocks;
    // The text fills places 0 to 20 directly in board order, without Columns.
    for (int i = 0; i < 21; ++i)
        blocks += (i % 2 == 0) ? u'1' : u'+';
    for (bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower" : "upper");
        Load(blocks);
        for (int place = 0; place < 20; ++place)
            ASSERT_EQ(Click(place, lower).outcome, SelectOutcome::Joined) << place;
        // With 20 blocks already joined, the 21st is refused as Unchanged rather than with a
        // separate outcome.
        EXPECT_EQ(Click(20, lower).outcome, SelectOutcome::Unchanged);
        EXPECT_EQ(game.Place(20).selection, kNotSelected);
        EXPECT_EQ(lower ? game.LowerLength() : game.UpperLength(), 20);
        // Place 19 is the last block joined, so it can leave, and that frees room for place 20.
        EXPECT_EQ(Click(19, lower).outcome, SelectOutcome::Left);
        EXPECT_EQ(Click(20, lower).outcome, SelectOutcome::Joined);
        // 20 joins, one leave and one join make 22 operations.
        EXPECT_EQ(game.Operations(), 22);
        EXPECT_EQ(ConsistencyFault(game), "");
    }
}

TEST_F(BlockGameTest, TwelveEqualsThreeTimesFourScoresFiftyPlusSixteen)
{
    // Column 0: 1 2, column 1: 3 * 4, a spare 9 keeps the game going.
    Load(Columns({u"12", u"3*4", u"9"}));
    game.SelectUpper(0);
    game.SelectUpper(1);
    game.SelectLower(10);
    game.SelectLower(11);
    listener.Take();
    // The four joins so far cost four points.
    EXPECT_EQ(game.Score(), -4);

    const SelectResult last = game.SelectLower(12);
    EXPECT_TRUE(last.eliminated);
    // The eliminating click is the fifth operation (-5). Then 5 eliminated blocks pay 10 each (50)
    // plus a bonus of (5-1)^2 = 16, following the formula 10n + (n-1)^2.
    EXPECT_EQ(game.Score(), -5 + 5 * 10 + 16);
    EXPECT_EQ(game.Eliminated(), 5);
    // The recorded equation is written as the upper text, " = ", then the lower text.
    EXPECT_EQ(game.LastEquation(), u"12 = 3*4");
    EXPECT_EQ(game.UpperText(), u"");
    EXPECT_EQ(game.LowerText(), u"");
    for (int place : {0, 1, 10, 11, 12})
        EXPECT_EQ(game.Block(place), kNoBlock);
    EXPECT_EQ(game.Block(20), u'9');
    // Only the spare '9' remains, so one digit is left and no win is pending.
    EXPECT_EQ(game.DigitsRemaining(), 1);
    EXPECT_FALSE(game.WinPending());
    // The order is the click's redraw and select sound, a 300 pause, the clear sound, then a full
    // redraw.
    EXPECT_EQ(listener.Take(),
              (Events{"changed:board,statistics,lower", "sound:select", "pause:300", "sound:clear",
                      "changed:board,statistics,digits,symbols,last,upper,lower"}));
    EXPECT_EQ(ConsistencyFault(game), "");
}

TEST_F(BlockGameTest, UpperClickThatEliminatesPlaysNoSelectSound)
{
    Load(Columns({u"12", u"3*4", u"9"}));
    for (int place : {10, 11, 12})
        game.SelectLower(place);
    game.SelectUpper(0);
    listener.Take();
    // Here the upper click completes the equation. Its events lack the select sound that an
    // eliminating lower click plays.
    EXPECT_TRUE(game.SelectUpper(1).eliminated);
    EXPECT_EQ(listener.Take(), (Events{"changed:board,statistics,upper", "pause:300", "sound:clear",
                                       "changed:board,statistics,digits,symbols,last,upper,lower"}));
    EXPECT_EQ(game.LastEquation(), u"12 = 3*4");
}

TEST_F(BlockGameTest, CheckRules)
{
    struct Case
    {
        std::u16string_view upper, lower;
        bool eliminates;
        Mismatch why;                   // told after the last click when nothing was eliminated
        std::u16string_view upperValue; // shown beside the upper expression once it is built
    };
    // These cases show that elimination needs equal, complete, nonzero values written as different
    // texts. An incomplete side reports None, and a division by zero on either side reports
    // DivisionByZero. A value is shown only once an expression is complete and valid, and
    // fractions are shown reduced: 6/4 is shown as 3/2.
    const Case cases[] = {
        {u"3+4", u"4+3", true, Mismatch::None, u"7"},            // same value written differently
        {u"3+4", u"3+4", false, Mismatch::SameExpression, u"7"}, // same text from other blocks
        {u"5-5", u"2-2", false, Mismatch::ZeroValue, u"0"},      // value 0
        {u"6/4", u"3/2", true, Mismatch::None, u"3/2"},          // equal fractions
        {u"(2)", u"2", true, Mismatch::None, u"2"},
        {u"7", u"8", false, Mismatch::Unequal, u"7"},
        {u"3+", u"3", false, Mismatch::None, u""},                // incomplete
        {u"2/(1-1)", u"2", false, Mismatch::DivisionByZero, u""}, // division by zero
        {u"2", u"8/0", false, Mismatch::DivisionByZero, u"2"},
        {u"(1+2", u"3", false, Mismatch::None, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upper.begin(), c.upper.end()) + " / " +
                     std::string(c.lower.begin(), c.lower.end()));
        // The '9' in column 2 keeps a digit on the board, so no elimination can also end the game.
        Load(Columns({c.upper, c.lower, u"9"}));
        for (int i = 0; i < static_cast<int>(c.upper.size()); ++i)
            game.SelectUpper(PlaceIndex(0, i));
        EXPECT_EQ(game.UpperValue(), c.upperValue);
        // It is checked before any lower click, so the lower value must still be empty.
        EXPECT_EQ(game.LowerValue(), u"");
        SelectResult last;
        for (int i = 0; i < static_cast<int>(c.lower.size()); ++i)
            last = game.SelectLower(PlaceIndex(1, i));
        EXPECT_EQ(last.eliminated, c.eliminates);
        EXPECT_EQ(last.mismatch, c.why);
        // An elimination removes every block of both expressions. For "3+4" = "4+3" that is 3 + 3
        // = 6 blocks.
        EXPECT_EQ(game.Eliminated(), c.eliminates ? static_cast<int>(c.upper.size() + c.lower.size()) : 0);
        EXPECT_EQ(game.CheckElimination(), false) << "nothing is left to eliminate";
        EXPECT_EQ(ConsistencyFault(game), "");
    }
}

TEST_F(BlockGameTest, ClearingDropsOneExpression)
{
    for (bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower" : "upper");
        // This layout puts "12+" at places 0 to 2 and '7' at place 10.
        Load(Columns({u"12+", u"7"}));
        // The clicks join places 0 and 2 into one expression ("1+"), skipping place 1, and place
        // 10 into the other.
        Click(0, lower);
        Click(2, lower);
        Click(10, !lower);
        listener.Take();
        const std::string changed =
            lower ? "changed:board,statistics,lower" : "changed:board,statistics,upper";

        // The clear returns the number of dropped blocks. Operations rise from the three joins to
        // 5, which matches one operation per dropped block. The score mirrors this at -5.
        EXPECT_EQ(lower ? game.ClearLower() : game.ClearUpper(), 2);
        EXPECT_EQ(game.Operations(), 5);
        EXPECT_EQ(game.Score(), -5);
        EXPECT_EQ(lower ? game.LowerText() : game.UpperText(), u"");
        EXPECT_EQ(game.Place(10).selection, lower ? kInUpper : kInLower) << "the other expression stays";
        // The return sound comes before the redraw.
        EXPECT_EQ(listener.Take(), (Events{"sound:return", changed}));

        // A second clear drops nothing, costs nothing and still redraws.
        EXPECT_EQ(lower ? game.ClearLower() : game.ClearUpper(), 0);
        EXPECT_EQ(game.Score(), -5);
        EXPECT_EQ(listener.Take(), Events{changed}) << "nothing dropped: no sound";
        EXPECT_EQ(ConsistencyFault(game), "");
    }
}

TEST_F(BlockGameTest, AddingBlocksWithTenOrFewerEmptyPlacesFillsThemInOrder)
{
    for (int emptyPlaces : {1, 3, 10}) {
        SCOPED_TRACE(emptyPlaces);
        // The board is full of '+' with one '5' at place 0, so exactly one digit exists.
        std::u16string board(kBoardPlaces, u'+');
        board[0] = u'5';
        std::vector<int> empty;
        for (int k = 0; k < emptyPlaces; ++k)
            empty.push_back(99 - 7 * k);
        for (int place : empty)
            board[place] = u'.';
        std::sort(empty.begin(), empty.end());
        Load(board);
        // The replay copies the generator's current state so it can predict each draw AddBlocks
        // makes.
        RandomSource replay(random.State());

        EXPECT_EQ(game.AddBlocks(), emptyPlaces);
        // The blocks are drawn first, in order; no draws choose places.
        for (int place : empty)
            EXPECT_EQ(game.Block(place), BlockFromRandom(replay.NextRandom() % 28)) << place;
        EXPECT_EQ(random.State(), replay.State());
        // Each added block costs 10 points.
        EXPECT_EQ(game.Score(), -10 * emptyPlaces);
        EXPECT_EQ(game.DigitsRemaining(), 1) << "only an elimination recounts the digits";
        EXPECT_EQ(listener.Take(), (Events{"sound:add", "changed:board,statistics,digits,symbols"}));
        EXPECT_EQ(ConsistencyFault(game), "");
    }
    // A full board takes nothing and stays silent.
    EXPECT_EQ(game.AddBlocks(), 0);
    EXPECT_EQ(game.Score(), -100);
    // The full board raises the change event but no add sound, and the score stays at -100 from
    // the ten blocks added.
    EXPECT_EQ(listener.Take(), Events{"changed:board,statistics,digits,symbols"});
}

TEST_F(BlockGameTest, AddingBlocksWithMoreThanTenEmptyPlacesFillsTenAtRandom)
{
    for (int emptyPlaces : {11, 25, 99}) {
        // The board is all '-' with a '3' at place 0, and the given number of places from 99
        // downward are empty.
        std::u16string board(kBoardPlaces, u'-');
        for (int i = 0; i < emptyPlaces; ++i)
            board[99 - i] = u'.';
        board[0] = u'3';
        for (std::uint32_t seed : {1u, 2u, 77u, 4096u}) {
            SCOPED_TRACE(std::to_string(emptyPlaces) + " empty, seed " + std::to_string(seed));
            // The generator is reseeded before loading so each seed can be compared with a fresh
            // replay.
            random.Seed(seed);
            Load(board);
            RandomSource replay(seed);
            EXPECT_EQ(game.AddBlocks(), 10);
            int filled = 0;
            // Only places that were empty may gain blocks, and every occupied place must keep its
            // block.
            for (int i = 0; i < kBoardPlaces; ++i) {
                if (board[i] == u'.')
                    filled += game.Block(i) != kNoBlock ? 1 : 0;
                else
                    EXPECT_EQ(game.Block(i), board[i]) << "an occupied place changed at " << i;
            }
            EXPECT_EQ(filled, 10);
            for (int k = 0; k < 10; ++k)
                replay.NextRandom();
            // After just the ten block draws the states still differ, so extra draws were made to
            // choose the places.
            EXPECT_NE(random.State(), replay.State()) << "places are drawn after the blocks";
            // Ten blocks at 10 points each give -100.
            EXPECT_EQ(game.Score(), -100);
            EXPECT_EQ(ConsistencyFault(game), "");
        }
    }
}

TEST_F(BlockGameTest, ClockStopsForGoodAt5999)
{
    Load(Columns({u"1"}));
    // Every tick up to the limit reports true and raises one statistics event. The event count
    // below must therefore equal the number of ticks.
    for (int i = 0; i < kClockLimitSeconds; ++i)
        ASSERT_TRUE(game.ClockTick());
    EXPECT_EQ(game.Seconds(), 5999);
    EXPECT_FALSE(game.ClockRunning());
    // Once the clock has stopped, a further tick reports false and the seconds stay at 5999.
    EXPECT_FALSE(game.ClockTick());
    EXPECT_EQ(game.Seconds(), 5999);
    const Events events = listener.Take();
    EXPECT_EQ(events.size(), static_cast<std::size_t>(kClockLimitSeconds));
    EXPECT_EQ(events.back(), "changed:statistics");
}

TEST_F(BlockGameTest, WinAndNewGameAfterTheWin)
{
    // "1+1" = "2" removes every digit, and the win follows even though the "()" symbols stay on
    // the board.
    Load(Columns({u"1+1", u"2", u"()"}));
    for (int place : {0, 1, 2})
        game.SelectUpper(place);
    listener.Take();
    EXPECT_TRUE(game.SelectLower(10).eliminated);
    // Winning appends "win:500" after the usual elimination events.
    EXPECT_EQ(listener.Take(),
              (Events{"changed:board,statistics,lower", "sound:select", "pause:300", "sound:clear",
                      "changed:board,statistics,digits,symbols,last,upper,lower", "win:500"}));
    EXPECT_TRUE(game.IsWon());
    EXPECT_TRUE(game.WinPending());

    // Won: adding does nothing, a hint only switches the markers on.
    EXPECT_EQ(game.AddBlocks(), 0);
    // While the win is pending, StartHint returns GameWon and only turns the markers on, raising
    // no events.
    EXPECT_EQ(game.StartHint().status, HintStatus::GameWon);
    EXPECT_TRUE(game.MarkerDisplay());
    EXPECT_TRUE(listener.Take().empty());

    // A symbol clicked while the win timer runs vanishes with the rest of the board.
    game.SelectUpper(20);
    listener.Take();
    // The win sequence empties the board, plays the win sound and shows the message. All kind
    // counts drop to zero.
    EXPECT_TRUE(game.RunWinSequence());
    EXPECT_EQ(listener.Take(),
              (Events{"changed:board,statistics,digits,symbols,last,upper,lower", "sound:win", "message"}));
    EXPECT_EQ(listener.messageText, u"恭喜你完成了！");
    EXPECT_EQ(listener.messageCaption, u"庆祝");
    EXPECT_FALSE(game.ClockRunning());
    for (int i = 0; i < kBoardPlaces; ++i)
        EXPECT_EQ(game.Block(i), kNoBlock);
    EXPECT_EQ(game.KindCounts(), BlockKindCounts{});
    EXPECT_EQ(game.UpperText(), u"");
    EXPECT_EQ(ConsistencyFault(game), "");
    EXPECT_FALSE(game.RunWinSequence()) << "the win sequence runs once";
    EXPECT_FALSE(game.ClockTick());

    // The pupil is asked first because the game saw operations; No keeps everything.
    listener.confirmAnswer = false;
    // Because the finished game saw operations, a confirmation is asked. The answer No makes
    // NewBlockGame return false and leaves the game won.
    EXPECT_FALSE(game.NewBlockGame(true));
    EXPECT_EQ(listener.confirmText, u"游戏正在进行中，真的要重新开始吗？");
    EXPECT_EQ(listener.confirmCaption, u"重新开始");
    EXPECT_TRUE(game.IsWon());

    listener.confirmAnswer = true;
    EXPECT_TRUE(game.NewBlockGame(true));
    EXPECT_FALSE(game.IsWon());
    EXPECT_EQ(game.DigitsRemaining(), game.DigitBlockCount());
    EXPECT_TRUE(game.ClockRunning());
    EXPECT_EQ(game.Score(), 0);
    EXPECT_EQ(game.Operations(), 0);
    EXPECT_EQ(game.Eliminated(), 0);
    EXPECT_EQ(game.LastEquation(), u"");
    EXPECT_EQ(ConsistencyFault(game), "");
    listener.Take();
    // After a new game, the won state no longer blocks hints.
    EXPECT_NE(game.StartHint().status, HintStatus::GameWon) << "hints work at once";

    // A game without operations restarts without asking.
    listener.Take();
    game.LoadBoard(Columns({u"5"}));
    EXPECT_TRUE(game.NewBlockGame(true));
    // Only the new game's change event appears, so no confirmation was asked for this board.
    EXPECT_EQ(listener.Take(), Events{"changed:board,statistics,digits,symbols,last,upper,lower"});
}

TEST_F(BlockGameTest, StaleWinTimerDoesNotEmptyANewBoard)
{
    Load(Columns({u"1+1", u"2"}));
    for (int place : {0, 1, 2})
        game.SelectUpper(place);
    ASSERT_TRUE(game.SelectLower(10).eliminated);
    ASSERT_TRUE(game.WinPending());
    // The new game starts while a win is still pending.
    game.NewBlockGame(false);
    // The stale win sequence then refuses to run, and the fresh board keeps all its digits.
    EXPECT_FALSE(game.RunWinSequence());
    EXPECT_EQ(game.DigitsRemaining(), game.DigitBlockCount());
    EXPECT_EQ(ConsistencyFault(game), "");
}

} // namespace
} // namespace tallix

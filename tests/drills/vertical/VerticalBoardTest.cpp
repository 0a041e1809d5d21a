// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/vertical/VerticalBoard.h"
#include "drills/vertical/VerticalGenerator.h"
#include "drills/vertical/screen/VerticalBoardLayout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace tallix;
using namespace tallix::vertical;

namespace {

// One cell as "<kind><character>@<column>,<row>": F fixed, I input, L rule, B bracket rule.
std::vector<std::string> Describe(const VerticalBoard& board)
{
    // Cells are described in board order, so the index of a token equals the cell index used by
    // Current, SetCurrent and the expected string; any kind that is not Fixed, Input or Line is
    // written as B.
    std::vector<std::string> cells;
    for (const BoardCell& cell : board.Cells()) {
        const char kind = cell.kind == CellKind::Fixed   ? 'F'
                          : cell.kind == CellKind::Input ? 'I'
                          : cell.kind == CellKind::Line  ? 'L'
                                                         : 'B';
        // Operators are stored as plain characters: the multiplication sign shows up as '*' and
        // the division sign as '/' in the expected tokens.
        cells.push_back(std::string(1, kind) + static_cast<char>(cell.ch) + "@" +
                        std::to_string(cell.column) + "," + std::to_string(cell.row));
    }
    return cells;
}

// Splitting on whitespace turns an empty cells string into an empty list, which is what the
// NoOperator case needs.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// name becomes the test's suffix, text is the exercise, cells the expected tokens and current the
// index of the starting cell.
struct LayoutCase
{
    const char* name;
    const char16_t* text;
    const char* cells;
    int current;
};

class BoardLayout : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(BoardLayout, PlacesEveryCell)
{
    const LayoutCase& c = GetParam();
    VerticalBoard board;
    board.Build(c.text, EmptyBoardString());
    EXPECT_EQ(Describe(board), Words(c.cells));
    EXPECT_EQ(board.Current(), c.current);
    // The expected string holds exactly the input cells' digits.
    const std::u16string& expected = board.Expected();
    // Example for 45 + 123: cells 10, 11 and 12 are the inputs 1, 6 and 8, so those positions hold
    // those digits, and every other position, including those past the last cell, holds kNoDigit.
    ASSERT_EQ(expected.size(), kBoardStringLength);
    for (std::size_t i = 0; i < kBoardStringLength; ++i) {
        const bool input = i < board.Cells().size() && board.Cells()[i].kind == CellKind::Input;
        EXPECT_EQ(expected[i], input ? board.Cells()[i].ch : kNoDigit) << i;
    }
    // Every layout stays inside the board area.
    if (board.Cells().empty())
        return;
    const CellRect extent = VerticalBoardLayout::Extent(board);
    EXPECT_GE(extent.left, VerticalBoardLayout::kBoardArea.left);
    EXPECT_GE(extent.top, VerticalBoardLayout::kBoardArea.top);
    EXPECT_LE(extent.right, VerticalBoardLayout::kBoardArea.right);
    EXPECT_LE(extent.bottom, VerticalBoardLayout::kBoardArea.bottom);
}

// Operands are right-aligned in column 7 and a single operator sits left of the widest row's
// leading digit, so 45 + 123 puts + at column 4, a rule over columns 4 to 7, and 168 in row 9,
// starting at cell 12, its units digit. For 23 × 45, the partial products 115 and 92 step one
// column left before the total 1035. A division writes its quotient above a bracket rule, and the
// divisor and '/' share one cell; a remainder, such as the 2 of 847 ÷ 5, is the last cell.
INSTANTIATE_TEST_SUITE_P(
    Examples, BoardLayout,
    ::testing::Values(
        LayoutCase{
            "Addition", u"45 + 123 = ?",
            "F4@6,6 F5@7,6 F+@4,7 F1@5,7 F2@6,7 F3@7,7 LL@4,8 LL@5,8 LL@6,8 LL@7,8 I1@5,9 I6@6,9 I8@7,9", 12},
        LayoutCase{"CarryUnderThePlus", u"95 + 17 = ?",
                   "F9@6,6 F5@7,6 F+@5,7 F1@6,7 F7@7,7 LL@5,8 LL@6,8 LL@7,8 I1@5,9 I1@6,9 I2@7,9", 10},
        LayoutCase{"EqualOperands", u"12 - 12 = ?",
                   "F1@6,6 F2@7,6 F-@5,7 F1@6,7 F2@7,7 LL@5,8 LL@6,8 LL@7,8 I0@7,9", 8},
        LayoutCase{"Chain", u"7 + 15 + 308 = ?",
                   "F7@7,5 F1@6,6 F5@7,6 F+@4,7 F3@5,7 F0@6,7 F8@7,7 LL@4,8 LL@5,8 LL@6,8 LL@7,8 I3@5,9 "
                   "I3@6,9 I0@7,9",
                   13},
        LayoutCase{
            "Multiplication", u"23 × 45 = ?",
            "F2@7,4 F3@8,4 F*@6,5 F4@7,5 F5@8,5 LL@5,6 LL@6,6 LL@7,6 LL@8,6 I1@6,7 I1@7,7 I5@8,7 I9@6,8 "
            "I2@7,8 LL@5,9 LL@6,9 LL@7,9 LL@8,9 I1@5,10 I0@6,10 I3@7,10 I5@8,10",
            11},
        LayoutCase{"OneDigitMultiplier", u"123 × 4 = ?",
                   "F1@5,5 F2@6,5 F3@7,5 F*@4,6 F4@7,6 LL@4,7 LL@5,7 LL@6,7 LL@7,7 I4@5,8 I9@6,8 I2@7,8", 11},
        LayoutCase{
            "ZeroInTheMultiplier", u"12 × 203 = ?",
            "F1@7,4 F2@8,4 F*@6,5 F2@6,5 F0@7,5 F3@8,5 LL@5,6 LL@6,6 LL@7,6 LL@8,6 I3@7,7 I6@8,7 I2@5,8 "
            "I4@6,8 LL@5,9 LL@6,9 LL@7,9 LL@8,9 I2@5,10 I4@6,10 I3@7,10 I6@8,10",
            11},
        LayoutCase{
            "Division", u"845 ÷ 5 = ?",
            "I1@5,2 I6@6,2 I9@7,2 BL@5,3 BL@6,3 BL@7,3 F5@4,3 F/@4,3 F8@5,3 F4@6,3 F5@7,3 I5@5,4 LL@5,5 "
            "LL@6,5 LL@7,5 I3@5,6 I4@6,6 I3@5,7 I0@6,7 LL@5,8 LL@6,8 LL@7,8 I4@6,9 I5@7,9 I4@6,10 I5@7,10 "
            "LL@5,11 LL@6,11 LL@7,11 I0@7,12",
            0},
        LayoutCase{
            "QuotientWithZero", u"1050 ÷ 5 = ?",
            "I2@5,4 I1@6,4 I0@7,4 BL@4,5 BL@5,5 BL@6,5 BL@7,5 F5@3,5 F/@3,5 F1@4,5 F0@5,5 F5@6,5 F0@7,5 "
            "I1@4,6 I0@5,6 LL@4,7 LL@5,7 LL@6,7 LL@7,7 I5@6,8 I5@6,9 LL@4,10 LL@5,10 LL@6,10 LL@7,10 I0@7,11",
            0},
        LayoutCase{"EvenDivision", u"84 ÷ 4 = ?",
                   "I2@5,4 I1@6,4 BL@5,5 BL@6,5 F4@4,5 F/@4,5 F8@5,5 F4@6,5 I8@5,6 LL@5,7 LL@6,7 I4@6,8 "
                   "I4@6,9 LL@5,10 LL@6,10 I0@6,11",
                   0},
        LayoutCase{
            "UnevenDivision", u"847 ÷ 5 = ?",
            "I1@5,2 I6@6,2 I9@7,2 BL@5,3 BL@6,3 BL@7,3 F5@4,3 F/@4,3 F8@5,3 F4@6,3 F7@7,3 I5@5,4 LL@5,5 "
            "LL@6,5 LL@7,5 I3@5,6 I4@6,6 I3@5,7 I0@6,7 LL@5,8 LL@6,8 LL@7,8 I4@6,9 I7@7,9 I4@6,10 I5@7,10 "
            "LL@5,11 LL@6,11 LL@7,11 I2@7,12",
            0},
        LayoutCase{"NoOperator", u"17 = ?", "", 0}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(VerticalBoard, BuildSaysWhyABoardIsEmpty)
{
    const struct
    {
        std::u16string text;
        LayoutProblem problem;
    } cases[] = {
        {u"45 + 123 = ?", LayoutProblem::None},
        {u"", LayoutProblem::NoOperator},
        {u"17 = ?", LayoutProblem::NoOperator},
        {u"5 ÷ 0 = ?", LayoutProblem::NoAnswer},
        {u"5 + + 1", LayoutProblem::NoAnswer},
        {u"1 - 2 = ?", LayoutProblem::NegativeAnswer},
        {u"1 + 2 × 3", LayoutProblem::NotAnOperand},
        {u"1.5 + 2.5", LayoutProblem::NotAnOperand},
        {u"1234567890123456 + 1", LayoutProblem::OperandTooWide},
        {u"2 × 3 × 4", LayoutProblem::OperandCount},
        {u"999999999999999 × 999999999999999", LayoutProblem::TableFull},
    };
    // Each case starts from a board already built from a valid exercise, so an empty Cells after a
    // failing Build shows the earlier cells were cleared.
    for (const auto& c : cases) {
        VerticalBoard board;
        board.Build(u"12 + 34 = ?", EmptyBoardString());
        EXPECT_EQ(board.Build(c.text, EmptyBoardString()), c.problem)
            << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(board.Cells().empty(), c.problem != LayoutProblem::None);
    }
}

TEST(VerticalBoard, OnlyBoardsInsideTheBoardAreaFitIt)
{
    VerticalBoard board;
    ASSERT_EQ(board.Build(u"99999 ÷ 9 = ?", EmptyBoardString()), LayoutProblem::None);
    EXPECT_TRUE(VerticalBoardLayout::FitsBoardArea(board));
    // Widths the drill never makes: laid out, but reaching past the area's left and right.
    ASSERT_EQ(board.Build(u"999999999999999 ÷ 999999999999998", EmptyBoardString()), LayoutProblem::None);
    EXPECT_FALSE(VerticalBoardLayout::FitsBoardArea(board));
    // A left edge of -350 shows the 15-digit division reaching far past the board area's left
    // side.
    EXPECT_EQ(VerticalBoardLayout::Extent(board).left, -350);
}

TEST(VerticalBoard, PixelRectanglesOfTheCellKinds)
{
    VerticalBoard board;
    board.Build(u"845 ÷ 5 = ?", EmptyBoardString());
    const auto& cells = board.Cells();
    // Columns are 40 pixels wide starting at 10 + 40 × column, so column 4 spans 170 to 210; an
    // input rectangle sits one pixel inside its column, and rules are one pixel tall.
    EXPECT_EQ(VerticalBoardLayout::RectOf(cells[0]), (CellRect{211, 90, 249, 128}));   // input (5, 2)
    EXPECT_EQ(VerticalBoardLayout::RectOf(cells[3]), (CellRect{210, 132, 250, 133}));  // bracket rule (5, 3)
    EXPECT_EQ(VerticalBoardLayout::RectOf(cells[6]), (CellRect{170, 129, 210, 169}));  // fixed (4, 3)
    EXPECT_EQ(VerticalBoardLayout::RectOf(cells[12]), (CellRect{210, 229, 250, 230})); // rule (5, 5)
    // The entry box lies a few pixels further inside the input rectangle, at 214 to 247 across and
    // 92 to 126 down.
    EXPECT_EQ(VerticalBoardLayout::EntryBoxOf(cells[0]), (CellRect{214, 92, 247, 126}));
    // A click hits the input box under it, never a rule or an operand digit.
    EXPECT_EQ(VerticalBoardLayout::InputCellAt(board, 230, 100), 0);
    EXPECT_EQ(VerticalBoardLayout::InputCellAt(board, 230, 229), std::nullopt);
    EXPECT_EQ(VerticalBoardLayout::InputCellAt(board, 190, 150), std::nullopt);
    EXPECT_EQ(VerticalBoardLayout::InputCellAt(board, 210, 100), std::nullopt); // the box's one-pixel margin
}

TEST(VerticalBoard, TwoOperandRowsMatchThePixelsOfTheRuleAndAnswer)
{
    VerticalBoard board;
    board.Build(u"45 + 123 = ?", EmptyBoardString());
    // Cell 6 is the rule on row 8 and cell 10 the answer's leading digit on row 9; the answer is
    // 38 pixels tall, like the division's quotient box.
    EXPECT_EQ(VerticalBoardLayout::RectOf(board.Cells()[6]).top, 349);
    EXPECT_EQ(VerticalBoardLayout::RectOf(board.Cells()[6]).bottom, 350);
    EXPECT_EQ(VerticalBoardLayout::RectOf(board.Cells()[10]).top, 370);
    EXPECT_EQ(VerticalBoardLayout::RectOf(board.Cells()[10]).bottom, 408);
}

TEST(VerticalBoard, StartCellFollowsTheEntries)
{
    VerticalBoard board;
    std::u16string entries = EmptyBoardString();
    // With the units box of 168 filled, the start moves on to the tens box, 11.
    entries[12] = u'8';
    board.Build(u"45 + 123 = ?", entries);
    EXPECT_EQ(board.Current(), 11);

    // A multiplication starts in its first partial product, even with the product filled.
    entries = EmptyBoardString();
    // Cell 11 is the units digit of the first partial product 115, so the start moves to 10 in
    // that same row.
    entries[11] = u'5';
    board.Build(u"23 × 45 = ?", entries);
    EXPECT_EQ(board.Current(), 10);

    // A division starts in the quotient's leading box even when that box is filled.
    entries[0] = u'1';
    board.Build(u"845 ÷ 5 = ?", entries);
    EXPECT_EQ(board.Current(), 0);
}

TEST(VerticalBoard, FilledStartBoxesKeepOrRepairTheCurrentCell)
{
    VerticalBoard board;
    std::u16string entries = EmptyBoardString();
    for (int i = 10; i <= 12; ++i)
        entries[static_cast<std::size_t>(i)] = u'1';
    board.Build(u"45 + 123 = ?", EmptyBoardString());
    ASSERT_TRUE(board.SetCurrent(10));
    // Rebuilding with boxes 10 to 12 filled keeps current at 10 because it is an input of the new
    // board.
    board.Build(u"45 + 123 = ?", entries);
    EXPECT_EQ(board.Current(), 10) << "the previous cell is a box of this board too";

    // From a division's quotient box (cell 0), which is an operand digit here, the board starts
    // where its rule starts instead.
    board.Build(u"845 ÷ 5 = ?", EmptyBoardString());
    ASSERT_EQ(board.Current(), 0);
    // The start lands on 12 although that box is filled.
    board.Build(u"45 + 123 = ?", entries);
    EXPECT_EQ(board.Current(), 12);
    EXPECT_TRUE(board.IsInputCell(board.Current()));
}

TEST(VerticalBoard, MovesWrapAndUpDownStayInTheColumn)
{
    VerticalBoard board;
    board.Build(u"23 × 45 = ?", EmptyBoardString());
    // Inputs: 9 10 11 (115), 12 13 (92), 18 19 20 21 (1035).
    struct Move
    {
        int from;
        BoardMove move;
        int to;
    };
    // Right from 11, the end of 115, goes to 12, the start of 92; from 13 it skips the rules 14 to
    // 17 to reach 18, and from 21 it wraps to 9. Down from 11 in column 8 skips the row of 92,
    // which has no cell there, and lands on 21; 18 is the only input in column 5, so Up keeps it.
    const Move moves[] = {
        {11, BoardMove::Right, 12}, {13, BoardMove::Right, 18}, {21, BoardMove::Right, 9},
        {9, BoardMove::Left, 21},   {18, BoardMove::Left, 13},  {11, BoardMove::Down, 21},
        {21, BoardMove::Down, 11},  {11, BoardMove::Up, 21},    {10, BoardMove::Down, 13},
        {13, BoardMove::Down, 20},  {10, BoardMove::Up, 20},    {18, BoardMove::Up, 18},
    };
    for (const Move& m : moves) {
        ASSERT_TRUE(board.SetCurrent(m.from));
        EXPECT_EQ(board.MoveTarget(m.move), m.to) << m.from << " " << static_cast<int>(m.move);
    }
    EXPECT_FALSE(board.SetCurrent(5)) << "a rule never becomes current";
    EXPECT_FALSE(board.SetCurrent(0)) << "nor does an operand digit";

    // A board with no cells gives no move target.
    VerticalBoard empty;
    empty.Build(u"12 = ?", EmptyBoardString());
    EXPECT_EQ(empty.MoveTarget(BoardMove::Right), std::nullopt);
}

TEST(VerticalBoard, WritingOrderFollowsThePaperAndStopsAtTheLast)
{
    const struct
    {
        const char16_t* text;
        std::vector<int> order; // every input cell, in the order the pupil writes them
    } cases[] = {
        {u"45 + 123 = ?", {12, 11, 10}},
        {u"23 × 45 = ?", {11, 10, 9, 13, 12, 21, 20, 19, 18}},
        // A division goes quotient digit by digit, each followed by its product and the difference
        // with the digits brought down; the 0 of 103 has no step of its own.
        {u"845 ÷ 5 = ?", {0, 11, 15, 16, 1, 18, 17, 22, 23, 2, 25, 24, 29}},
        {u"515 ÷ 5 = ?", {0, 11, 15, 16, 1, 2, 18, 17, 22}},
    };
    for (const auto& c : cases) {
        VerticalBoard board;
        ASSERT_EQ(board.Build(c.text, EmptyBoardString()), LayoutProblem::None);
        // The input cells are gathered by index, so each case's order must name as many cells as
        // the board has inputs.
        std::vector<int> inputs;
        for (std::size_t i = 0; i < board.Cells().size(); ++i)
            if (board.IsInputCell(static_cast<int>(i)))
                inputs.push_back(static_cast<int>(i));
        ASSERT_EQ(c.order.size(), inputs.size()) << "every input cell is in the order";
        for (std::size_t k = 0; k < c.order.size(); ++k) {
            ASSERT_TRUE(board.SetCurrent(c.order[k]));
            const std::optional<int> next = board.NextInWritingOrder();
            if (k + 1 < c.order.size())
                EXPECT_EQ(next, c.order[k + 1]) << "after " << c.order[k];
            else
                EXPECT_EQ(next, std::nullopt) << "nothing after the last cell " << c.order[k];
        }
    }
    VerticalBoard empty;
    empty.Build(u"12 = ?", EmptyBoardString());
    EXPECT_EQ(empty.NextInWritingOrder(), std::nullopt);
}

TEST(VerticalBoard, RandomModeWritesTheWidthsItReads)
{
    VerticalSettings settings;
    settings.randomDigits = 1;
    VerticalBoard board;
    // In random mode Build writes back the operand widths it reads, such as 5 and 3 for 12345 -
    // 678.
    board.Build(u"12345 - 678 = ?", EmptyBoardString(), &settings);
    EXPECT_EQ(settings.minuendDigits, 5);
    EXPECT_EQ(settings.subtrahendDigits, 3);
    board.Build(u"4321 × 12 = ?", EmptyBoardString(), &settings);
    EXPECT_EQ(settings.multiplicandDigits, 4);
    EXPECT_EQ(settings.multiplierDigits, 2);
    board.Build(u"9999 ÷ 3 = ?", EmptyBoardString(), &settings);
    EXPECT_EQ(settings.dividendDigits, 4);
    EXPECT_EQ(settings.divisorDigits, 1);

    VerticalSettings fixed;
    // Without randomDigits the settings stay at their defaults.
    board.Build(u"12345 - 678 = ?", EmptyBoardString(), &fixed);
    EXPECT_EQ(fixed, VerticalSettings{});
}

TEST(VerticalBoard, LargestLayoutsFitAndOversizedTextsGiveAnEmptyBoard)
{
    const std::u16string nine = u"999999999";
    std::u16string chain = nine;
    for (int i = 1; i < 9; ++i)
        chain += u" + " + nine;
    VerticalBoard board;
    board.Build(chain + u" = ?", EmptyBoardString());
    // Nine nine-digit operands give 81 digits, one plus sign, a 10-digit rule and the 10-digit sum
    // 8999999991: 102 cells.
    EXPECT_EQ(board.Cells().size(), 102u);
    board.Build(u"99999 × 99999 = ?", EmptyBoardString());
    // Ten operand digits plus the operator, five six-digit partial products (99999 × 9 = 899991),
    // two 10-digit rules and the 10-digit product make 71 cells.
    EXPECT_EQ(board.Cells().size(), 71u);
    board.Build(u"99999 ÷ 1 = ?", EmptyBoardString());
    EXPECT_LE(board.Cells().size(), 62u);

    std::u16string huge = nine;
    for (int i = 1; i < 14; ++i)
        huge += u" + " + nine;
    // Fourteen operands are too many: the board comes out empty and Expected goes back to the
    // empty board string.
    board.Build(huge + u" = ?", EmptyBoardString());
    EXPECT_TRUE(board.Cells().empty());
    EXPECT_EQ(board.Expected(), EmptyBoardString());
}

TEST(VerticalBoard, EveryGeneratedLayoutStaysOnTheBoard)
{
    // The widest settings of every operation and the random widths.
    VerticalSettings wide;
    wide.augendDigits = wide.addendDigits = wide.minuendDigits = wide.subtrahendDigits = 9;
    wide.multiplicandDigits = 5;
    wide.multiplierDigits = 5;
    wide.dividendDigits = 5;
    wide.divisorDigits = 1;
    wide.chainCount = 9;
    wide.chainDigits = 9;
    VerticalSettings random;
    random.randomDigits = 1;
    // settings is a copy, so the widths that random-mode Build writes back never reach wide or
    // random themselves.
    for (VerticalSettings settings : {wide, random}) {
        // A fixed seed of 99 makes the 3000 exercises per settings the same on every run.
        RandomSource source(99);
        for (int i = 0; i < 3000; ++i) {
            const std::u16string text = GenerateVerticalExercise(settings, source);
            VerticalBoard board;
            board.Build(text, EmptyBoardString(), &settings);
            ASSERT_TRUE(board.HasInputCells()) << std::string(text.begin(), text.end());
            EXPECT_TRUE(board.IsInputCell(board.Current()));
            const CellRect extent = VerticalBoardLayout::Extent(board);
            EXPECT_GE(extent.left, 10);
            EXPECT_GE(extent.top, 9);
            EXPECT_LE(extent.right, 545);
            EXPECT_LE(extent.bottom, 688);
        }
    }
}

} // namespace

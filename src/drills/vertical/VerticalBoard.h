// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The working board of the vertical drill: the selected exercise written out the way a pupil
// writes it on paper, cell by cell on a grid of columns and rows. Operand digits and signs are
// fixed cells, every digit the pupil has to write (the answer, the partial products of a long
// multiplication, the products and remainders of a long division) is an input cell, and rules
// are line cells. A cell's index in the table is also its position in the exercise's 128-character
// `expected` and `entries` strings.

#include "drills/vertical/VerticalSettings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallix::vertical {

enum class CellKind
{
    Fixed,       // an operand digit or a sign; drawn, never entered
    Input,       // ch is the digit expected there
    Line,        // a rule across the middle of its row
    BracketLine, // the long-division bracket's rule, at the top of the dividend's row
};

struct BoardCell
{
    char16_t ch = 0; // operand digit, '+', '-', '*', '/', the expected digit, or 'L' for a rule
    CellKind kind = CellKind::Fixed;
    int column = 0;
    int row = 0;

    bool operator==(const BoardCell&) const = default;
};

enum class BoardMove
{
    Left,  // previous input cell in table order, wrapping from the first to the last
    Right, // next input cell, wrapping from the last to the first
    Up,    // previous input cell of the same column, wrapping
    Down,  // next input cell of the same column, wrapping
};

// Why a text gives an empty board.
enum class LayoutProblem
{
    None,
    NoOperator,     // no +, -, × or ÷ in the text
    NoAnswer,       // the exact evaluator refuses the text (a bad expression, a division by zero)
    NegativeAnswer, // a difference below zero
    NotAnOperand,   // an operand that is not a whole number in digits (mixed operations, signs, decimals)
    OperandTooWide, // an operand of more than kMaxOperandWidth digits
    OperandCount,   // -, × and ÷ take two operands, + at least two
    TableFull,      // the layout needs more cells than the table holds
    NoLayout,       // the long division found no place for a step
};

// Operands beyond this width cannot come from the generator and would not fit the board anyway;
// refusing them keeps every remainder inside 64 bits.
inline constexpr std::size_t kMaxOperandWidth = 15;

// 128 characters: one per cell of the table, including the terminating one.
inline constexpr std::size_t kBoardStringLength = 128;
// The table holds this many cells before its terminating cell.
inline constexpr std::size_t kBoardCapacity = kBoardStringLength - 1;
// What an empty cell holds in `expected` and `entries`.
inline constexpr char16_t kNoDigit = u'N';

std::u16string EmptyBoardString();

class VerticalBoard
{
public:
    // Lays out `exerciseText` (as the generator writes it). `entries` (the pupil's digits so far)
    // decides where the pupil starts. In random mode the widths the subtraction, multiplication
    // and division layouts read are written into `settings`. A text without operator, or one
    // whose layout would not fit the table, gives an empty board; the result says why.
    LayoutProblem Build(std::u16string_view exerciseText, std::u16string_view entries,
                        VerticalSettings* settings = nullptr);
    void Clear();

    const std::vector<BoardCell>& Cells() const { return m_cells; }
    // The digit expected in every cell, kNoDigit elsewhere.
    const std::u16string& Expected() const { return m_expected; }

    int Current() const { return m_current; }
    // Makes `index` current if it is an input cell; returns whether it did.
    bool SetCurrent(int index);
    bool IsInputCell(int index) const;
    bool HasInputCells() const;

    // The input cell a move from the current cell leads to; the current cell itself when there is
    // no other, and nothing on a board without input cells.
    std::optional<int> MoveTarget(BoardMove move) const;

    // Every input cell in the order the working is written on paper: right to left along a row,
    // then the next row down; a long division one quotient digit and its step at a time.
    std::vector<int> WritingOrder() const;
    // The input cell written after the current one in that order. Nothing after the last one.
    std::optional<int> NextInWritingOrder() const;

private:
    bool Append(char16_t ch, CellKind kind, int column, int row);
    bool AppendDigits(std::u16string_view digits, CellKind kind, int lastColumn, int row);
    bool LayoutColumns(const std::vector<std::u16string>& operands, char16_t sign,
                       const std::u16string& answer, std::vector<int>& startCandidates);
    bool LayoutMultiplication(const std::u16string& a, const std::u16string& b, const std::u16string& answer,
                              std::vector<int>& startCandidates);
    bool LayoutDivision(const std::u16string& dividend, const std::u16string& divisor,
                        const std::u16string& answer);

    std::vector<BoardCell> m_cells;
    bool m_tableFull = false; // an Append found no room
    std::u16string m_expected = EmptyBoardString();
    int m_current = 0;
};

} // namespace tallix::vertical

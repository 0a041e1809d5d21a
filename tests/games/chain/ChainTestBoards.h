// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Boards for the chain game's tests, written row by row from the top: each cell a digit, followed
// by '*' for a target; spaces are ignored.

#include "games/chain/ChainGame.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tallix::test {

struct ChainBoardText
{
    std::array<int, chain::kBlockCount> digits{};
    std::array<bool, chain::kBlockCount> targets{};
};

inline ChainBoardText ParseChainRows(const std::vector<std::string>& rows)
{
    if (rows.size() != 10)
        throw std::invalid_argument("a chain board has ten rows");
    ChainBoardText board;
    for (int k = 0; k < 10; ++k) {
        int column = 0;
        for (const char ch : rows[k]) {
            if (ch == ' ')
                continue;
            if (ch == '*') {
                board.targets[k * 10 + column - 1] = true;
                continue;
            }
            if (ch < '0' || ch > '9' || column >= 10)
                throw std::invalid_argument("bad chain board row");
            board.digits[k * 10 + column] = ch - '0';
            ++column;
        }
        if (column != 10)
            throw std::invalid_argument("a chain board row has ten cells");
    }
    return board;
}

inline void LoadChainRows(chain::ChainGame& game, const std::vector<std::string>& rows, int level = 0)
{
    const ChainBoardText board = ParseChainRows(rows);
    game.LoadBoard(board.digits, board.targets, level);
}

// The digits of rows 10..19, top first, as the rows above (targets not shown).
inline std::vector<std::string> DigitRows(const chain::ChainGame& game)
{
    std::vector<std::string> rows;
    for (int row = chain::kTopRow; row <= chain::kBottomRow; ++row) {
        std::string line;
        for (int column = 0; column < chain::kColumns; ++column)
            line += static_cast<char>('0' + game.Block(game.BlockAt(column, row)).digit);
        rows.push_back(line);
    }
    return rows;
}

// A board of fives with `bottom` as its lowest row: fives read as no equation of three blocks
// (5 x 5 = 5 is false) and cannot complete one started elsewhere by accident.
inline std::vector<std::string> FivesWithBottom(const std::string& bottom)
{
    std::vector<std::string> rows(9, "5555555555");
    rows.push_back(bottom);
    return rows;
}

} // namespace tallix::test

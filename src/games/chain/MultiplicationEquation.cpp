// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/chain/MultiplicationEquation.h"

#include "expr/Expression.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace tallix::chain {

namespace {

// A cut of L + R digits: a is the first P digits, b the next L - P, c the last R.
struct Split
{
    int left;
    int firstFactor;
    int product;
};

// The cuts of three to eight digits, in the order they are tried.
const std::vector<Split>& SplitsFor(int digits)
{
    static const std::array<std::vector<Split>, 9> kSplits = {{
        {},
        {},
        {},
        {{2, 1, 1}},
        {{3, 2, 1}, {3, 1, 1}, {2, 1, 2}},
        {{4, 3, 1}, {4, 1, 1}, {3, 2, 2}, {3, 1, 2}},
        {{5, 4, 1}, {5, 1, 1}, {3, 2, 3}, {3, 1, 3}},
        {{6, 5, 1}, {6, 1, 1}, {4, 3, 3}, {4, 2, 3}, {4, 1, 3}},
        {{7, 6, 1}, {7, 1, 1}, {4, 3, 4}, {4, 2, 4}, {4, 1, 4}},
    }};
    static const std::vector<Split> kNone;
    return digits >= 0 && digits < static_cast<int>(kSplits.size()) ? kSplits[digits] : kNone;
}

bool HasLeadingZero(std::u16string_view number)
{
    return number.size() > 1 && number.front() == u'0';
}

} // namespace

std::u16string FindMultiplicationEquation(std::u16string_view digits)
{
    const int n = static_cast<int>(digits.size());
    for (const Split& split : SplitsFor(n)) {
        if (split.left + split.product != n)
            continue;
        const std::u16string_view a = digits.substr(0, split.firstFactor);
        const std::u16string_view b = digits.substr(split.firstFactor, split.left - split.firstFactor);
        const std::u16string_view c = digits.substr(split.left);
        if (HasLeadingZero(a) || HasLeadingZero(b) || HasLeadingZero(c))
            continue;
        std::u16string left(a);
        left += u'*';
        left += b;
        std::u16string value;
        try {
            value = expr::EvaluateExact(left);
        } catch (const expr::ExpressionError&) {
            continue;
        }
        if (value != c)
            continue;
        std::u16string equation(a);
        equation += u'×';
        equation += b;
        equation += u" = ";
        equation += c;
        return equation;
    }
    return {};
}

bool IsSelectionConnected(const ChainBoard& board, const ChainSelection& selection)
{
    if (selection.count == 0)
        return true;
    // Every selected block stands in its own cell, so a neighbouring cell holds a selected block
    // exactly when that block's column and row are both within one of the marked block's.
    std::array<int, kMaxSelection> columns{};
    std::array<int, kMaxSelection> rows{};
    for (int i = 0; i < selection.count; ++i) {
        columns[i] = board.blocks[selection.blocks[i]].column;
        rows[i] = board.blocks[selection.blocks[i]].row;
    }
    std::array<bool, kMaxSelection> marked{};
    std::array<int, kMaxSelection> stack{};
    int stackSize = 0;
    marked[0] = true;
    stack[stackSize++] = 0;
    int markedCount = 1;
    while (stackSize > 0) {
        const int from = stack[--stackSize];
        for (int i = 0; i < selection.count; ++i) {
            if (marked[i] || std::abs(columns[i] - columns[from]) > 1 || std::abs(rows[i] - rows[from]) > 1 ||
                !ChainBoard::IsBoardCell(columns[i], rows[i]))
                continue;
            marked[i] = true;
            ++markedCount;
            stack[stackSize++] = i;
        }
    }
    return markedCount == selection.count;
}

int SelectionScore(int blocks, int targets)
{
    if (targets == 0)
        return blocks * blocks - 9;
    return (blocks - targets) * (blocks - targets) + 10 * targets * targets;
}

} // namespace tallix::chain

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/blocks/EquationSearch.h"

#include "common/RandomSource.h"
#include "expr/Expression.h"

#include <string>

namespace tallix::blocks {

namespace {

constexpr int kPlus = 10;
constexpr int kMinus = 11;
constexpr int kTimes = 12;

// The draws below repeat until an available kind comes up. Over the generator's whole period a
// wanted residue is never more than 178 draws away mod 9 and 55 draws mod 3, so this ceiling is
// never reached; it only makes every loop provably finite.
constexpr int kDrawLimit = 1 << 16;

std::u16string NumberText(int value)
{
    const std::string narrow = std::to_string(value);
    return std::u16string(narrow.begin(), narrow.end());
}

// A digit 1..9 drawn uniformly among those still available (never `excluded`), taken from the
// counts. The digit 0 is never offered: a product with 0 has the value 0, which never eliminates.
std::optional<int> DrawDigit(BlockKindCounts& available, RandomSource& random, int excluded)
{
    bool any = false;
    for (int digit = 1; digit <= 9; ++digit)
        any = any || (digit != excluded && available[digit] > 0);
    if (!any)
        return std::nullopt;
    for (int draw = 0; draw < kDrawLimit; ++draw) {
        const int digit = random.NextRandom() % 9 + 1;
        if (digit != excluded && available[digit] > 0) {
            --available[digit];
            return digit;
        }
    }
    return std::nullopt;
}

// '+', '-' or '*' drawn uniformly among those available; '/' and parentheses never take part.
std::optional<int> DrawOperatorKind(BlockKindCounts& available, RandomSource& random)
{
    if (available[kPlus] <= 0 && available[kMinus] <= 0 && available[kTimes] <= 0)
        return std::nullopt;
    for (int draw = 0; draw < kDrawLimit; ++draw) {
        const int kind = kPlus + random.NextRandom() % 3;
        if (available[kind] > 0) {
            --available[kind];
            return kind;
        }
    }
    return std::nullopt;
}

bool FitsIn(const std::u16string& candidate, const BlockKindCounts& available)
{
    BlockKindCounts needed{};
    for (char16_t c : candidate) {
        const int kind = BlockKindIndex(c);
        if (kind < 0)
            return false;
        ++needed[kind];
    }
    for (int kind = 0; kind <= kTimes; ++kind) {
        if (needed[kind] > available[kind])
            return false;
    }
    return true;
}

std::optional<int> IntegerValue(const std::u16string& text)
{
    std::u16string value;
    try {
        value = expr::EvaluateExact(text);
    } catch (const expr::ExpressionError&) {
        return std::nullopt;
    }
    if (value.empty() || value.size() > 4)
        return std::nullopt;
    int n = 0;
    for (char16_t c : value) {
        if (!IsDigitBlock(c))
            return std::nullopt; // a fraction or a sign cannot come from these three blocks
        n = n * 10 + (c - u'0');
    }
    return n;
}

} // namespace

std::optional<EquationPair> FindEquation(const BlockKindCounts& kindCounts, RandomSource& random)
{
    BlockKindCounts available = kindCounts;

    const std::optional<int> first = DrawDigit(available, random, 0);
    if (!first)
        return std::nullopt;
    const std::optional<int> op = DrawOperatorKind(available, random);
    if (!op)
        return std::nullopt;
    // A difference of two equal digits is 0, which never eliminates.
    const std::optional<int> second = DrawDigit(available, random, *op == kMinus ? *first : 0);
    if (!second)
        return std::nullopt;

    int d1 = *first;
    int d2 = *second;
    if (*op == kMinus && d1 < d2)
        std::swap(d1, d2);

    EquationPair pair;
    pair.upper = {static_cast<char16_t>(u'0' + d1), BlockKindChar(*op), static_cast<char16_t>(u'0' + d2)};

    const std::optional<int> value = IntegerValue(pair.upper);
    if (!value || *value < 1)
        return std::nullopt;
    const int n = *value;

    for (int attempts = 0;;) {
        std::u16string candidate;
        if (available[kPlus] > 0) {
            const int r = random.NextRandom() % n;
            candidate = r == 0 ? NumberText(n) : NumberText(r) + u"+" + NumberText(n - r);
        } else if (available[kMinus] > 0) {
            const int k = random.NextRandom() % 9 + 1;
            candidate = NumberText(n + k) + u"-" + NumberText(k);
        } else {
            return std::nullopt;
        }
        // The candidate is drawn before the count is tested, so the last draw of a failed
        // search is never used even when it would have fitted.
        if (++attempts > kEquationMaxCandidates)
            return std::nullopt;
        if (candidate != pair.upper && FitsIn(candidate, available)) {
            pair.lower = std::move(candidate);
            return pair;
        }
    }
}

} // namespace tallix::blocks

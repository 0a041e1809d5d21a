// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/cards/CardSolver.h"

#include "expr/Expression.h"
#include "games/cards/CardTemplates.h"

#include <bitset>
#include <optional>
#include <utility>

namespace tallix::cards {

namespace {

using Quad = std::array<int, 4>;

// The 24 arrangements of the positions 0..3 in lexicographic order.
constexpr std::array<Quad, 24> kArrangements = {{
    {0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 3, 2, 1},
    {1, 0, 2, 3}, {1, 0, 3, 2}, {1, 2, 0, 3}, {1, 2, 3, 0}, {1, 3, 0, 2}, {1, 3, 2, 0},
    {2, 0, 1, 3}, {2, 0, 3, 1}, {2, 1, 0, 3}, {2, 1, 3, 0}, {2, 3, 0, 1}, {2, 3, 1, 0},
    {3, 0, 1, 2}, {3, 0, 2, 1}, {3, 1, 0, 2}, {3, 1, 2, 0}, {3, 2, 0, 1}, {3, 2, 1, 0},
}};

// Letter pairs in mask order: AB, AC, AD, BC, BD, CD.
constexpr std::array<std::pair<int, int>, 6> kPairs = {{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The first occurrence of `pattern` is followed by a non-digit (the end counts as one).
bool FirstFollowedByNonDigit(const std::u16string& text, std::u16string_view pattern)
{
    const std::size_t p = text.find(pattern);
    if (p == std::u16string::npos || p == 0)
        return false;
    return p + 3 >= text.size() || !IsDigit(text[p + 3]);
}

// A lone 1 multiplied from the left: the first "1 *" starts the text or follows a non-digit.
bool FirstIsLoneOneTimes(const std::u16string& text)
{
    const std::size_t p = text.find(u"1 *");
    if (p == std::u16string::npos)
        return false;
    return p == 0 || !IsDigit(text[p - 1]);
}

std::optional<double> EvaluateText(const std::u16string& text)
{
    try {
        return expr::EvaluateFloat(text);
    } catch (const expr::ExpressionError&) {
        return std::nullopt;
    }
}

} // namespace

int SolveCardPuzzle(const std::array<int, 4>& values, std::vector<std::u16string>& answers, double target)
{
    return SolveCardPuzzle(values, answers, target, CardSolverOptions{});
}

int SolveCardPuzzle(const std::array<int, 4>& values, std::vector<std::u16string>& answers, double target,
                    const CardSolverOptions& options)
{
    // A negative number turns into a sign in the text, which the grammar reads differently
    // (or rejects); only texts are trusted then.
    bool useTexts = options.evaluateTexts;
    for (int v : values)
        useTexts = useTexts || v < 0;

    // Input rank: the first position at which a number occurs, so equal numbers rank alike and
    // a quadruple of ranks stands for exactly one quadruple of numbers.
    Quad positionRank{};
    for (int k = 0; k < 4; ++k) {
        positionRank[k] = k;
        for (int j = 0; j < k; ++j)
            if (values[j] == values[k]) {
                positionRank[k] = positionRank[j];
                break;
            }
    }

    const auto& templates = CardTemplates();
    int count = 0;
    bool loneOneKept = false;
    std::optional<std::u16string> firstRemoved;

    for (int t = 0; t < kCardTemplateCount; ++t) {
        const CardTemplate& tpl = templates[t];
        // The quadruples already tried for this template, by their ranks in base 4.
        std::bitset<256> seen;
        for (const Quad& arrangement : kArrangements) {
            Quad q = {values[arrangement[0]], values[arrangement[1]], values[arrangement[2]],
                      values[arrangement[3]]};
            Quad rank = {positionRank[arrangement[0]], positionRank[arrangement[1]],
                         positionRank[arrangement[2]], positionRank[arrangement[3]]};

            // Within every group of interchangeable letters, numbers stand in input order.
            for (bool exchanged = true; exchanged;) {
                exchanged = false;
                for (int m = 0; m < 6; ++m) {
                    const auto [i, j] = kPairs[m];
                    if (tpl.mask[m] == '1' && rank[i] > rank[j]) {
                        std::swap(q[i], q[j]);
                        std::swap(rank[i], rank[j]);
                        exchanged = true;
                    }
                }
            }

            if (tpl.signPair && q[0] < q[1] && q[2] < q[3])
                continue;

            const int key = rank[0] * 64 + rank[1] * 16 + rank[2] * 4 + rank[3];
            const int groupsExchanged = rank[2] * 64 + rank[3] * 16 + rank[0] * 4 + rank[1];
            if (seen[key] || (tpl.pairGroup && seen[groupsExchanged]))
                continue;
            seen.set(key);

            std::optional<double> value;
            std::u16string text;
            if (useTexts) {
                text = CardTemplateText(t, q);
                value = EvaluateText(text);
            } else {
                value = EvaluateCardTemplate(t, q);
            }
            if (!value)
                continue;
            const double difference = *value - target;
            if (!(-1e-8 < difference && difference < 1e-8))
                continue;
            if (!useTexts)
                text = CardTemplateText(t, q);

            bool remove = false;
            if (FirstFollowedByNonDigit(text, u"/ 1") || FirstFollowedByNonDigit(text, u"* 1")) {
                remove = true;
            } else if (FirstIsLoneOneTimes(text)) {
                remove = loneOneKept;
                loneOneKept = true;
            }
            if (remove) {
                if (!firstRemoved)
                    firstRemoved = std::move(text);
                continue;
            }
            answers.push_back(std::move(text));
            ++count;
        }
    }

    if (count == 0 && firstRemoved && options.keepFirstRemovedAnswer) {
        answers.push_back(std::move(*firstRemoved));
        count = 1;
    }
    return count;
}

} // namespace tallix::cards

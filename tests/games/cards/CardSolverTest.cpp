// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/cards/CardSolver.h"
#include "expr/Expression.h"
#include "games/cards/CardTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <set>

using namespace tallix::cards;
using namespace tallix::expr;

namespace tallix {
namespace {

using Hand = std::array<int, 4>;

std::vector<std::string> Solve(const Hand& hand, double target = 24.0, CardSolverOptions options = {})
{
    std::vector<std::u16string> answers;
    const int count = SolveCardPuzzle(hand, answers, target, options);
    EXPECT_EQ(count, static_cast<int>(answers.size()));
    std::vector<std::string> out;
    for (const auto& a : answers)
        out.push_back(ToUtf8(a));
    return out;
}

struct KnownHand
{
    Hand hand;
    std::vector<std::string> answers;
};

TEST(CardSolverTest, KnownHandsInExactOrder)
{
    const KnownHand cases[] = {
        {{1, 2, 3, 4}, {"1 * 2 * 3 * 4", "( 1 + 2 + 3 ) * 4", "( 1 + 3 ) * ( 2 + 4 )"}},
        {{1, 2, 4, 12},
         {"1 * 4 * 12 / 2", "( 1 + 2 ) * 4 + 12", "12 / ( 1 - 2 / 4 )", "( 1 + 2 ) * ( 12 - 4 )"}},
        // Commutative operands follow the given order; the first "* 1" belongs to "* 12".
        {{12, 4, 2, 1},
         {"( 2 + 1 ) * 4 + 12", "( 4 - 2 ) * 12 * 1", "12 / ( 1 - 2 / 4 )", "( 2 + 1 ) * ( 12 - 4 )"}},
        // Its floating value misses 24 by far less than the tolerance.
        {{3, 3, 8, 8}, {"8 / ( 3 - 8 / 3 )"}},
        {{1, 1, 2, 12}, {"2 * 12 + 1 - 1", "( 1 + 2 - 1 ) * 12", "( 1 + 12 - 1 ) * 2", "12 / ( 1 - 1 / 2 )"}},
        {{6, 6, 6, 6}, {"6 + 6 + 6 + 6", "6 * 6 - 6 - 6"}},
        {{2, 4, 8, 10},
         {"2 + 4 + 8 + 10", "2 * 10 + 8 - 4", "4 * 8 + 2 - 10", "4 * 10 - 2 * 8", "( 2 + 10 ) * 8 / 4",
          "( 10 - 2 ) * 4 - 8", "( 10 - 4 ) * 8 / 2", "( 10 - 8 / 2 ) * 4", "( 4 * 10 + 8 ) / 2",
          "( 2 * 8 - 10 ) * 4", "( 8 / 4 + 10 ) * 2"}},
        {{13, 13, 13, 13}, {}},
        // Every answer of these orders falls to the lone-1 filters; the first one found stays.
        {{4, 1, 4, 5}, {"4 * 1 + 4 * 5"}},
        {{1, 1, 1, 12}, {"( 1 + 1 ) * 1 * 12"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Solve(c.hand), c.answers)
            << c.hand[0] << ' ' << c.hand[1] << ' ' << c.hand[2] << ' ' << c.hand[3];
}

TEST(CardSolverTest, OtherTargetsAndAppending)
{
    EXPECT_EQ(Solve({1, 2, 3, 4}, 10.0).front(), "1 + 2 + 3 + 4");
    std::vector<std::u16string> answers = {u"kept"};
    EXPECT_EQ(SolveCardPuzzle({3, 3, 8, 8}, answers), 1);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], u"kept");
}

TEST(CardSolverTest, LoneOneFiltersWithoutTheMend)
{
    CardSolverOptions unmended;
    unmended.keepFirstRemovedAnswer = false;
    EXPECT_TRUE(Solve({4, 1, 4, 5}, 24.0, unmended).empty());
    EXPECT_TRUE(Solve({1, 1, 1, 12}, 24.0, unmended).empty());
    // Where something survives the filters the mend changes nothing.
    EXPECT_EQ(Solve({12, 4, 2, 1}, 24.0, unmended), Solve({12, 4, 2, 1}));
    // Only the first lone "1 *" answer is kept.
    const auto answers = Solve({1, 2, 3, 4}, 24.0, unmended);
    EXPECT_EQ(std::count_if(answers.begin(), answers.end(),
                            [](const std::string& a) { return a.rfind("1 *", 0) == 0; }),
              1);
}

// Counts over every multiset of four values 1..13 in every order.
TEST(CardSolverTest, StatisticsOverAllMultisets)
{
    struct Tally
    {
        int multisets = 0, neverSolved = 0, orderDependent = 0, zeroInSomeOrder = 0, maxCount = 0;
    };
    Tally mended, unmended;
    CardSolverOptions off;
    off.keepFirstRemovedAnswer = false;
    for (int a = 1; a <= 13; ++a)
        for (int b = a; b <= 13; ++b)
            for (int c = b; c <= 13; ++c)
                for (int d = c; d <= 13; ++d) {
                    for (auto [tally, options] :
                         {std::pair{&mended, CardSolverOptions{}}, std::pair{&unmended, off}}) {
                        Hand hand = {a, b, c, d};
                        std::set<int> counts;
                        do {
                            std::vector<std::u16string> answers;
                            counts.insert(SolveCardPuzzle(hand, answers, 24.0, options));
                        } while (std::next_permutation(hand.begin(), hand.end()));
                        ++tally->multisets;
                        tally->neverSolved += counts == std::set<int>{0};
                        tally->orderDependent += counts.size() > 1;
                        tally->zeroInSomeOrder += counts.size() > 1 && counts.count(0);
                        tally->maxCount = std::max(tally->maxCount, *counts.rbegin());
                    }
                }
    EXPECT_EQ(unmended.multisets, 1820);
    EXPECT_EQ(unmended.neverSolved, 458);
    EXPECT_EQ(unmended.orderDependent, 108);
    EXPECT_EQ(unmended.zeroInSomeOrder, 30);
    EXPECT_EQ(unmended.maxCount, 11);
    // The mend: 0 only where no template reaches 24, whatever the order.
    EXPECT_EQ(mended.neverSolved, 458);
    EXPECT_EQ(mended.zeroInSomeOrder, 0);
    // Measured once: the mended count still depends on the order for these multisets.
    EXPECT_EQ(mended.orderDependent, 83);
    EXPECT_EQ(mended.maxCount, 11);
}

// The compiled templates must give bit for bit what the floating evaluator gives for the text,
// including which candidates fail on a zero divisor.
TEST(CardSolverTest, CompiledTemplatesMatchEvaluateFloat)
{
    std::vector<Hand> hands = {{0, 0, 0, 0}, {0, 1, 2, 3}, {7, 7, 0, 7}, {1000000, 3, 7, 2147483647}};
    std::uint32_t state = 12345;
    auto next = [&state](int n) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(n));
    };
    while (hands.size() < 150)
        hands.push_back({next(14), next(14), next(14), next(14)});
    hands.push_back({99, 98, 97, 96});

    int compared = 0, failures = 0;
    for (const Hand& hand : hands) {
        for (int t = 0; t < kCardTemplateCount; ++t) {
            Hand letters = hand;
            std::sort(letters.begin(), letters.end());
            do {
                const std::u16string text = CardTemplateText(t, letters);
                std::optional<double> expected;
                try {
                    expected = EvaluateFloat(text);
                } catch (const ExpressionError& e) {
                    EXPECT_TRUE(e.IsDivideByZero()) << ToUtf8(text);
                }
                const std::optional<double> actual = EvaluateCardTemplate(t, letters);
                ASSERT_EQ(actual.has_value(), expected.has_value()) << ToUtf8(text);
                if (actual) {
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(*actual), std::bit_cast<std::uint64_t>(*expected))
                        << ToUtf8(text);
                }
                ++compared;
                failures += !actual;
            } while (std::next_permutation(letters.begin(), letters.end()));
        }
    }
    EXPECT_GT(compared, 100000);
    EXPECT_GT(failures, 1000); // the zero divisors were exercised
}

// The whole search with texts and EvaluateFloat lists the same answers as the compiled search.
TEST(CardSolverTest, TextSearchGivesTheSameAnswers)
{
    CardSolverOptions texts;
    texts.evaluateTexts = true;
    int hands = 0;
    for (int a = 1; a <= 13; a += 2)
        for (int b = 1; b <= 13; b += 3)
            for (int c = 2; c <= 13; c += 2)
                for (int d = 1; d <= 13; d += 4) {
                    for (double target : {24.0, 10.0}) {
                        const Hand hand = {a, b, c, d};
                        ASSERT_EQ(Solve(hand, target), Solve(hand, target, texts))
                            << a << ' ' << b << ' ' << c << ' ' << d << " target " << target;
                    }
                    ++hands;
                }
    EXPECT_EQ(hands, 7 * 5 * 6 * 4);
}

TEST(CardSolverTest, NegativeNumbersGoThroughTheText)
{
    // A negative number becomes a sign in the text: "5 + -1" is not a valid text and is skipped,
    // while "( -1 / 5 + 5 ) * 5" reads the sign as a leading one.
    EXPECT_EQ(Solve({-1, 5, 5, 5}), std::vector<std::string>{"( -1 / 5 + 5 ) * 5"});
    EXPECT_TRUE(Solve({-3, 3, 8, 8}).empty());
}

} // namespace
} // namespace tallix

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// Speed of the card puzzle solver: one hand (well under a millisecond) and every multiset of
// four values 1..13 (well under a second).

#include "games/cards/CardSolver.h"

#include <benchmark/benchmark.h>

using namespace tallix::cards;

namespace {

void BM_SolveOneHand(benchmark::State& state)
{
    const std::array<int, 4> hand = {2, 4, 8, 10}; // the hand with the most answers
    std::vector<std::u16string> answers;
    for (auto _ : state) {
        answers.clear();
        benchmark::DoNotOptimize(tallix::cards::SolveCardPuzzle(hand, answers, 24.0));
    }
}
BENCHMARK(BM_SolveOneHand)->Unit(benchmark::kMicrosecond);

void BM_SolveUnsolvableHand(benchmark::State& state)
{
    const std::array<int, 4> hand = {13, 13, 13, 13};
    std::vector<std::u16string> answers;
    for (auto _ : state) {
        answers.clear();
        benchmark::DoNotOptimize(tallix::cards::SolveCardPuzzle(hand, answers, 24.0));
    }
}
BENCHMARK(BM_SolveUnsolvableHand)->Unit(benchmark::kMicrosecond);

void BM_SolveAllMultisets(benchmark::State& state)
{
    std::vector<std::u16string> answers;
    for (auto _ : state) {
        int total = 0;
        for (int a = 1; a <= 13; ++a)
            for (int b = a; b <= 13; ++b)
                for (int c = b; c <= 13; ++c)
                    for (int d = c; d <= 13; ++d) {
                        answers.clear();
                        total += tallix::cards::SolveCardPuzzle({a, b, c, d}, answers, 24.0);
                    }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_SolveAllMultisets)->Unit(benchmark::kMillisecond);

// The same search evaluating every candidate text with EvaluateFloat, for comparison.
void BM_SolveOneHandByText(benchmark::State& state)
{
    const std::array<int, 4> hand = {2, 4, 8, 10};
    tallix::cards::CardSolverOptions options;
    options.evaluateTexts = true;
    std::vector<std::u16string> answers;
    for (auto _ : state) {
        answers.clear();
        benchmark::DoNotOptimize(tallix::cards::SolveCardPuzzle(hand, answers, 24.0, options));
    }
}
BENCHMARK(BM_SolveOneHandByText)->Unit(benchmark::kMicrosecond);

} // namespace

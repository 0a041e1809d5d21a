// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "expr/Expression.h"

#include "common/RandomSource.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

using namespace tallix::expr;

namespace {

// Exact arithmetic keeps 8/3 as a fraction, so the bracket is 1/3 and the whole is 24.
const std::u16string kCard = u"8 / ( 3 - 8 / 3 )";
const std::u16string kBlock = u"12*3-45/9+(7-2)*1.5"; // a block-game pair side: 20 characters

// A drill exercise of 100 operators with brackets and decimals, about 600 characters.
std::u16string DrillExpression()
{
    tallix::RandomSource random(7);
    const char16_t ops[] = {u'+', u'-', u'*', u'/'};
    std::u16string t = u"12.5";
    for (int i = 0; i < 100; ++i) {
        t += u' ';
        t += ops[random.NextRandom() % 4];
        t += u' ';
        const bool group = i % 10 == 3;
        if (group)
            t += u"( ";
        // Digits run from 1 to 9, so each operand lies between 1.1 and 9.9 and no divisor is zero.
        t += std::u16string(1, static_cast<char16_t>(u'1' + random.NextRandom() % 9));
        t += u'.';
        t += std::u16string(1, static_cast<char16_t>(u'1' + random.NextRandom() % 9));
        if (group)
            t += u" + 3 )";
    }
    return t;
}

void BM_ExactCard(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tallix::expr::EvaluateExact(kCard));
}
void BM_FloatCard(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tallix::expr::EvaluateFloat(kCard));
}
void BM_ExactBlock(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tallix::expr::EvaluateExact(kBlock));
}
void BM_FloatBlock(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tallix::expr::EvaluateFloat(kBlock));
}
void BM_ExactDrill100(benchmark::State& state)
{
    const std::u16string text = DrillExpression();
    state.SetLabel(std::to_string(text.size()) + " chars");
    for (auto _ : state) {
        // Catching ExpressionError lets an iteration that throws still count; the float version
        // needs no handler.
        try {
            benchmark::DoNotOptimize(tallix::expr::EvaluateExact(text));
        } catch (const tallix::expr::ExpressionError&) {
        }
    }
}
void BM_FloatDrill100(benchmark::State& state)
{
    const std::u16string text = DrillExpression();
    for (auto _ : state)
        benchmark::DoNotOptimize(tallix::expr::EvaluateFloat(text));
}

std::u16string Repeat(std::u16string_view piece, int times)
{
    std::u16string text;
    // Reserving the full length first keeps the appends from reallocating while the multi-megabyte
    // texts are built.
    text.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The worst shapes of a ten-megabyte line (Robustness.TenMegabyteTextsEnd checks what they
// give): a literal of ten million nines, a decimal with ten million zeros, two million
// divisions, two million nested brackets. Target: a few seconds each.
void BM_ExactTenMegabyteTexts(benchmark::State& state)
{
    std::u16string text;
    // DenseRange(0, 3) gives the four shapes, and the default branch takes shape 3.
    switch (state.range(0)) {
    case 0:
        text = std::u16string(10'000'000, u'9');
        break;
    case 1:
        text = u"0." + std::u16string(10'000'000, u'0') + u"1";
        break;
    case 2:
        // "1" followed by two million "/7" pieces is 4,000,001 characters.
        text = u"1" + Repeat(u"/7", 2'000'000);
        break;
    default:
        text = Repeat(u"(", 2'000'000) + u"3/4" + Repeat(u")", 2'000'000);
        break;
    }
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(tallix::expr::EvaluateExact(text));
        } catch (const tallix::expr::ExpressionError&) {
        }
    }
}

BENCHMARK(BM_ExactCard);
BENCHMARK(BM_FloatCard);
BENCHMARK(BM_ExactBlock);
BENCHMARK(BM_FloatBlock);
BENCHMARK(BM_ExactDrill100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloatDrill100)->Unit(benchmark::kMicrosecond);
// Iterations(1) evaluates each ten-megabyte shape exactly once.
BENCHMARK(BM_ExactTenMegabyteTexts)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

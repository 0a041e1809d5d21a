// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// Speed of the vertical drill's logic: laying out the largest board of each operation (every
// selection in the list rebuilds the board, so it must stay far below 100 us) and generating a
// whole drill of 100 exercises (under 10 ms, so starting a drill never stalls).

#include "common/RandomSource.h"
#include "drills/vertical/VerticalBoard.h"
#include "drills/vertical/VerticalGenerator.h"

#include <benchmark/benchmark.h>

using namespace tallix;
using namespace tallix::vertical;

namespace {

std::u16string LargestChain()
{
    std::u16string text = u"987654321";
    for (int i = 1; i < 9; ++i)
        text += u" + 987654321";
    return text + u" = ?";
}

void BM_LayoutLargestBoard(benchmark::State& state, std::u16string text)
{
    VerticalBoard board;
    const std::u16string entries = EmptyBoardString();
    VerticalSettings settings;
    for (auto _ : state) {
        board.Build(text, entries, &settings);
        benchmark::DoNotOptimize(board.Cells().data());
    }
    state.counters["cells"] = static_cast<double>(board.Cells().size());
}
BENCHMARK_CAPTURE(BM_LayoutLargestBoard, Addition, std::u16string(u"987654321 + 987654321 = ?"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LayoutLargestBoard, ChainAddition, LargestChain())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LayoutLargestBoard, Subtraction, std::u16string(u"987654321 - 123456789 = ?"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LayoutLargestBoard, Multiplication, std::u16string(u"98765 × 98765 = ?"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LayoutLargestBoard, Division, std::u16string(u"97531 ÷ 2 = ?"))
    ->Unit(benchmark::kMicrosecond);

void BM_GenerateDrillOf100(benchmark::State& state, bool random)
{
    VerticalSettings settings;
    settings.exerciseCount = 100;
    settings.randomDigits = random ? 1 : 0;
    settings.augendDigits = settings.addendDigits = settings.minuendDigits = settings.subtrahendDigits = 9;
    settings.multiplicandDigits = settings.multiplierDigits = 5;
    settings.dividendDigits = 5;
    settings.divisorDigits = 1;
    settings.chainCount = 9;
    settings.chainDigits = 9;
    RandomSource source(1);
    std::uint32_t seed = 0;
    for (auto _ : state) {
        source.Seed(++seed * 2654435761u);
        std::vector<std::u16string> texts = GenerateVerticalExercises(settings, source);
        // The drill also works out every expected answer as the boards are laid out.
        for (const std::u16string& text : texts)
            benchmark::DoNotOptimize(ComputeExpectedAnswer(text));
        benchmark::DoNotOptimize(texts.data());
    }
}
BENCHMARK_CAPTURE(BM_GenerateDrillOf100, WidestWidths, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateDrillOf100, RandomWidths, true)->Unit(benchmark::kMillisecond);

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// Speed of making one set of the mixed-operation drill, as the screen does when a set starts.
// Targets: a set at the defaults well under 5 ms; every set the settings dialog allows, the
// crowded ones included, under 100 ms.

#include "drills/mixed/MixedGenerator.h"

#include <benchmark/benchmark.h>

#include <cstdint>

using namespace tallix::mixed;

namespace {

tallix::mixed::MixedDrillSettings Largest(bool result)
{
    tallix::mixed::MixedDrillSettings s;
    s.exerciseCount = 100;
    s.stepCount = 100;
    s.maxDigits = 8;
    s.maxDecimals = 8;
    s.maxBracketDepth = 5;
    s.askResult = result ? 1 : 0;
    return s;
}

// Settings that leave almost only the first number expandable: the slowest the dialog allows.
tallix::mixed::MixedDrillSettings Crowded(bool divide, bool subtract = false)
{
    tallix::mixed::MixedDrillSettings s;
    s.exerciseCount = 100;
    s.stepCount = 100;
    s.maxDigits = 1;
    s.maxDecimals = 0;
    s.maxBracketDepth = 0;
    s.allowAdd = 0;
    s.allowSubtract = divide && !subtract ? 0 : 1;
    s.allowMultiply = 0;
    s.allowDivide = divide ? 1 : 0;
    return s;
}

void RunSet(benchmark::State& state, const tallix::mixed::MixedDrillSettings& settings)
{
    std::uint32_t seed = 20261213;
    std::size_t characters = 0;
    for (auto _ : state) {
        tallix::RandomSource random(seed++);
        const auto set = tallix::mixed::GenerateMixedExerciseSet(settings, random);
        for (const auto& e : set)
            characters += e.exercise.size();
        benchmark::DoNotOptimize(set.data());
    }
    state.counters["chars/set"] =
        benchmark::Counter(static_cast<double>(characters), benchmark::Counter::kAvgIterations);
}

void BM_MixedSetDefaults(benchmark::State& state)
{
    RunSet(state, tallix::mixed::MixedDrillSettings{});
}
BENCHMARK(BM_MixedSetDefaults)->Unit(benchmark::kMicrosecond);

void BM_MixedSetLargestResultForm(benchmark::State& state)
{
    RunSet(state, Largest(true));
}
BENCHMARK(BM_MixedSetLargestResultForm)->Unit(benchmark::kMillisecond);

void BM_MixedSetLargestEquationForm(benchmark::State& state)
{
    RunSet(state, Largest(false));
}
BENCHMARK(BM_MixedSetLargestEquationForm)->Unit(benchmark::kMillisecond);

void BM_MixedSetCrowdedDivideOnly(benchmark::State& state)
{
    RunSet(state, Crowded(true));
}
BENCHMARK(BM_MixedSetCrowdedDivideOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MixedSetCrowdedSubtractAndDivide(benchmark::State& state)
{
    RunSet(state, Crowded(true, true));
}
BENCHMARK(BM_MixedSetCrowdedSubtractAndDivide)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MixedSetCrowdedSubtractOnly(benchmark::State& state)
{
    RunSet(state, Crowded(false));
}
BENCHMARK(BM_MixedSetCrowdedSubtractOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

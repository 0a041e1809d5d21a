// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// A 100-exercise worksheet with its key, from the generator to the PDF file on the disk, for both
// drills at their defaults and with their largest exercises. Target: under 1 s each.

#include "platform/worksheet/WorksheetPdf.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetExercises.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tallix;

namespace {

// The folder is a function-local static, made on the first call and removed when the program
// exits, so every iteration of every benchmark overwrites the same sheet.pdf inside it.
QString OutputPath()
{
    static QTemporaryDir folder;
    return QDir(folder.path()).filePath(QStringLiteral("sheet.pdf"));
}

// Only one of the two settings is read: mixedSheet picks the mixed layout with mixedSettings,
// otherwise the vertical one with verticalSettings.
void WriteSheet(benchmark::State& state, bool mixedSheet, const mixed::MixedDrillSettings& mixedSettings,
                const vertical::VerticalSettings& verticalSettings)
{
    // The text measure is taken once, before the timed loop, so its cost is not counted in any
    // iteration.
    const worksheet::TextMeasure measure = platform::SheetTextMeasure();
    // The seed goes 1, 2, 3 … across iterations, so each iteration generates a fresh set of
    // exercises rather than re-laying the same one.
    std::uint32_t seed = 1;
    for (auto _ : state) {
        const worksheet::SheetRequest request{std::u16string(worksheet::kMixedSheetTitle), seed, true};
        const worksheet::Sheet sheet =
            mixedSheet ? worksheet::LayOutMixedSheet(
                             request, worksheet::MixedSheetExercises(mixedSettings, seed), measure)
                       : worksheet::LayOutVerticalSheet(
                             request, worksheet::VerticalSheetExercises(verticalSettings, seed), measure);
        // A failed write reports the run as an error instead of giving a time for a sheet that
        // never reached the disk.
        if (!platform::WriteSheetPdf(sheet, OutputPath(), QStringLiteral("bench"), nullptr))
            state.SkipWithError("the PDF could not be written");
        // The counter is overwritten each iteration, so the reported figure is the page count of
        // the last sheet written.
        state.counters["pages"] = static_cast<double>(sheet.pages.size());
        ++seed;
    }
}

void MixedDefaults(benchmark::State& state)
{
    mixed::MixedDrillSettings settings;
    settings.exerciseCount = 100;
    // The vertical settings are a default-constructed placeholder, since a mixed sheet never reads
    // them.
    WriteSheet(state, true, settings, {});
}
BENCHMARK(MixedDefaults)->Unit(benchmark::kMillisecond);

// 100 operators of eight-digit numbers with eight decimals: about 40 lines an exercise.
void MixedLongest(benchmark::State& state)
{
    mixed::MixedDrillSettings settings;
    settings.exerciseCount = 100;
    settings.stepCount = 100;
    settings.maxDigits = 8;
    settings.maxDecimals = 8;
    settings.maxBracketDepth = 5;
    WriteSheet(state, true, settings, {});
}
BENCHMARK(MixedLongest)->Unit(benchmark::kMillisecond);

void VerticalDefaults(benchmark::State& state)
{
    vertical::VerticalSettings settings;
    settings.exerciseCount = 100;
    WriteSheet(state, false, {}, settings);
}
BENCHMARK(VerticalDefaults)->Unit(benchmark::kMillisecond);

// Nine nine-digit addends: the boards with the most cells.
void VerticalChains(benchmark::State& state)
{
    vertical::VerticalSettings settings;
    settings.exerciseCount = 100;
    // Turning off the four plain operations leaves the chain as the only kind, so every one of the
    // 100 exercises is a nine-addend board.
    settings.enableAdd = settings.enableSub = settings.enableMul = settings.enableDiv = 0;
    settings.enableChain = 1;
    settings.chainCount = 9;
    settings.chainDigits = 9;
    WriteSheet(state, false, {}, settings);
}
BENCHMARK(VerticalChains)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform name when the application object is constructed, so it is set first;
    // the offscreen platform lets the text measuring and PDF writing run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// Speed of a full repaint of the mixed drill screen's canvas with the longest exercise the
// settings allow (100 steps, 8 digits, 8 decimals, depth 5, equation form), its tick, the answer
// in the blank, the statistics and the percentage. Every typed character and every clock tick
// repaints, so a repaint must stay well under 4 ms.

#include "drills/mixed/screen/MixedDrillScreen.h"
#include "drills/mixed/screen/MixedSettingsDialog.h"
#include "platform/SkinButton.h"
#include "platform/reportlist/ReportList.h"

#include "BenchShell.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

using namespace tallix::mixed;
using namespace tallix::platform;

namespace {

tallix::mixed::MixedDrillScreen* g_screen = nullptr;

void BM_MixedScreenFullRepaint(benchmark::State& state)
{
    for (auto _ : state) {
        g_screen->Repaint(MixedDrillScreen::RefreshArea::All);
        benchmark::DoNotOptimize(g_screen->Canvas().constBits());
    }
    state.counters["characters"] = static_cast<double>(g_screen->LastLayout().text.size());
}
BENCHMARK(BM_MixedScreenFullRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    tallix::bench::UseOffscreenPlatform();
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("tallix"));
    // The screen writes its settings when it is destroyed: into a folder of its own, not the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    tallix::mixed::MixedSettingsDialog::SetResponder(
        [](tallix::mixed::MixedSettingsDialog& dialog) { dialog.CancelButton()->click(); });
    tallix::bench::BenchShell shell;
    g_screen = shell.Launch<tallix::mixed::MixedDrillScreen>();
    if (g_screen == nullptr)
        return 1;

    tallix::mixed::MixedDrillSettings& settings = g_screen->Settings();
    settings.exerciseCount = 100;
    settings.stepCount = 100;
    settings.maxDigits = 8;
    settings.maxDecimals = 8;
    settings.maxBracketDepth = 5;
    settings.askResult = 0;
    g_screen->SetSeedOverride(12345);
    // The set is waited for, however long it takes, so that the repaint has its exercise.
    g_screen->SetPrepareWait(std::chrono::minutes(5));
    g_screen->Button(tallix::mixed::MixedDrillScreen::kStartId)->click();

    // The longest exercise of the set, answered right, then the set ended: tick, answer in the
    // blank and the percentage are all drawn.
    tallix::platform::ReportList* list = g_screen->List();
    int longest = 0;
    for (int row = 1; row < list->RowCount(); ++row)
        if (list->CellText(row, 2).size() > list->CellText(longest, 2).size())
            longest = row;
    list->SelectRow(longest);
    g_screen->AnswerBox()->setText(list->CellText(longest, 3).left(15));
    if (list->CellText(longest, 3).size() <= 15)
        g_screen->OnSubmit();
    g_screen->Button(tallix::mixed::MixedDrillScreen::kStartId)->click();

    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}

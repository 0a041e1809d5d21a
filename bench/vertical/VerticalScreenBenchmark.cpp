// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// Speed of a full repaint of the vertical drill screen's canvas with the largest board (nine
// nine-digit addends) revealed in red and blue, its cross, the statistics and the score. Every
// digit typed and every clock tick repaints, so a repaint must stay well under 4 ms.

#include "drills/vertical/screen/VerticalDrillScreen.h"
#include "drills/vertical/screen/VerticalSettingsDialog.h"
#include "platform/SkinButton.h"

#include "BenchShell.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tallix::vertical;

namespace {

VerticalDrillScreen* g_screen = nullptr;

void BM_VerticalScreenFullRepaint(benchmark::State& state)
{
    for (auto _ : state) {
        g_screen->Repaint(VerticalDrillScreen::RefreshArea::All);
        benchmark::DoNotOptimize(g_screen->Canvas().constBits());
    }
    state.counters["cells"] = static_cast<double>(g_screen->Board().Cells().size());
}
BENCHMARK(BM_VerticalScreenFullRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    tallix::bench::UseOffscreenPlatform();
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("tallix"));
    // The screen writes its settings when it is destroyed: into a folder of its own, not the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    VerticalSettingsDialog::SetResponder(
        [](VerticalSettingsDialog& dialog) { dialog.CancelButton()->click(); });
    tallix::bench::BenchShell shell;
    g_screen = shell.Launch<VerticalDrillScreen>();
    if (g_screen == nullptr)
        return 1;

    VerticalSettings& settings = g_screen->Settings();
    settings = VerticalSettings{};
    settings.enableAdd = settings.enableSub = settings.enableMul = settings.enableDiv = 0;
    settings.chainCount = 9;
    settings.chainDigits = 9;
    g_screen->SetSeedOverride(12345);
    g_screen->Button(VerticalDrillScreen::kStartId)->click(); // start
    g_screen->Button(VerticalDrillScreen::kStartId)->click(); // end: every row revealed, the score shown
    if (g_screen->Board().Cells().size() < 100)
        return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

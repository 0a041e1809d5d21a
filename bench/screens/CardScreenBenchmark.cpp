// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// Speed of a full repaint of the card table's canvas (background, stamp, deck, hand, row,
// captions, problem list, answers, statistics and hint). The celebration ticks every 10 ms and
// every mouse move over a slot during a drag repaints, so a repaint must stay well under 4 ms.

#include "games/cards/screen/CardTableScreen.h"

#include "BenchShell.h"
#include "BusyCardTable.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace tallix::cards;

namespace {

tallix::cards::CardTableScreen* g_screen = nullptr;

void BM_CardScreenFullRepaint(benchmark::State& state)
{
    for (auto _ : state) {
        g_screen->Repaint({}); // redraws the whole canvas, copies nothing to the window
        benchmark::DoNotOptimize(g_screen->Canvas().constBits());
    }
}
BENCHMARK(BM_CardScreenFullRepaint)->Unit(benchmark::kMicrosecond);

void BM_CardScreenRepaintAfterDrop(benchmark::State& state)
{
    // The drop's repaint, window copy included.
    const CardTableChanges dropped = CardTableChange::Statistics | CardTableChange::Cards |
                                     CardTableChange::ProblemList | CardTableChange::Row;
    for (auto _ : state)
        g_screen->Repaint(dropped);
}
BENCHMARK(BM_CardScreenRepaintAfterDrop)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    tallix::bench::UseOffscreenPlatform();
    QApplication application(argc, argv);
    tallix::bench::BenchShell shell;
    g_screen = shell.Launch<tallix::cards::CardTableScreen>();
    if (g_screen == nullptr)
        return 1;

    tallix::bench::MakeCardTableBusy(g_screen->Table());

    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}

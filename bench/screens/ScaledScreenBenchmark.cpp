// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// Speed of a full repaint on a 3840 x 2160 screen: the frame shows the design at 2.8125 times its
// size, so the card table's canvas is 2760 x 1966 device pixels. Redrawing the whole canvas and
// copying it to the window must stay under 8 ms.

#include "games/cards/screen/CardTableScreen.h"
#include "platform/DisplayScale.h"

#include "BenchShell.h"
#include "BusyCardTable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

#include <cstdio>

using namespace tallix::cards;

namespace {

tallix::cards::CardTableScreen* g_screen = nullptr;

void BM_CardScreenFullRepaintAt4K(benchmark::State& state)
{
    for (auto _ : state) {
        g_screen->Repaint({});
        g_screen->RepaintCanvas(); // the whole canvas to the window
    }
}
BENCHMARK(BM_CardScreenFullRepaintAt4K)->Unit(benchmark::kMillisecond);

void BM_CardScreenCanvasAt4K(benchmark::State& state)
{
    for (auto _ : state) {
        g_screen->Repaint({});
        benchmark::DoNotOptimize(g_screen->Canvas().constBits());
    }
}
BENCHMARK(BM_CardScreenCanvasAt4K)->Unit(benchmark::kMillisecond);

// An offscreen screen of 3840 x 2160 at one device pixel per logical pixel.
void UseUhdOffscreenScreen()
{
    const QString config =
        QDir::tempPath() +
        QStringLiteral("/tallix-bench-uhd-%1.json").arg(QCoreApplication::applicationPid());
    QFile file(config);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(R"({"windowFrameMargins":false,"screens":[{"name":"U","x":0,"y":0,"width":3840,)"
                   R"("height":2160,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        file.close();
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
}

} // namespace

int main(int argc, char** argv)
{
    UseUhdOffscreenScreen();
    QApplication application(argc, argv);
    tallix::bench::BenchShell shell;
    g_screen = shell.Launch<tallix::cards::CardTableScreen>();
    if (g_screen == nullptr)
        return 1;
    std::printf("design scale %.4f, canvas %d x %d device pixels\n", tallix::platform::DesignScale(),
                g_screen->Canvas().width(), g_screen->Canvas().height());

    tallix::bench::MakeCardTableBusy(g_screen->Table());

    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}

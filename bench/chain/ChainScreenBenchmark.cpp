// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The chain screen's canvas: a full repaint of a busy board (a selection, a full history, the
// floating life change and the level text), and one frame of the falling animation after a clear
// of eight blocks (the blocks move, then the canvas is painted). Targets: under 4 ms and 2 ms.

#include "common/RandomSource.h"
#include "games/chain/ChainGame.h"
#include "games/chain/screen/ChainAnimator.h"
#include "games/chain/screen/ChainPainter.h"
#include "platform/Fonts.h"
#include "platform/MediaLibrary.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

using namespace tallix;
using namespace tallix::chain;

namespace {

// Runs the benchmark's frames when a clear is about to fall: each iteration moves the blocks by
// one frame and paints the canvas; when they have landed, the fall starts again from the top.
class FallBenchmark : public ChainGameListener
{
public:
    explicit FallBenchmark(benchmark::State& state) : m_state(state) {}

    void RunFall(ChainGame& game) override
    {
        ChainAnimator start;
        start.StartFall(game.Board(), game.FallMoves(), game.LandingList());
        ChainAnimator current = start;
        ChainPainter painter;
        QImage canvas(ChainLayout::kCanvasSize, QImage::Format_RGB32);
        const ChainCounters counters{0, 5, 30, 0};
        for (auto _ : m_state) {
            if (!current.FallFrame()) {
                m_state.PauseTiming();
                current = start;
                m_state.ResumeTiming();
                current.FallFrame();
            }
            painter.Paint(canvas, game, current, counters);
            benchmark::DoNotOptimize(canvas.constBits());
        }
        m_state.counters["falling"] = static_cast<double>(game.FallMoves().size());
    }

private:
    benchmark::State& m_state;
};

void BM_ChainCanvasFullRepaint(benchmark::State& state)
{
    RandomSource random(77);
    ChainGame game(random);
    game.RestartChainGame(false);
    game.SetLife(100000);
    for (int i = 0; i < 10; ++i) {
        game.UseHint();
        game.SubmitSelection();
    }
    game.UseHint();
    const ChainCounters counters{0, 7, 20, 0};
    ChainPainter painter;
    QImage canvas(ChainLayout::kCanvasSize, QImage::Format_RGB32);
    for (auto _ : state) {
        painter.Paint(canvas, game, ChainAnimator{}, counters);
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.counters["selected"] = game.Selection().count;
}
BENCHMARK(BM_ChainCanvasFullRepaint)->Unit(benchmark::kMillisecond);

void BM_ChainFallFrame(benchmark::State& state)
{
    RandomSource random(91);
    ChainGame game(random);
    game.RestartChainGame(false);
    std::array<int, kBlockCount> digits{};
    std::array<bool, kBlockCount> targets{};
    for (int index = 0; index < kBlockCount; ++index)
        digits[index] = game.Block(index).digit;
    // 0 x 999999 = 0 across the bottom row: eight columns fall at once.
    const int bottom[] = {0, 9, 9, 9, 9, 9, 9, 0};
    for (int column = 1; column <= 8; ++column)
        digits[90 + column] = bottom[column - 1];
    game.LoadBoard(digits, targets, kLevelCount - 1);
    for (int column = 1; column <= 8; ++column)
        game.SelectChainBlock(column, kBottomRow);
    FallBenchmark fall(state);
    game.SetListener(&fall);
    game.SubmitSelection();
}
BENCHMARK(BM_ChainFallFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tallix::platform::InstallFontSubstitutions();
    tallix::platform::MediaLibrary::Open();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tallix::platform::MediaLibrary::Close();
    return 0;
}

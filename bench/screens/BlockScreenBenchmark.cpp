// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// A full repaint of the block board screen's canvas: background, faded picture, a hundred
// blocks with two expressions and the markers of a hint, statistics, counts, expressions, the
// last equation and the hint text. Target: under 4 ms.

#include "common/RandomSource.h"
#include "games/blocks/BlockGame.h"
#include "games/blocks/BlockGameText.h"
#include "games/blocks/screen/BlockBoardPainter.h"
#include "platform/Fonts.h"
#include "platform/MediaLibrary.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

using namespace tallix::blocks;
using namespace tallix::platform;

namespace {

void BM_BlockCanvasFullRepaint(benchmark::State& state)
{
    using namespace tallix;
    RandomSource random(2024);
    BlockGame game(random);
    game.NewBlockGame(false);
    // A busy board: blocks in both expressions, a long last equation and the hint markers on.
    game.LoadBoard(
        u"1+2+3+4+5.5+4+3+2+1.7*8-9/(6)1234567890+-*/()12345678901234567890123456789012345678901234567890");
    for (int row = 0; row < 9; ++row)
        game.SelectUpper(PlaceIndex(0, row));
    for (int row = 0; row < 9; ++row)
        game.SelectLower(PlaceIndex(1, row));
    game.SelectUpper(PlaceIndex(2, 0));
    game.SelectLower(PlaceIndex(3, 0));
    game.StartHint(); // switches the markers on; the board keeps its selections when it gives up

    BlockBoardPainter painter;
    painter.SetPictureIndex(game.PictureIndex());
    QImage canvas(981, 699, QImage::Format_RGB32);
    const QString hint = QString::fromStdU16String(std::u16string(BlockHintText(BlockHint::Statistics)));
    for (auto _ : state) {
        painter.Paint(canvas, game, hint);
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.counters["blocks"] = 100 - game.Eliminated();
    state.counters["picture"] = painter.Picture().isNull() ? 0 : 1;
}
BENCHMARK(BM_BlockCanvasFullRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tallix::platform::InstallFontSubstitutions();
    tallix::platform::MediaLibrary::Open(); // the pictures of the build tree, when they are there
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tallix::platform::MediaLibrary::Close();
    return 0;
}

// Speed of a full repaint of the card table's canvas (background, stamp, deck, hand, row,
// captions, problem list, answers, statistics and hint). The celebration ticks every 10 ms and
// every mouse move over a slot during a drag repaints, so a repaint must stay well under 4 ms.

#include "app/CMainDlg.h"
#include "app/CtallixDlg.h"
#include "app/ModeRegistry.h"
#include "common/RandomSource.h"
#include "games/cards/screen/CGame1Dlg.h"
#include "platform/Fonts.h"
#include "platform/MediaLibrary.h"
#include "platform/PauseHelper.h"
#include "platform/SoundPlayer.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

tallix::CGame1Dlg* g_screen = nullptr;

void BM_CardScreenFullRepaint(benchmark::State& state)
{
    for (auto _ : state) {
        g_screen->Repaint(u"000000"); // redraws the whole canvas, copies nothing to the window
        benchmark::DoNotOptimize(g_screen->Canvas().constBits());
    }
}
BENCHMARK(BM_CardScreenFullRepaint)->Unit(benchmark::kMicrosecond);

void BM_CardScreenRepaintAfterDrop(benchmark::State& state)
{
    for (auto _ : state)
        g_screen->Repaint(u"111100"); // the drop's repaint, window copy included
}
BENCHMARK(BM_CardScreenRepaintAfterDrop)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tallix::InstallFontSubstitutions();
    tallix::MediaLibrary::Open(); // the real background and stamps when the bundle is built
    tallix::PauseHelper::SetInstantPauses(true);

    tallix::SoundPlayer sounds;
    sounds.SetOutputEnabled(false);
    tallix::PauseHelper pause;
    tallix::RandomSource random(1);
    tallix::ModeRegistry modes;
    tallix::RegisterModeScreen<tallix::CGame1Dlg>(modes, tallix::kModeCardGame);
    tallix::ShellServices services{sounds, pause, random, modes};
    tallix::CtallixDlg frame(services);
    frame.show();
    frame.MenuScreen()->Launch(tallix::kModeCardGame);
    g_screen = qobject_cast<tallix::CGame1Dlg*>(frame.ModeScreenFor(tallix::kModeCardGame));
    if (g_screen == nullptr)
        return 1;

    // A busy table: several problems dealt, one answered with its answers listed, a second one
    // half built in the row.
    tallix::CardTable& table = g_screen->Table();
    for (int i = 0; i < 5; ++i)
        table.DealProblem();
    table.SelectProblem(0);
    table.ClaimNoSolution();
    table.SelectProblem(4);
    for (int slot : {0, 15, 1, 17, 2})
        table.QuickMove(slot);

    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}

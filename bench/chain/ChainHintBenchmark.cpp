// The hint search on 1,000 boards of each kind: new games (one target), boards where every block
// is a target, and boards with a zero pair a few columns apart in the middle and no target, the
// search's longest walk. Targets: the worst board under 50 ms, the median under 5 ms.

#include "common/RandomSource.h"
#include "games/chain/ChainGame.h"
#include "games/chain/HintSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace tallix;
using namespace tallix::chain;

namespace {

constexpr int kBoards = 1000;

enum class BoardKind
{
    NewGame,
    AllTargets,
    ZeroPair,
};

std::vector<ChainBoard> MakeBoards(BoardKind kind)
{
    std::vector<ChainBoard> boards;
    RandomSource random(2718);
    ChainGame game(random);
    for (int i = 0; i < kBoards; ++i) {
        game.RestartChainGame(false);
        std::array<int, kBlockCount> digits{};
        std::array<bool, kBlockCount> targets{};
        for (int index = 0; index < kBlockCount; ++index) {
            digits[index] = game.Block(index).digit;
            targets[index] =
                kind == BoardKind::AllTargets || (kind == BoardKind::NewGame && game.Block(index).target);
        }
        if (kind == BoardKind::ZeroPair) {
            // No other zero, and the pair three to seven columns apart around the middle.
            for (int& digit : digits)
                digit = digit == 0 ? 1 + random.NextRandom() % 9 : digit;
            const int row = 3 + random.NextRandom() % 4;
            const int apart = 3 + random.NextRandom() % 5;
            const int left = (10 - apart) / 2;
            digits[row * 10 + left] = 0;
            digits[(row + random.NextRandom() % 2) * 10 + left + apart] = 0;
        }
        game.LoadBoard(digits, targets, 0);
        boards.push_back(game.Board());
    }
    return boards;
}

void BM_FindHint(benchmark::State& state, BoardKind kind)
{
    const std::vector<ChainBoard> boards = MakeBoards(kind);
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (const ChainBoard& board : boards) {
            const auto start = std::chrono::steady_clock::now();
            HintResult hint = FindHint(board);
            benchmark::DoNotOptimize(hint);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["worst_ms"] = times.back();
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["boards"] = static_cast<double>(times.size());
}

BENCHMARK_CAPTURE(BM_FindHint, new_games, BoardKind::NewGame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindHint, all_targets, BoardKind::AllTargets)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindHint, zero_pair, BoardKind::ZeroPair)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

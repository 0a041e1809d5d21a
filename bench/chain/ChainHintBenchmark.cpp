// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The hint search on 1,000 boards of each kind: new games (one target), boards where every block
// is a target, and boards with a zero pair a few columns apart in the middle and no target, the
// search's longest walk. Targets: the worst board under 50 ms, the median under 5 ms. Also the
// two crowded boards of the tests' data folder (fives and targets nearly everywhere, few other
// digits), each under 50 ms.

#include "common/RandomSource.h"
#include "games/chain/ChainGame.h"
#include "games/chain/HintSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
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

// A board file as tallix-tool chain hint reads it: an optional "level N" line, then ten rows.
ChainBoard ReadBoardFile(const std::string& name)
{
    std::ifstream file(std::string(TALLIX_CHAIN_BOARDS) + "/" + name);
    std::array<int, kBlockCount> digits{};
    std::array<bool, kBlockCount> targets{};
    int level = 1;
    int cells = 0;
    std::string word;
    while (file >> word) {
        if (word == "level") {
            file >> level;
            continue;
        }
        if (cells == kBlockCount || word.empty() || word[0] < '0' || word[0] > '9')
            throw std::runtime_error("bad board file " + name);
        digits[cells] = word[0] - '0';
        targets[cells] = word.size() == 2 && word[1] == '*';
        ++cells;
    }
    if (cells != kBlockCount)
        throw std::runtime_error("bad board file " + name);
    RandomSource random;
    ChainGame game(random);
    game.LoadBoard(digits, targets, level - 1);
    return game.Board();
}

void BM_FindHintOnFile(benchmark::State& state, const char* name)
{
    const ChainBoard board = ReadBoardFile(name);
    for (auto _ : state) {
        HintResult hint = FindHint(board);
        benchmark::DoNotOptimize(hint);
    }
}

BENCHMARK_CAPTURE(BM_FindHintOnFile, crowded_fives, "crowded-fives.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindHintOnFile, crowded_fives_mixed, "crowded-fives-mixed.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindHint, new_games, BoardKind::NewGame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindHint, all_targets, BoardKind::AllTargets)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindHint, zero_pair, BoardKind::ZeroPair)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

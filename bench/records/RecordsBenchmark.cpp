// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// What recording costs: the caller's part (queueing a finished set, on the window's thread), the
// writer's part (one transaction per set, on the store's thread) and the first use's opening.

#include "records/RecordDatabase.h"
#include "records/SqliteRecordStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace tallix::records;

namespace {

class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallix-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    std::filesystem::path File() const { return m_path / "records.sqlite"; }

private:
    std::filesystem::path m_path;
};

// A finished mixed-drill set of twenty exercises, three of them missed.
DrillSetRecord TypicalSet(int n)
{
    DrillSetRecord r;
    r.mode = Mode::Mixed;
    r.started = 1'780'000'000 + n * 600;
    r.durationSeconds = 300;
    r.settings = "两步 · 两位数 · 一位小数 · 加减乘除";
    r.exercises = 20;
    r.right = 17;
    r.wrong = 2;
    r.shown = 1;
    r.percent = 85;
    for (int i = 0; i < 3; ++i) {
        MissedExercise e;
        e.text = "( 3" + std::to_string(n % 50 + i) + ".5 + 12 ) × 4 - 7 = ?";
        e.expected = "170";
        e.lastAnswer = "171";
        e.shown = i == 2;
        e.form = "result";
        r.missed.push_back(e);
    }
    for (int i = 0; i < 17; ++i)
        r.answeredRight.push_back(std::to_string(i) + " × 8 = ?");
    return r;
}

void FillHistory(const std::filesystem::path& file, int sets)
{
    RecordDatabase db;
    db.OpenForRecording(file);
    for (int i = 0; i < sets; ++i)
        db.Write(TypicalSet(i));
}

void BM_QueueFinishedSet(benchmark::State& state)
{
    ScratchFolder folder;
    SqliteRecordStore store(folder.File());
    store.Record(TypicalSet(0)); // the first use opens the file
    store.Flush();
    int n = 1;
    for (auto _ : state)
        store.Record(TypicalSet(n++));
    // The store's destructor writes the queue after the timed loop.
}
BENCHMARK(BM_QueueFinishedSet)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// One transaction per set into a database that already holds `range(0)` sets.
void BM_WriteSet(benchmark::State& state)
{
    ScratchFolder folder;
    FillHistory(folder.File(), static_cast<int>(state.range(0)));
    RecordDatabase db;
    db.OpenForRecording(folder.File());
    int n = 0;
    for (auto _ : state)
        db.Write(TypicalSet(n++));
}
BENCHMARK(BM_WriteSet)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);

// The first use: creating or migrating, the integrity check and the default pupil.
void BM_OpenAtFirstUse(benchmark::State& state)
{
    ScratchFolder folder;
    FillHistory(folder.File(), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RecordDatabase db;
        db.OpenForRecording(folder.File());
    }
}
BENCHMARK(BM_OpenAtFirstUse)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The teacher's report over a large school: 1,000 pupils with 200 sets each and two missed
// exercises per set, read through the teacher's role (row-level security included). Goal: under
// 200 ms. Needs the server of scripts/with-postgres.sh (TALLIX_TEST_PG_URL).

#include "classroom/PgConnection.h"
#include "classroom/ServerRecords.h"
#include "classroom/ServerSchema.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace tallix::classroom;

namespace {

// A thousand pupils with kSetsEach sets each makes 200,000 set rows and, at two misses per set,
// 400,000 missed rows; BM_ClassReport expects one report row per pupil.
constexpr int kPupils = 1000;
constexpr int kSetsEach = 200;

// Without user and password, the conninfo string alone picks the role. The five-minute query
// timeout leaves room for the bulk inserts and VACUUM runs below.
std::unique_ptr<PgConnection> Connect(const std::string& conninfo, std::optional<std::string> user = {},
                                      std::optional<std::string> password = {})
{
    ConnectOptions options;
    options.conninfo = conninfo;
    options.user = std::move(user);
    options.password = std::move(password);
    options.queryTimeout = std::chrono::minutes(5);
    return std::make_unique<PgConnection>(options);
}

// The school's database, filled once per run; its connection string for the teacher.
std::string SchoolDatabase()
{
    // The lambda runs only on the first call, so the first benchmark pays for dropping and filling
    // the database and the later ones reuse it; if it throws, the static stays uninitialized and
    // the next call tries again.
    static const std::string url = [] {
        const char* server = std::getenv("TALLIX_TEST_PG_URL");
        if (!server)
            throw std::runtime_error("run under scripts/with-postgres.sh (TALLIX_TEST_PG_URL)");
        // These two statements go through short-lived connections to the server's own database,
        // not to tallix_bench.
        Connect(server)->Exec("DROP DATABASE IF EXISTS tallix_bench");
        Connect(server)->Exec("CREATE DATABASE tallix_bench");
        // Appends a libpq keyword so later connections open tallix_bench instead of the server's
        // default database.
        const std::string school = std::string(server) + " dbname=tallix_bench";
        auto admin = Connect(school);
        // The teacher role and password given here are the ones every benchmark connects with, and
        // the class is the one every report asks for.
        InitServer(*admin, {"tallix_teacher", "bench-teacher", "bench-pupil", {"三年级二班"}});
        // The cross join of the two series makes pupils 学生1 to 学生1000 with sets one hour apart;
        // every set with s divisible by 20, ten per pupil, is marked abandoned.
        admin->Exec(
            "INSERT INTO tallix.sets(uuid, class, pupil, mode, started, duration, settings, kind,"
            " exercises, right_count, wrong_count, shown_count, percent, problems, solved, hints, score,"
            " outcome, level, life, targets)"
            " SELECT gen_random_uuid(), '三年级二班', '学生' || p, 'mixed', 1780000000 + s * 3600, 300,"
            " '两步 · 两位数', CASE WHEN s % 20 = 0 THEN 'abandoned' ELSE 'normal' END, 20, 17, 2, 1,"
            " 85, 0, 0, 0, 0, '', 0, 0, 0"
            " FROM generate_series(1, $1::int) p, generate_series(1, $2::int) s",
            {std::to_string(kPupils), std::to_string(kSetsEach)});
        // Two rows per set, with the first operand taken from a hash of the set and position, so
        // there are at most 60 different texts.
        admin->Exec(
            "INSERT INTO tallix.missed(set_uuid, position, class, pupil, started, text, expected, answer,"
            " verdict, operation, operands, form, cards)"
            " SELECT uuid, i, class, pupil, started, '( ' || (abs(hashtext(uuid::text || i)) % 60) || ' + 12 "
            ") × 4 = ?',"
            " '1', '2', 'wrong', '', '', 'result', '' FROM tallix.sets, generate_series(1, 2) i");
        // The summary tables are rebuilt after the bulk inserts, and ANALYZE gives the planner the
        // statistics of the full tables before anything is timed.
        admin->Exec("SELECT tallix.rebuild_summaries()");
        admin->Exec("VACUUM ANALYZE tallix.sets");
        admin->Exec("VACUUM ANALYZE tallix.missed");
        admin->Exec("VACUUM ANALYZE tallix.pupil_totals");
        admin->Exec("VACUUM ANALYZE tallix.pupil_misses");
        return school;
    }();
    return url;
}

void BM_ClassReport(benchmark::State& state)
{
    auto teacher = Connect(SchoolDatabase(), "tallix_teacher", "bench-teacher");
    std::size_t pupils = 0;
    for (auto _ : state) {
        const auto report = ClassReport(*teacher, {std::string("三年级二班"), std::nullopt});
        pupils = report.size();
        benchmark::DoNotOptimize(report.data());
    }
    // SkipWithError marks the run as failed when row-level security or the query leaves out
    // pupils.
    if (pupils != kPupils)
        state.SkipWithError("the report does not have every pupil");
    state.counters["pupils"] = static_cast<double>(pupils);
}
BENCHMARK(BM_ClassReport)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ClassMistakes(benchmark::State& state)
{
    auto teacher = Connect(SchoolDatabase(), "tallix_teacher", "bench-teacher");
    for (auto _ : state)
        benchmark::DoNotOptimize(ClassMistakes(*teacher, {std::string("三年级二班"), std::nullopt}, 20));
}
BENCHMARK(BM_ClassMistakes)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A period of the history reads the sets themselves: the last 20 of each pupil's 200.
void BM_ClassReportSince(benchmark::State& state)
{
    auto teacher = Connect(SchoolDatabase(), "tallix_teacher", "bench-teacher");
    // The bound is the start of each pupil's set 180: 1780000000 + 180 × 3600 = 1780648000.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ClassReport(*teacher, {std::string("三年级二班"), 1780000000 + (kSetsEach - 20) * 3600}));
}
BENCHMARK(BM_ClassReportSince)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

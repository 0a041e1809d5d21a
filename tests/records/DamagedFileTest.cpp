// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "records/RecordDatabase.h"
#include "records/SqliteRecordStore.h"

#include "RecordsTestSupport.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace tallix::records;
using namespace tallix::records::test;

namespace {

// Tests of SqliteRecordStore with bad files and concurrent use. Damaged or foreign files must be
// renamed to a timestamped records.sqlite.broken- name and replaced by a fresh database. A file
// with a newer schema version must be left untouched, with recording stopped. Unusable paths must
// be reported once without blocking, and two writers at once or a full disk must lose no stored
// row. RunSql applies raw SQL through the sqlite3 C API, ValidDatabaseBytes builds a genuine
// multi-page database, and MovedAside lists renamed files. Results are read back through
// RecordDatabase opened for reading, and forked children report through their exit status.
void RunSql(const std::filesystem::path& file, const char* sql)
{
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this void helper, so the rest is skipped if SQLite cannot open
    // the file. The error message is printed when set and freed in either case.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// A records database of this program with enough rows to span many pages, in one file (no WAL).
std::string ValidDatabaseBytes()
{
    TempFolder folder;
    {
        SqliteRecordStore store(folder.File());
        for (int i = 0; i < 200; ++i)
            store.Record(MixedSet(Day(0) + i, {Missed("题 " + std::to_string(i), "1", "2")}));
    }
    // The store's scope has already closed. Leaving write-ahead mode folds the journal back into
    // the main file, so the returned bytes are a complete database on their own.
    RunSql(folder.File(), "PRAGMA journal_mode = DELETE");
    return ReadBytes(folder.File());
}

std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> moved;
    // Only names starting with records.sqlite.broken- match, so the fresh records.sqlite is never
    // counted.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("records.sqlite.broken-"))
            moved.push_back(entry.path());
    return moved;
}

struct DamageCase
{
    std::string name;
    std::function<void(const std::filesystem::path&)> make;
};

std::vector<DamageCase> DamageCases()
{
    // Being static, the valid database is built once and shared by every case. The lambdas need no
    // capture to use it.
    static const std::string valid = ValidDatabaseBytes();
    std::vector<DamageCase> cases;
    cases.push_back({"random bytes", [](const std::filesystem::path& file) {
                         // A fixed seed makes the random file the same on every run.
                         std::mt19937 random(7);
                         std::string bytes(8192, '\0');
                         for (char& c : bytes)
                             c = static_cast<char>(random());
                         WriteBytes(file, bytes);
                     }});
    cases.push_back({"text file", [](const std::filesystem::path& file) { WriteBytes(file, "我的记录\n"); }});
    for (const std::size_t length :
         {std::size_t{1}, std::size_t{100}, std::size_t{4096 + 17}, valid.size() / 2, valid.size() - 4096}) {
        cases.push_back(
            {"truncated at " + std::to_string(length),
             [length](const std::filesystem::path& file) { WriteBytes(file, valid.substr(0, length)); }});
    }
    cases.push_back({"foreign tables", [](const std::filesystem::path& file) {
                         // On a path with no file yet, this creates a valid SQLite database that
                         // holds only a table the store does not use.
                         RunSql(file, "CREATE TABLE sets(id INTEGER PRIMARY KEY, note TEXT)");
                     }});
    cases.push_back({"own version with a column missing", [](const std::filesystem::path& file) {
                         WriteBytes(file, valid);
                         // This is a real database of this program, except that the missed table
                         // loses its cards column, so its shape no longer matches.
                         RunSql(file, "ALTER TABLE missed DROP COLUMN cards");
                     }});
    cases.push_back({"own version with an extra table", [](const std::filesystem::path& file) {
                         WriteBytes(file, valid);
                         RunSql(file, "CREATE TABLE notes(text TEXT)");
                     }});
    cases.push_back({"damaged page", [](const std::filesystem::path& file) {
                         std::string bytes = valid;
                         // 600 bytes starting at offset 8192, inside the third page, are
                         // overwritten with one repeated byte.
                         for (std::size_t i = 4096 * 2; i < 4096 * 2 + 600; ++i)
                             bytes[i] = static_cast<char>(0x5a);
                         WriteBytes(file, bytes);
                     }});
    return cases;
}

class DamagedFile : public testing::TestWithParam<DamageCase>
{
};

TEST_P(DamagedFile, IsMovedAsideAndAFreshOneStarted)
{
    TempFolder folder;
    GetParam().make(folder.File());
    // The damaged bytes are read before the store opens, so the moved-aside copy can be compared
    // byte for byte.
    const std::string damaged = ReadBytes(folder.File());
    {
        SqliteRecordStore store(folder.File());
        store.Record(MixedSet(Day(3)));
        store.Flush();
        const std::vector<std::string> messages = store.TakeMessages();
        // Exactly one message must name the damage and the moved-aside file. The second Record and
        // Flush must add none.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("已损坏"), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("records.sqlite.broken-"), std::string::npos) << messages[0];
        store.Record(MixedSet(Day(4)));
        store.Flush();
        EXPECT_TRUE(store.TakeMessages().empty()) << "told once";
    }
    const auto moved = MovedAside(folder.Path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(ReadBytes(moved[0]) == damaged) << "the damaged file is kept as it was";
    const std::string name = moved[0].filename().string();
    // The name must be as long as the pattern, which has an eight-digit date and a six-digit time
    // after broken-.
    EXPECT_EQ(name.size(), std::string("records.sqlite.broken-YYYYMMDD-HHMMSS").size()) << name;
    RecordDatabase db;
    db.OpenForReading(folder.File());
    // Two sets means the Day(3) and Day(4) records, both in the fresh file, with nothing from the
    // damaged one.
    EXPECT_EQ(db.Sets({}).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFile, testing::ValuesIn(DamageCases()), tallix::test::NamedCase());

TEST(DamagedFile, NewerVersionIsLeftUntouchedAndRecordingStops)
{
    TempFolder folder;
    {
        SqliteRecordStore store(folder.File());
        store.Record(MixedSet(Day(0)));
    }
    // A user_version one above kSchemaVersion marks the file as written by a newer program.
    // Leaving write-ahead mode makes the bytes complete, so the before-and-after comparison covers
    // the whole database.
    RunSql(folder.File(),
           ("PRAGMA user_version = " + std::to_string(kSchemaVersion + 1) + "; PRAGMA journal_mode = DELETE")
               .c_str());
    const std::string before = ReadBytes(folder.File());
    {
        SqliteRecordStore store(folder.File());
        store.Record(MixedSet(Day(1)));
        store.Flush();
        // The store stops recording instead of rewriting or moving the file, and queries such as
        // LatestSets return nothing.
        EXPECT_FALSE(store.IsRecording());
        const std::vector<std::string> messages = store.TakeMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("更新版本"), std::string::npos) << messages[0];
        EXPECT_TRUE(store.LatestSets("我", 10).empty());
    }
    EXPECT_TRUE(ReadBytes(folder.File()) == before) << "the newer file is left untouched";
    EXPECT_TRUE(MovedAside(folder.Path()).empty());
}

struct UnusablePath
{
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path& folder)> make;
};

// Each maker returns the path handed to the store and sets up why it cannot be used: a directory
// in the file's place, a FIFO, a folder without write permission, or a regular file where the
// parent folder should be.
const UnusablePath kUnusablePaths[] = {
    {"a folder",
     [](const std::filesystem::path& folder) {
         std::filesystem::create_directory(folder / "records.sqlite");
         return folder / "records.sqlite";
     }},
    {"a FIFO",
     [](const std::filesystem::path& folder) {
         ::mkfifo((folder / "records.sqlite").c_str(), 0600);
         return folder / "records.sqlite";
     }},
    {"a read-only folder",
     [](const std::filesystem::path& folder) {
         ::chmod(folder.c_str(), 0500);
         return folder / "records.sqlite";
     }},
    {"a file in the folder's place",
     [](const std::filesystem::path& folder) {
         WriteBytes(folder / "tallix", "x");
         return folder / "tallix" / "records.sqlite";
     }},
};

class UnusableRecordsPath : public testing::TestWithParam<UnusablePath>
{
};

TEST_P(UnusableRecordsPath, IsToldOnceAndNeverBlocks)
{
    // The superuser ignores permission bits, so the read-only case could not fail and is skipped.
    if (std::string(GetParam().name) == "a read-only folder" && ::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes anywhere";
    TempFolder folder;
    const std::filesystem::path file = GetParam().make(folder.Path());
    SqliteRecordStore store(file);
    // Three Records and a Flush must all return although nothing can be stored. Chart is then
    // empty and AddPupil reports Failed, yet only one message results.
    for (int i = 0; i < 3; ++i)
        store.Record(MixedSet(Day(i)));
    store.Flush();
    EXPECT_FALSE(store.IsRecording());
    EXPECT_TRUE(store.Chart("我", Mode::Mixed, 0).empty());
    EXPECT_EQ(store.AddPupil("小明"), PupilChange::Failed);
    const std::vector<std::string> messages = store.TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("无法打开学习记录"), std::string::npos) << messages[0];
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnusableRecordsPath, testing::ValuesIn(kUnusablePaths),
                         tallix::test::NamedCase());

// Two copies of the program, each recording 1,000 sets into the same file at the same time.
TEST(TwoPrograms, RecordingAtOnceLoseNoRow)
{
    TempFolder folder;
    constexpr int kSets = 1000;
    const char* pupils[] = {"甲", "乙"};
    std::vector<pid_t> children;
    for (const char* pupil : pupils) {
        // Each pupil's 1,000 sets come from a separate child process with its own store on the
        // same file. The parent only forks and waits.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            bool quiet = false;
            {
                SqliteRecordStore store(folder.File());
                for (int i = 0; i < kSets; ++i) {
                    DrillSetRecord r =
                        MixedSet(Day(0) + i, {Missed("题" + std::to_string(i), "1", "2")}, {}, pupil);
                    // settings holds the set's index, so the reader can count 1,000 distinct
                    // values per pupil and see that no row was lost or merged.
                    r.settings = std::to_string(i);
                    store.Record(std::move(r));
                }
                store.Flush();
                quiet = store.TakeMessages().empty();
            }
            ::_exit(quiet ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    RecordDatabase db;
    db.OpenForReading(folder.File());
    for (const char* pupil : pupils) {
        std::set<std::string> settings;
        // The pupil goes in the first filter field, and the other fields are left empty or false.
        for (const SetRow& row : db.Sets({pupil, std::nullopt, std::nullopt, false, std::nullopt}))
            settings.insert(row.settings);
        EXPECT_EQ(settings.size(), static_cast<std::size_t>(kSets)) << pupil;
        EXPECT_EQ(db.OpenMistakes(pupil, Mode::Mixed).size(), static_cast<std::size_t>(kSets)) << pupil;
    }
    // An empty IntegrityProblems list shows the concurrent writes left a consistent file.
    EXPECT_TRUE(db.IntegrityProblems().empty());
}

// The moment two copies start together: one has begun writing the new, empty file while the other
// switches it to its write-ahead journal, which SQLite then refuses at once rather than waiting.
TEST(TwoPrograms, OneOpensWhileTheOtherIsWritingTheNewFile)
{
    TempFolder folder;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder.File().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock on the new file, so the store opens while another
    // connection is writing.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread finishWriting([other] {
        // The lock is released after 300 ms. The store must wait for it instead of failing, so it
        // records without any message.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });

    SqliteRecordStore store(folder.File());
    store.Record(MixedSet(Day(0)));
    store.Flush();
    finishWriting.join();
    sqlite3_close(other);

    EXPECT_TRUE(store.TakeMessages().empty());
    EXPECT_TRUE(store.IsRecording());
    // The one chart point is the Day(0) set recorded while the lock was held.
    EXPECT_EQ(store.Chart("我", Mode::Mixed, 0).size(), 1u);
}

} // namespace

namespace {

// A disk that stops taking bytes in the middle of the records (a file size limit in a child
// process stands in for a full disk): the failure is told once, later sets neither block nor
// throw, and what was written before stays readable.
TEST(FullDisk, IsToldOnceAndNothingThrows)
{
    TempFolder folder;
    {
        SqliteRecordStore store(folder.File());
        // The parent first creates a valid file with one set, which must still be readable after
        // the child's writes fail.
        store.Record(MixedSet(Day(0)));
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit is 256 KiB, while 200 sets with 8,000 bytes of settings each come to about 1.6
        // MB, so writing fails partway.
        const rlimit limit{256 * 1024, 256 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::size_t messages = 0;
        {
            SqliteRecordStore store(folder.File());
            for (int i = 0; i < 200; ++i) {
                DrillSetRecord r = MixedSet(Day(1) + i);
                r.settings = std::string(8000, 'x');
                store.Record(std::move(r));
            }
            store.Flush();
            messages = store.TakeMessages().size();
        }
        ::_exit(messages == 1 ? 0 : 10 + static_cast<int>(messages));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit status " << WEXITSTATUS(status);
    RecordDatabase db;
    db.OpenForReading(folder.File());
    // At least the set written before the child started must remain.
    EXPECT_GE(db.Sets({}).size(), 1u);
    EXPECT_TRUE(db.IntegrityProblems().empty());
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "records/RecordDatabase.h"
#include "records/SqliteRecordStore.h"

#include "RecordKindCases.h"
#include "RecordsTestSupport.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <regex>
#include <set>
#include <sys/stat.h>

using namespace tallix::records;
using namespace tallix::records::test;

namespace {

// A value of one SQL query on the file, through a connection of its own.
std::string Query(const std::filesystem::path& file, const char* sql)
{
    // A separate read-only connection sees only what the store has put in the file. The result is
    // the first column of the first row, or "(error)" when the statement fails or yields no row.
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    std::string value = "(error)";
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// An empty filter returns every set in the file.
std::vector<SetRow> AllSets(const std::filesystem::path& file)
{
    RecordDatabase db;
    db.OpenForReading(file);
    return db.Sets({});
}

class RecordKinds : public testing::TestWithParam<KindCase>
{
};

// The store lives in an inner scope, so it is destroyed before RecordDatabase opens the file to
// read it back.
TEST_P(RecordKinds, AreReadBackAsWritten)
{
    TempFolder folder;
    {
        SqliteRecordStore store(folder.File());
        GetParam().record(store);
    }
    RecordDatabase db;
    db.OpenForReading(folder.File());
    const std::vector<SetRow> sets = db.Sets({});
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(Fields(sets[0]), Fields(GetParam().expected));
    std::vector<MissedExercise> exercises;
    std::vector<MissedHand> hands;
    // Items are routed by the expected mode. A card round puts its hands in one list and
    // everything else goes to exercises, so a stray item shows up as a mismatch in one of the
    // lists.
    for (const ItemRow& item : db.Items(sets[0].id))
        GetParam().expected.mode == Mode::Cards ? hands.push_back(item.hand)
                                                : exercises.push_back(item.exercise);
    EXPECT_EQ(exercises, GetParam().expectedExercises);
    EXPECT_EQ(hands, GetParam().expectedHands);
}

// One test runs for each KindCase, named after it.
INSTANTIATE_TEST_SUITE_P(EachKind, RecordKinds, testing::ValuesIn(KindCases()), tallix::test::NamedCase());

// The folders data/tallix do not exist yet, so the store must create them. The folder must end up
// 0700 and the file 0600.
TEST(RecordStore, DatabaseIsCreatedOwnerOnlyWithWalAndTheCurrentVersion)
{
    TempFolder folder;
    const auto file = folder.Path() / "data" / "tallix" / "records.sqlite";
    {
        SqliteRecordStore store(file);
        // Opening is delayed, so constructing the store alone writes nothing to disk.
        EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is opened before the first use";
        store.Record(MixedSet(Day(0)));
        store.Flush();
        // No messages after Flush means no error was reported while writing.
        EXPECT_TRUE(store.TakeMessages().empty());
    }
    struct stat info
    {
    };
    ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
    // Masking with 0777 drops the file-type bits and keeps only the permission bits.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(Query(file, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(Query(file, "PRAGMA user_version"), std::to_string(kSchemaVersion));
    EXPECT_EQ(AllSets(file).size(), 1u);
}

// The migration from version 0, from an empty file and from a SQLite file that holds nothing yet,
// both keep what they are given and reach the current layout.
TEST(RecordStore, MigratesFromVersionZero)
{
    // Two starts are tried: a zero-byte file, and a valid SQLite file without tables whose page
    // size was changed to 8192.
    for (const bool emptyFile : {true, false}) {
        TempFolder folder;
        if (emptyFile) {
            WriteBytes(folder.File(), "");
        } else {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(folder.File().c_str(), &db), SQLITE_OK);
            // SQLite applies a new page_size to an existing database only when VACUUM rebuilds it.
            sqlite3_exec(db, "PRAGMA page_size = 8192; VACUUM", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        {
            SqliteRecordStore store(folder.File());
            store.Record(MixedSet(Day(0)));
            store.Flush();
            EXPECT_TRUE(store.TakeMessages().empty());
        }
        EXPECT_EQ(Query(folder.File(), "PRAGMA user_version"), std::to_string(kSchemaVersion));
        if (!emptyFile) {
            // The page size surviving shows the store migrated the given file in place rather than
            // making a new one.
            EXPECT_EQ(Query(folder.File(), "PRAGMA page_size"), "8192");
        }
        EXPECT_TRUE(std::filesystem::exists(folder.File()));
        EXPECT_EQ(AllSets(folder.File()).size(), 1u);
        // No file with "broken" in its name may appear beside the database after either start.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            EXPECT_EQ(entry.path().string().find("broken"), std::string::npos) << entry.path();
    }
}

// A file as the first layout left it (user_version 1), with two pupils, sets of both and a
// mistakes book: the second step keeps every row and gives every set its own UUID, waiting for
// the classroom server.
TEST(RecordStore, MigratesFromVersionOneGivingEverySetAUuid)
{
    // The version-1 layout is built by hand. Sets 1 and 2 belong to 小明 (mixed with one missed
    // exercise, cards with one missed hand), set 3 belongs to 我 (chain), and meta names pupil id 2
    // as chosen.
    TempFolder folder;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(folder.File().c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        const int rc = sqlite3_exec(
            db,
            "CREATE TABLE pupils(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);"
            "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
            "CREATE TABLE sets(id INTEGER PRIMARY KEY,"
            " pupil_id INTEGER NOT NULL REFERENCES pupils(id) ON DELETE CASCADE,"
            " mode TEXT NOT NULL, started INTEGER NOT NULL, duration INTEGER NOT NULL,"
            " settings TEXT NOT NULL, kind TEXT NOT NULL,"
            " exercises INTEGER NOT NULL, right_count INTEGER NOT NULL, wrong_count INTEGER NOT NULL,"
            " shown_count INTEGER NOT NULL, percent REAL NOT NULL,"
            " problems INTEGER NOT NULL, solved INTEGER NOT NULL, hints INTEGER NOT NULL, score INTEGER NOT "
            "NULL,"
            " outcome TEXT NOT NULL, level INTEGER NOT NULL, life INTEGER NOT NULL, targets INTEGER NOT "
            "NULL);"
            "CREATE INDEX sets_by_pupil ON sets(pupil_id, mode, started);"
            "CREATE TABLE missed(id INTEGER PRIMARY KEY,"
            " set_id INTEGER NOT NULL REFERENCES sets(id) ON DELETE CASCADE,"
            " text TEXT NOT NULL, expected TEXT NOT NULL, answer TEXT NOT NULL, verdict TEXT NOT NULL,"
            " operation TEXT NOT NULL, operands TEXT NOT NULL, form TEXT NOT NULL, cards TEXT NOT NULL);"
            "CREATE INDEX missed_by_set ON missed(set_id);"
            "CREATE TABLE mistakes(id INTEGER PRIMARY KEY,"
            " pupil_id INTEGER NOT NULL REFERENCES pupils(id) ON DELETE CASCADE,"
            " mode TEXT NOT NULL, text TEXT NOT NULL, expected TEXT NOT NULL,"
            " operation TEXT NOT NULL, operands TEXT NOT NULL, form TEXT NOT NULL,"
            " open INTEGER NOT NULL, times_missed INTEGER NOT NULL, first_missed INTEGER NOT NULL,"
            " last_missed INTEGER NOT NULL, right_days INTEGER NOT NULL, last_right_day INTEGER NOT NULL,"
            " UNIQUE(pupil_id, mode, text));"
            "INSERT INTO pupils VALUES(1, '我'), (2, '小明');"
            "INSERT INTO meta VALUES('chosen_pupil', '2');"
            "INSERT INTO sets VALUES(1, 2, 'mixed', 1772420400, 95, '两步', 'normal', 2, 1, 1, 0, 50, 0, 0, "
            "0, 0,"
            " '', 0, 0, 0), (2, 2, 'cards', 1772424000, 240, '', 'normal', 0, 0, 0, 0, 0, 6, 4, 1, 38, '', "
            "0, 0,"
            " 0), (3, 1, 'chain', 1772427600, 900, '', 'normal', 0, 0, 0, 0, 0, 0, 0, 0, 0, 'game over', 7, "
            "0,"
            " 31);"
            "INSERT INTO missed VALUES(1, 1, '2 + 3 = ?', '5', '6', 'wrong', '', '', 'result', ''),"
            " (2, 2, '3 8 8 3', '', '', 'wrong', '', '', '', '3 8 8 3');"
            "INSERT INTO mistakes VALUES(1, 2, 'mixed', '2 + 3 = ?', '5', '', '', 'result', 1, 1, 1772420400,"
            " 1772420400, 0, 0);"
            "PRAGMA user_version = 1;",
            nullptr, nullptr, &message);
        // On failure sqlite3_exec sets the error text, so it is printed only when present.
        EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
    }
    {
        SqliteRecordStore store(folder.File());
        // The chosen pupil stored as id '2' must resolve to the name 小明 after migration, and the
        // one open mistake must still be there.
        EXPECT_EQ(store.ChosenPupil(), "小明");
        EXPECT_EQ(store.OpenMistakes("小明", Mode::Mixed).size(), 1u);
        store.Record(MixedSet(Day(9)));
        store.Flush();
        EXPECT_TRUE(store.TakeMessages().empty());
    }
    EXPECT_EQ(Query(folder.File(), "PRAGMA user_version"), std::to_string(kSchemaVersion));
    RecordDatabase db;
    db.OpenForDelivery(folder.File());
    // The tests below expect the old sets in their old id order, followed by the set recorded
    // after migration.
    const std::vector<OutgoingSet> waiting = db.Undelivered(100);
    ASSERT_EQ(waiting.size(), 4u) << "the three old sets and the new one wait for the server";
    std::set<std::string> uuids;
    // This is the lowercase RFC 4122 version-4 form: the version digit is 4 and the variant digit
    // is one of 8, 9, a or b.
    const std::regex uuidV4("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (const OutgoingSet& set : waiting) {
        EXPECT_TRUE(std::regex_match(set.uuid, uuidV4)) << set.uuid;
        uuids.insert(set.uuid);
    }
    // Four distinct values in the set show that no two sets share a UUID.
    EXPECT_EQ(uuids.size(), 4u);
    EXPECT_EQ(waiting[0].row.pupil, "小明");
    ASSERT_EQ(waiting[0].items.size(), 1u);
    EXPECT_EQ(waiting[0].items[0].exercise.text, "2 + 3 = ?");
    ASSERT_EQ(waiting[1].items.size(), 1u);
    EXPECT_EQ(waiting[1].items[0].hand, (MissedHand{{3, 8, 8, 3}, false}));
    EXPECT_EQ(waiting[2].row.outcome, "game over");

    // Both Delivered and Refused take a set off the waiting list, so only the new set is left. The
    // rows themselves stay in the file.
    db.MarkDelivered({waiting[0].uuid, waiting[2].uuid}, Delivery::Delivered);
    db.MarkDelivered({waiting[1].uuid}, Delivery::Refused);
    EXPECT_EQ(db.WaitingCount(), 1);
    ASSERT_EQ(db.Undelivered(100).size(), 1u);
    EXPECT_EQ(db.Undelivered(100)[0].uuid, waiting[3].uuid);
    EXPECT_EQ(db.Sets({}).size(), 4u) << "delivered sets stay on the machine";
}

// There is no explicit Flush, so destroying the first store must be enough to leave the pupil, the
// choice and the set on disk.
TEST(RecordStore, ReopeningKeepsRowsAndTheChosenPupil)
{
    TempFolder folder;
    {
        SqliteRecordStore store(folder.File());
        ASSERT_EQ(store.AddPupil("小明"), PupilChange::Done);
        ASSERT_EQ(store.ChoosePupil("小明"), PupilChange::Done);
        store.Record(MixedSet(Day(0)));
    }
    SqliteRecordStore store(folder.File());
    EXPECT_EQ(store.ChosenPupil(), "小明");
    ASSERT_EQ(store.LatestSets("小明", 10).size(), 1u);
    EXPECT_TRUE(store.LatestSets("我", 10).empty());
}

TEST(PupilName, OneToTwelveChineseLettersOrDigits)
{
    // Length counts characters, not bytes. Twelve Chinese characters (36 bytes in UTF-8) pass, a
    // thirteenth fails, and twelve ASCII letters pass. Spaces, punctuation, emoji and full-width
    // letters are refused.
    const struct
    {
        const char* name;
        bool valid;
    } cases[] = {
        {"我", true},   {"Tom2", true},
        {"小明", true}, {"一二三四五六七八九十百千", true},
        {"", false},    {"一二三四五六七八九十百千万", false},
        {"a b", false}, {"名-", false},
        {"😀", false},   {"\xe4\xb8", false},
        {"ａ", false},  {"abcdefghijkl", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidPupilName(c.name), c.valid) << c.name;
}

TEST(RecordStore, PupilsAreAddedRenamedAndRemovedWithOnlyTheirOwnRows)
{
    TempFolder folder;
    SqliteRecordStore store(folder.File());
    // A new store starts with the single default pupil 我.
    ASSERT_EQ(store.Pupils().size(), 1u);
    EXPECT_EQ(store.Pupils()[0].name, "我");
    EXPECT_EQ(store.AddPupil("小红"), PupilChange::Done);
    EXPECT_EQ(store.AddPupil("小红"), PupilChange::NameTaken);
    EXPECT_EQ(store.AddPupil("a b"), PupilChange::InvalidName);
    EXPECT_EQ(store.AddPupil("Lee"), PupilChange::Done);
    EXPECT_EQ(store.RenamePupil("Lee", "李"), PupilChange::Done);
    // After the rename the old name no longer exists, so renaming it again finds no pupil.
    EXPECT_EQ(store.RenamePupil("Lee", "王"), PupilChange::NoSuchPupil);
    EXPECT_EQ(store.RenamePupil("李", "小红"), PupilChange::NameTaken);
    EXPECT_EQ(store.ChoosePupil("无名"), PupilChange::NoSuchPupil);

    // Both pupils miss the same exercise. After 小红 is removed, exactly one missed row and one
    // mistake (those of 李) must remain.
    store.Record(MixedSet(Day(0), {Missed("1 + 2 = ?", "3", "4")}, {}, "小红"));
    store.Record(MixedSet(Day(0), {Missed("1 + 2 = ?", "3", "5")}, {}, "李"));
    store.Record(BlockGameRecord{"李", Day(1), 60, false, 10});
    // 小红 is chosen first so that removing her checks the choice falls back to 我.
    ASSERT_EQ(store.ChoosePupil("小红"), PupilChange::Done);
    EXPECT_EQ(store.RemovePupil("小红"), PupilChange::Done);
    EXPECT_EQ(store.RemovePupil("小红"), PupilChange::NoSuchPupil);

    std::vector<std::string> names;
    for (const Pupil& p : store.Pupils())
        names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"我", "李"}));
    EXPECT_EQ(store.ChosenPupil(), "我") << "the removed pupil is no longer chosen";
    EXPECT_TRUE(store.LatestSets("小红", 10).empty());
    EXPECT_EQ(store.LatestSets("李", 10).size(), 2u);
    EXPECT_EQ(store.OpenMistakes("李", Mode::Mixed).size(), 1u);
    EXPECT_EQ(Query(folder.File(), "SELECT count(*) FROM missed"), "1");
    EXPECT_EQ(Query(folder.File(), "SELECT count(*) FROM mistakes"), "1");

    // Removing every pupil, the default one included, brings 我 back as the only pupil.
    EXPECT_EQ(store.RemovePupil("李"), PupilChange::Done);
    EXPECT_EQ(store.RemovePupil("我"), PupilChange::Done);
    ASSERT_EQ(store.Pupils().size(), 1u) << "the default pupil comes back when none is left";
    EXPECT_EQ(store.Pupils()[0].name, "我");
}

TEST(RecordStore, ChartTotalsAndLatestSets)
{
    TempFolder folder;
    SqliteRecordStore store(folder.File());
    DrillSetRecord first = MixedSet(Day(0), {Missed("a", "1", "2")}, {"b", "c", "d"});
    DrillSetRecord second = MixedSet(Day(20), {}, {"a", "b"});
    DrillSetRecord abandoned = MixedSet(Day(25), {Missed("e", "1", "2")}, {});
    abandoned.kind = SetKind::Abandoned;
    DrillSetRecord vertical = MixedSet(Day(26), {}, {"x"});
    vertical.mode = Mode::Vertical;
    store.Record(first);
    store.Record(second);
    store.Record(abandoned);
    store.Record(vertical);
    store.Record(CardRoundRecord{"", Day(27), 100, 5, 5, 0, 50, {}});
    store.Record(ChainGameRecord{"", Day(28), 100, true, 12, 3, 40});

    // Drill chart values are percent right per set. The first set has 1 missed and 3 right, so 3
    // of 4 gives 75, and the second has 2 of 2, giving 100. The cards chart uses the score (50)
    // and the chain chart the level (12).
    const std::vector<ChartPoint> mixed = store.Chart("我", Mode::Mixed, Day(-1));
    ASSERT_EQ(mixed.size(), 2u) << "the abandoned set is not counted";
    EXPECT_EQ(mixed[0].value, 75);
    EXPECT_EQ(mixed[0].date, "2026-03-02");
    EXPECT_EQ(mixed[1].value, 100);
    EXPECT_EQ(mixed[1].date, "2026-03-22");
    // A start of Day(1) leaves out the Day(0) set and keeps only the Day(20) one.
    EXPECT_EQ(store.Chart("我", Mode::Mixed, Day(1)).size(), 1u);
    ASSERT_EQ(store.Chart("我", Mode::Cards, 0).size(), 1u);
    EXPECT_EQ(store.Chart("我", Mode::Cards, 0)[0].value, 50);
    EXPECT_EQ(store.Chart("我", Mode::Chain, 0)[0].value, 12);

    const Totals week = store.TotalsSince("我", Day(22));
    EXPECT_EQ(week.sets, 3); // vertical, cards, chain; the abandoned set only adds its time
    EXPECT_EQ(week.exercises, 1);
    EXPECT_EQ(week.right, 1);
    EXPECT_EQ(week.rightPercent, 100);
    // Each MixedSet lasts 95 s: the abandoned set and the vertical one give 95 + 95, and the two
    // games add 100 each.
    EXPECT_EQ(week.secondsPractised, 95 + 95 + 100 + 100);
    const Totals month = store.TotalsSince("我", Day(-1));
    // Five sets are counted: the two mixed sets, the vertical set and the two games. Exercises are
    // 4 + 2 + 1 = 7 and right answers 3 + 2 + 1 = 6.
    EXPECT_EQ(month.sets, 5);
    EXPECT_EQ(month.exercises, 7);
    EXPECT_EQ(month.right, 6);

    // Latest sets come newest first, so the Day(28) chain game leads.
    const std::vector<SetRow> latest = store.LatestSets("我", 3);
    ASSERT_EQ(latest.size(), 3u);
    EXPECT_EQ(latest[0].mode, Mode::Chain);
    EXPECT_EQ(latest[1].mode, Mode::Cards);
    EXPECT_EQ(latest[2].mode, Mode::Vertical);
}

TEST(RecordStore, MistakesBookKeepsOpenEntriesAndTheReplaySetTakesTheTwentyOldest)
{
    TempFolder folder;
    SqliteRecordStore store(folder.File());
    // Sets are one second apart, and set i misses qi, so q0 is missed first and q24 last.
    for (int i = 0; i < 25; ++i)
        store.Record(MixedSet(Day(0, 8) + i, {Missed("q" + std::to_string(i), std::to_string(i), "x")}));
    store.Record(MixedSet(Day(1), {Missed("q0", "0", "y")}, {"q1", "q2"}));
    store.Record(MixedSet(Day(2), {}, {"q1", "q3"}));

    const std::vector<Mistake> open = store.OpenMistakes("我", Mode::Mixed);
    // q1 is right on Day(1) and Day(2), which closes it. q2 and q3 are right on one day only and
    // stay open, leaving 25 - 1 = 24.
    ASSERT_EQ(open.size(), 24u) << "q1 was answered right on two later days";
    EXPECT_EQ(open[0].text, "q0");
    EXPECT_EQ(open[0].timesMissed, 2);
    EXPECT_EQ(open[0].lastMissed, Day(1));
    EXPECT_EQ(open[0].expected, "0");
    EXPECT_EQ(open[0].form, "result");
    // Open entries come in order of first miss. q0 comes first even though it was missed again
    // later, then q2, since q1 is closed.
    EXPECT_EQ(open[1].text, "q2");
    EXPECT_TRUE(store.OpenMistakes("我", Mode::Vertical).empty());

    const std::vector<Mistake> replay = store.ReplaySet("我", Mode::Mixed);
    // The replay takes the twenty oldest open entries. These are q0 and q2 through q20, which is 1
    // + 19 = 20, so the last one is q20.
    ASSERT_EQ(replay.size(), 20u);
    EXPECT_EQ(replay.front().text, "q0");
    EXPECT_EQ(replay.back().text, "q20");
}

TEST(RecordStore, DataFolderFollowsTheEnvironment)
{
    // The current values are saved here and put back after the loop, so later tests see the
    // environment unchanged.
    const auto saved = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto xdg = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");
    const struct
    {
        const char* xdg;
        const char* home;
        std::optional<std::filesystem::path> folder;
    } cases[] = {
        {"/x/data", "/home/p", "/x/data/tallix"},
        {"relative", "/home/p", "/home/p/.local/share/tallix"},
        {nullptr, "/home/p", "/home/p/.local/share/tallix"},
        {nullptr, nullptr, std::nullopt},
        {"", "not/absolute", std::nullopt},
    };
    // XDG_DATA_HOME is used only when it is absolute. Otherwise HOME/.local/share is used, and
    // HOME must be absolute too, or there is no folder.
    for (const auto& c : cases) {
        c.xdg ? ::setenv("XDG_DATA_HOME", c.xdg, 1) : ::unsetenv("XDG_DATA_HOME");
        c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
        EXPECT_EQ(DataFolder(), c.folder) << (c.xdg ? c.xdg : "-") << ' ' << (c.home ? c.home : "-");
    }
    xdg ? ::setenv("XDG_DATA_HOME", xdg->c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    home ? ::setenv("HOME", home->c_str(), 1) : ::unsetenv("HOME");
}

TEST(RecordStore, WithoutAFolderNothingIsRecordedOrTold)
{
    // A store without a folder records nothing, lists nothing and reports nothing, yet still names
    // 我 as the chosen pupil.
    SqliteRecordStore store(std::nullopt);
    store.Record(MixedSet(Day(0)));
    store.Flush();
    EXPECT_FALSE(store.IsRecording());
    EXPECT_TRUE(store.LatestSets("我", 10).empty());
    EXPECT_EQ(store.ChosenPupil(), "我");
    EXPECT_TRUE(store.TakeMessages().empty());
}

} // namespace

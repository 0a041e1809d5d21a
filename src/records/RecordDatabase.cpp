// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "records/RecordDatabase.h"

#include "records/MistakeRule.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tallix::records {

namespace {

// Two copies of the program write the same file; a writer waits this long for the other's
// transaction (each a few milliseconds) before giving up on a set.
constexpr int kBusyTimeoutMs = 10000;

// A version-4 UUID for every set of a file of the first version.
constexpr const char* kGiveOldSetsUuids =
    "UPDATE sets SET uuid = lower(hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' ||"
    " substr(hex(randomblob(2)), 2) || '-' || substr('89ab', 1 + (abs(random()) % 4), 1) ||"
    " substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6)))";

// One step per version: kMigrations[v] takes a database from version v to v + 1.
const std::vector<std::vector<const char*>> kMigrations = {
    {
        "CREATE TABLE pupils(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
        "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
        "CREATE TABLE sets("
        " id INTEGER PRIMARY KEY,"
        " pupil_id INTEGER NOT NULL REFERENCES pupils(id) ON DELETE CASCADE,"
        " mode TEXT NOT NULL, started INTEGER NOT NULL, duration INTEGER NOT NULL,"
        " settings TEXT NOT NULL, kind TEXT NOT NULL,"
        " exercises INTEGER NOT NULL, right_count INTEGER NOT NULL, wrong_count INTEGER NOT NULL,"
        " shown_count INTEGER NOT NULL, percent REAL NOT NULL,"
        " problems INTEGER NOT NULL, solved INTEGER NOT NULL, hints INTEGER NOT NULL, score INTEGER NOT NULL,"
        " outcome TEXT NOT NULL, level INTEGER NOT NULL, life INTEGER NOT NULL, targets INTEGER NOT NULL)",
        "CREATE INDEX sets_by_pupil ON sets(pupil_id, mode, started)",
        "CREATE TABLE missed("
        " id INTEGER PRIMARY KEY,"
        " set_id INTEGER NOT NULL REFERENCES sets(id) ON DELETE CASCADE,"
        " text TEXT NOT NULL, expected TEXT NOT NULL, answer TEXT NOT NULL, verdict TEXT NOT NULL,"
        " operation TEXT NOT NULL, operands TEXT NOT NULL, form TEXT NOT NULL, cards TEXT NOT NULL)",
        "CREATE INDEX missed_by_set ON missed(set_id)",
        "CREATE TABLE mistakes("
        " id INTEGER PRIMARY KEY,"
        " pupil_id INTEGER NOT NULL REFERENCES pupils(id) ON DELETE CASCADE,"
        " mode TEXT NOT NULL, text TEXT NOT NULL, expected TEXT NOT NULL,"
        " operation TEXT NOT NULL, operands TEXT NOT NULL, form TEXT NOT NULL,"
        " open INTEGER NOT NULL, times_missed INTEGER NOT NULL, first_missed INTEGER NOT NULL,"
        " last_missed INTEGER NOT NULL, right_days INTEGER NOT NULL, last_right_day INTEGER NOT NULL,"
        " UNIQUE(pupil_id, mode, text))",
    },
    {
        // Every set gets a random name that the classroom server keys it by, so that a set sent
        // twice is stored once; sets recorded before get theirs here.
        "ALTER TABLE sets ADD COLUMN uuid TEXT",
        "ALTER TABLE sets ADD COLUMN delivered INTEGER NOT NULL DEFAULT 0",
        kGiveOldSetsUuids,
        "CREATE UNIQUE INDEX sets_by_uuid ON sets(uuid)",
        "CREATE INDEX sets_waiting ON sets(delivered) WHERE delivered = 0",
    },
};

// The columns of every table, as the migrations leave them; a file that has anything else was not
// written by this program.
struct TableColumns
{
    const char* table;
    std::vector<std::string> columns;
};

const std::vector<TableColumns> kLayoutVersion1 = {
    {"pupils", {"id", "name"}},
    {"meta", {"key", "value"}},
    {"sets", {"id",        "pupil_id",    "mode",        "started",     "duration", "settings", "kind",
              "exercises", "right_count", "wrong_count", "shown_count", "percent",  "problems", "solved",
              "hints",     "score",       "outcome",     "level",       "life",     "targets"}},
    {"missed",
     {"id", "set_id", "text", "expected", "answer", "verdict", "operation", "operands", "form", "cards"}},
    {"mistakes",
     {"id", "pupil_id", "mode", "text", "expected", "operation", "operands", "form", "open", "times_missed",
      "first_missed", "last_missed", "right_days", "last_right_day"}},
};

// The layout each version leaves: version 2 added the sets' uuid and delivered columns.
std::vector<TableColumns> LayoutOf(std::int32_t version)
{
    std::vector<TableColumns> layout = kLayoutVersion1;
    if (version >= 2)
        for (TableColumns& table : layout)
            if (std::string_view(table.table) == "sets") {
                table.columns.push_back("uuid");
                table.columns.push_back("delivered");
            }
    return layout;
}

class Statement
{
public:
    Statement(sqlite3* db, const char* sql) : m_db(db)
    {
        const int rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
        if (rc != SQLITE_OK)
            throw DatabaseError(rc & 0xff, sqlite3_errmsg(db));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_stmt); }

    Statement& Bind(int index, std::int64_t value)
    {
        Check(sqlite3_bind_int64(m_stmt, index, value));
        return *this;
    }
    Statement& Bind(int index, double value)
    {
        Check(sqlite3_bind_double(m_stmt, index, value));
        return *this;
    }
    Statement& Bind(int index, const std::string& value)
    {
        Check(
            sqlite3_bind_text(m_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int index, std::string_view value) { return Bind(index, std::string(value)); }

    // True while there is a row.
    bool Step()
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            throw DatabaseError(rc & 0xff, sqlite3_errmsg(m_db));
        return false;
    }

    std::int64_t Int(int column) const { return sqlite3_column_int64(m_stmt, column); }
    std::int32_t Int32(int column) const
    {
        return static_cast<std::int32_t>(sqlite3_column_int64(m_stmt, column));
    }
    double Real(int column) const { return sqlite3_column_double(m_stmt, column); }
    std::string Text(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column)))
                    : std::string();
    }

private:
    void Check(int rc)
    {
        if (rc != SQLITE_OK)
            throw DatabaseError(rc & 0xff, sqlite3_errmsg(m_db));
    }

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// BEGIN IMMEDIATE takes the write lock at once, so two programs never both hold a read lock and
// wait for each other to upgrade; the busy timeout covers the wait.
class Transaction
{
public:
    explicit Transaction(sqlite3* db, const char* begin = "BEGIN IMMEDIATE") : m_db(db) { Run(begin); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction()
    {
        if (!m_done)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit()
    {
        Run("COMMIT");
        m_done = true;
    }

private:
    void Run(const char* sql)
    {
        const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throw DatabaseError(rc & 0xff, sqlite3_errmsg(m_db));
    }

    sqlite3* m_db;
    bool m_done = false;
};

// What SQLite says of a file that is not a database or is damaged.
bool MeansDamaged(int code)
{
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT;
}

std::string CompactLocalTime(std::time_t t)
{
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::string SystemReason(int error)
{
    return std::strerror(error);
}

// Moves a damaged file and its journal files aside under one free name.
std::filesystem::path MoveAside(const std::filesystem::path& file)
{
    const std::string base = file.string() + ".broken-" + CompactLocalTime(std::time(nullptr));
    std::string target = base;
    for (int n = 2; ::access(target.c_str(), F_OK) == 0; ++n)
        target = base + "-" + std::to_string(n);
    if (::rename(file.c_str(), target.c_str()) != 0)
        throw DatabaseError(0, "cannot move the damaged file aside: " + SystemReason(errno));
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string companion = file.string() + suffix;
        if (::access(companion.c_str(), F_OK) == 0)
            ::rename(companion.c_str(), (target + suffix).c_str());
    }
    return target;
}

// Creates the file owner-only when it is missing; anything but a regular file in its place is
// refused before SQLite opens it (a FIFO would block).
void PrepareFile(const std::filesystem::path& file)
{
    struct stat info
    {
    };
    if (::stat(file.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            throw DatabaseError(0, file.string() + " is not a regular file");
        return;
    }
    if (errno != ENOENT)
        throw DatabaseError(0, file.string() + ": " + SystemReason(errno));
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST)
        throw DatabaseError(0, "cannot create " + file.string() + ": " + SystemReason(errno));
    if (fd >= 0)
        ::close(fd);
}

// An empty file becomes a database; anything else must begin with SQLite's header (SQLite itself
// takes a file shorter than its header for an empty database and would write over it).
bool StartsAsSqlite(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size == 0)
        return true;
    static constexpr char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                         'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    char start[16] = {};
    std::ifstream in(file, std::ios::binary);
    return in.read(start, sizeof start) && std::equal(start, start + 16, kHeader);
}

std::string JoinCards(const std::array<std::int32_t, 4>& cards)
{
    std::string text;
    for (const std::int32_t card : cards)
        text += (text.empty() ? "" : " ") + std::to_string(card);
    return text;
}

std::array<std::int32_t, 4> SplitCards(const std::string& text)
{
    std::array<std::int32_t, 4> cards{};
    std::size_t at = 0;
    for (std::int32_t& card : cards) {
        const std::size_t end = text.find(' ', at);
        card = std::stoi(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return cards;
}

// A version-4 UUID, from a generator seeded once per thread by the system's random source.
std::string NewSetUuid()
{
    thread_local std::mt19937_64 random{(std::uint64_t{std::random_device{}()} << 32) ^
                                        std::random_device{}()};
    std::uint64_t high = random();
    std::uint64_t low = random();
    high = (high & ~std::uint64_t{0xf000}) | 0x4000;                      // version 4
    low = (low & ~(std::uint64_t{0xc} << 60)) | (std::uint64_t{8} << 60); // variant 10xx
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xffff), static_cast<unsigned>(high & 0xffff),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xffffffffffffULL));
    return text;
}

constexpr const char* kSetColumns = "s.id, p.name, s.mode, s.started, s.duration, s.settings, s.kind, "
                                    "s.exercises, s.right_count, s.wrong_count,"
                                    " s.shown_count, s.percent, s.problems, s.solved, s.hints, s.score, "
                                    "s.outcome, s.level, s.life, s.targets";

// A row of a query that selects kSetColumns.
SetRow RowAt(const Statement& statement)
{
    SetRow row;
    row.id = statement.Int(0);
    row.pupil = statement.Text(1);
    row.mode = ModeFromWord(statement.Text(2)).value_or(Mode::Mixed);
    row.started = statement.Int(3);
    row.durationSeconds = statement.Int32(4);
    row.settings = statement.Text(5);
    row.kind = SetKindFromWord(statement.Text(6)).value_or(SetKind::Normal);
    row.exercises = statement.Int32(7);
    row.right = statement.Int32(8);
    row.wrong = statement.Int32(9);
    row.shown = statement.Int32(10);
    row.percent = statement.Real(11);
    row.problems = statement.Int32(12);
    row.solved = statement.Int32(13);
    row.hints = statement.Int32(14);
    row.score = statement.Int32(15);
    row.outcome = statement.Text(16);
    row.level = statement.Int32(17);
    row.life = statement.Int32(18);
    row.targetsCleared = statement.Int32(19);
    return row;
}

} // namespace

RecordDatabase::~RecordDatabase()
{
    Close();
}

void RecordDatabase::Close()
{
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void RecordDatabase::OpenConnection(const std::filesystem::path& file, int flags)
{
    Close();
    const int rc = sqlite3_open_v2(file.c_str(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
        Close();
        throw DatabaseError(rc & 0xff, file.string() + ": " + message);
    }
    sqlite3_extended_result_codes(m_db, 0);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    Exec("PRAGMA foreign_keys = ON");
}

void RecordDatabase::Exec(const char* sql)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const std::string text = message ? message : sqlite3_errmsg(m_db);
        sqlite3_free(message);
        throw DatabaseError(rc & 0xff, text);
    }
}

std::int32_t RecordDatabase::Version()
{
    Statement version(m_db, "PRAGMA user_version");
    version.Step();
    return version.Int32(0);
}

std::vector<std::string> RecordDatabase::IntegrityProblems()
{
    std::vector<std::string> problems;
    Statement check(m_db, "PRAGMA integrity_check");
    while (check.Step())
        if (const std::string line = check.Text(0); line != "ok")
            problems.push_back(line);
    return problems;
}

bool RecordDatabase::LayoutFitsVersion(std::int32_t version)
{
    if (version >= 1 && version <= kSchemaVersion)
        return HasOwnLayout(version);
    // Before the first migration the file holds nothing of anybody's.
    Statement tables(m_db, "SELECT count(*) FROM sqlite_schema");
    tables.Step();
    return version == 0 && tables.Int(0) == 0;
}

bool RecordDatabase::HasOwnLayout(std::int32_t version)
{
    std::set<std::string> expectedTables;
    for (const TableColumns& table : LayoutOf(version)) {
        expectedTables.insert(table.table);
        Statement info(m_db, "SELECT name FROM pragma_table_info(?) ORDER BY cid");
        info.Bind(1, std::string(table.table));
        std::vector<std::string> columns;
        while (info.Step())
            columns.push_back(info.Text(0));
        if (columns != table.columns)
            return false;
    }
    Statement tables(m_db,
                     "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    while (tables.Step())
        if (!expectedTables.contains(tables.Text(0)))
            return false;
    return true;
}

void RecordDatabase::Migrate()
{
    // Each step in its own transaction, so a step that fails leaves the previous version whole;
    // the version is read again inside it, since another copy of the program may have migrated.
    for (;;) {
        Transaction transaction(m_db);
        const std::int32_t version = Version();
        if (version >= static_cast<std::int32_t>(kMigrations.size()))
            return;
        for (const char* sql : kMigrations[static_cast<std::size_t>(version)])
            Exec(sql);
        Exec(("PRAGMA user_version = " + std::to_string(version + 1)).c_str());
        transaction.Commit();
    }
}

void RecordDatabase::EnterWalMode()
{
    // Switching the journal needs the file to itself for a moment, and SQLite answers "locked" at
    // once, without its busy handler, while another copy of the program is reading it (as it does
    // when both start together). So the wait the busy timeout gives every other statement is
    // given here by hand.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    for (;;) {
        try {
            Exec("PRAGMA journal_mode = WAL");
            return;
        } catch (const DatabaseError& error) {
            if (error.Code() != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline)
                throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

RecordDatabase::OpenResult RecordDatabase::OpenForRecording(const std::filesystem::path& file)
{
    OpenResult result;
    for (int attempt = 0;; ++attempt) {
        PrepareFile(file);
        bool damaged = !StartsAsSqlite(file);
        try {
            if (!damaged) {
                OpenConnection(file, SQLITE_OPEN_READWRITE);
                // One snapshot for the version and the layout, so that another copy of the program
                // migrating the same file meanwhile is seen before or after, never half-way.
                Transaction probe(m_db, "BEGIN");
                const std::int32_t version = Version();
                if (version > kSchemaVersion) {
                    probe.Commit();
                    Close();
                    result.status = OpenStatus::Newer;
                    result.version = version;
                    return result;
                }
                damaged = !IntegrityProblems().empty() || !LayoutFitsVersion(version);
                probe.Commit();
            }
            if (!damaged) {
                EnterWalMode();
                Exec("PRAGMA synchronous = NORMAL");
                try {
                    Migrate();
                } catch (const DatabaseError& error) {
                    // A statement of the layout refused by the file's own tables: not this
                    // program's database.
                    if (error.Code() != SQLITE_ERROR)
                        throw;
                    damaged = true;
                }
                damaged = damaged || !HasOwnLayout(kSchemaVersion);
            }
        } catch (const DatabaseError& error) {
            if (!MeansDamaged(error.Code()))
                throw;
            damaged = true;
        }
        if (!damaged) {
            EnsureDefaultPupil();
            return result;
        }
        Close();
        if (attempt > 0)
            throw DatabaseError(SQLITE_CORRUPT, "a fresh records file was damaged at once");
        result.movedTo = MoveAside(file);
        result.status = OpenStatus::ReplacedDamaged;
    }
}

namespace {

// Reading and delivering open an existing file only: a directory, a FIFO or nothing there is an
// error, never a new database.
void RequireRegularFile(const std::filesystem::path& file)
{
    struct stat info
    {
    };
    if (::stat(file.c_str(), &info) != 0)
        throw DatabaseError(0, file.string() + ": " + SystemReason(errno));
    if (!S_ISREG(info.st_mode))
        throw DatabaseError(0, file.string() + " is not a regular file");
}

} // namespace

void RecordDatabase::OpenForReading(const std::filesystem::path& file, bool anyLayout)
{
    RequireRegularFile(file);
    OpenConnection(file, SQLITE_OPEN_READONLY);
    if (anyLayout)
        return;
    // Older layouts are read as they are: the queries name only the columns of the first.
    const std::int32_t version = Version();
    if (version < 1 || version > kSchemaVersion || !HasOwnLayout(version))
        throw DatabaseError(SQLITE_FORMAT, file.string() + ": not a records database of version 1 to " +
                                               std::to_string(kSchemaVersion) + " (user_version " +
                                               std::to_string(version) + ")");
}

void RecordDatabase::EnsureDefaultPupil()
{
    Transaction transaction(m_db);
    Statement count(m_db, "SELECT count(*) FROM pupils");
    count.Step();
    if (count.Int(0) == 0)
        Statement(m_db, "INSERT INTO pupils(name) VALUES(?)").Bind(1, kDefaultPupil).Step();
    transaction.Commit();
}

std::optional<std::int64_t> RecordDatabase::PupilId(const std::string& name)
{
    Statement find(m_db, "SELECT id FROM pupils WHERE name = ?");
    find.Bind(1, name);
    if (find.Step())
        return find.Int(0);
    return std::nullopt;
}

std::vector<Pupil> RecordDatabase::Pupils()
{
    std::vector<Pupil> pupils;
    Statement all(m_db, "SELECT id, name FROM pupils ORDER BY id");
    while (all.Step())
        pupils.push_back({all.Int(0), all.Text(1)});
    return pupils;
}

std::string RecordDatabase::ChosenPupil()
{
    Statement chosen(m_db, "SELECT p.name FROM meta m JOIN pupils p ON p.id = CAST(m.value AS INTEGER)"
                           " WHERE m.key = 'chosen_pupil'");
    if (chosen.Step())
        return chosen.Text(0);
    Statement first(m_db, "SELECT name FROM pupils ORDER BY id LIMIT 1");
    return first.Step() ? first.Text(0) : std::string(kDefaultPupil);
}

PupilChange RecordDatabase::ChoosePupil(const std::string& name)
{
    const auto id = PupilId(name);
    if (!id)
        return PupilChange::NoSuchPupil;
    Statement(m_db, "INSERT OR REPLACE INTO meta(key, value) VALUES('chosen_pupil', ?)")
        .Bind(1, std::to_string(*id))
        .Step();
    return PupilChange::Done;
}

PupilChange RecordDatabase::AddPupil(const std::string& name)
{
    if (!IsValidPupilName(name))
        return PupilChange::InvalidName;
    if (PupilId(name))
        return PupilChange::NameTaken;
    Statement(m_db, "INSERT INTO pupils(name) VALUES(?)").Bind(1, name).Step();
    return PupilChange::Done;
}

PupilChange RecordDatabase::RenamePupil(const std::string& from, const std::string& to)
{
    if (!IsValidPupilName(to))
        return PupilChange::InvalidName;
    const auto id = PupilId(from);
    if (!id)
        return PupilChange::NoSuchPupil;
    if (from == to)
        return PupilChange::Done;
    if (PupilId(to))
        return PupilChange::NameTaken;
    Statement(m_db, "UPDATE pupils SET name = ? WHERE id = ?").Bind(1, to).Bind(2, *id).Step();
    return PupilChange::Done;
}

PupilChange RecordDatabase::RemovePupil(const std::string& name)
{
    const auto id = PupilId(name);
    if (!id)
        return PupilChange::NoSuchPupil;
    Transaction transaction(m_db);
    // The foreign keys take the pupil's sets, their missed exercises and the mistakes book along.
    Statement(m_db, "DELETE FROM pupils WHERE id = ?").Bind(1, *id).Step();
    Statement(m_db, "DELETE FROM meta WHERE key = 'chosen_pupil' AND value = ?")
        .Bind(1, std::to_string(*id))
        .Step();
    transaction.Commit();
    EnsureDefaultPupil();
    return PupilChange::Done;
}

std::int64_t RecordDatabase::RecordingPupil(const std::string& name)
{
    const std::string pupil = name.empty() ? ChosenPupil() : name;
    if (const auto id = PupilId(pupil))
        return *id;
    // A pupil removed while the set was played still gets the set.
    Statement(m_db, "INSERT INTO pupils(name) VALUES(?)").Bind(1, pupil).Step();
    return sqlite3_last_insert_rowid(m_db);
}

std::int64_t RecordDatabase::InsertSet(const SetRow& row, std::int64_t pupilId)
{
    Statement insert(m_db, "INSERT INTO sets(pupil_id, mode, started, duration, settings, kind, exercises,"
                           " right_count, wrong_count, shown_count, percent, problems, solved, hints, score,"
                           " outcome, level, life, targets, uuid)"
                           " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, pupilId)
        .Bind(2, ModeWord(row.mode))
        .Bind(3, row.started)
        .Bind(4, std::int64_t{row.durationSeconds})
        .Bind(5, row.settings)
        .Bind(6, SetKindWord(row.kind))
        .Bind(7, std::int64_t{row.exercises})
        .Bind(8, std::int64_t{row.right})
        .Bind(9, std::int64_t{row.wrong})
        .Bind(10, std::int64_t{row.shown})
        .Bind(11, row.percent)
        .Bind(12, std::int64_t{row.problems})
        .Bind(13, std::int64_t{row.solved})
        .Bind(14, std::int64_t{row.hints})
        .Bind(15, std::int64_t{row.score})
        .Bind(16, row.outcome)
        .Bind(17, std::int64_t{row.level})
        .Bind(18, std::int64_t{row.life})
        .Bind(19, std::int64_t{row.targetsCleared})
        .Bind(20, NewSetUuid());
    insert.Step();
    return sqlite3_last_insert_rowid(m_db);
}

void RecordDatabase::InsertItem(std::int64_t setId, const MissedExercise& e, const std::string& cards)
{
    Statement(m_db,
              "INSERT INTO missed(set_id, text, expected, answer, verdict, operation, operands, form, cards)"
              " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, setId)
        .Bind(2, e.text)
        .Bind(3, e.expected)
        .Bind(4, e.lastAnswer)
        .Bind(5, std::string(e.shown ? (cards.empty() ? "shown" : "gave up") : "wrong"))
        .Bind(6, e.operation)
        .Bind(7, e.operands)
        .Bind(8, e.form)
        .Bind(9, cards)
        .Step();
}

void RecordDatabase::JudgeForMistakesBook(std::int64_t pupilId, const DrillSetRecord& record)
{
    const std::int64_t day = LocalDay(record.started);
    const std::string mode(ModeWord(record.mode));
    auto judge = [&](const std::string& text, bool right, const MissedExercise* missed) {
        Statement find(m_db, "SELECT id, open, times_missed, right_days, last_right_day FROM mistakes"
                             " WHERE pupil_id = ? AND mode = ? AND text = ?");
        find.Bind(1, pupilId).Bind(2, mode).Bind(3, text);
        MistakeProgress before;
        std::optional<std::int64_t> id;
        if (find.Step()) {
            id = find.Int(0);
            before = {find.Int(1) != 0, find.Int32(2), find.Int32(3), find.Int(4)};
        } else if (right) {
            return;
        }
        const MistakeProgress after = AfterJudgement(before, right, day);
        if (!id) {
            Statement(m_db,
                      "INSERT INTO mistakes(pupil_id, mode, text, expected, operation, operands, form, open,"
                      " times_missed, first_missed, last_missed, right_days, last_right_day)"
                      " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .Bind(1, pupilId)
                .Bind(2, mode)
                .Bind(3, text)
                .Bind(4, missed->expected)
                .Bind(5, missed->operation)
                .Bind(6, missed->operands)
                .Bind(7, missed->form)
                .Bind(8, std::int64_t{after.open})
                .Bind(9, std::int64_t{after.timesMissed})
                .Bind(10, record.started)
                .Bind(11, record.started)
                .Bind(12, std::int64_t{after.rightDays})
                .Bind(13, after.lastRightDay)
                .Step();
            return;
        }
        Statement(m_db, "UPDATE mistakes SET open = ?, times_missed = ?, right_days = ?, last_right_day = ?,"
                        " last_missed = CASE WHEN ? THEN last_missed ELSE ? END WHERE id = ?")
            .Bind(1, std::int64_t{after.open})
            .Bind(2, std::int64_t{after.timesMissed})
            .Bind(3, std::int64_t{after.rightDays})
            .Bind(4, after.lastRightDay)
            .Bind(5, std::int64_t{right})
            .Bind(6, record.started)
            .Bind(7, *id)
            .Step();
    };
    std::set<std::string> missedTexts;
    for (const MissedExercise& missed : record.missed) {
        missedTexts.insert(missed.text);
        judge(missed.text, false, &missed);
    }
    // A right answer counts only in a set after the miss, so not beside a miss of the same set.
    for (const std::string& text : record.answeredRight)
        if (!missedTexts.contains(text))
            judge(text, true, nullptr);
}

void RecordDatabase::Write(const DrillSetRecord& record)
{
    Transaction transaction(m_db);
    const std::int64_t pupilId = RecordingPupil(record.pupil);
    SetRow row;
    row.mode = record.mode;
    row.started = record.started;
    row.durationSeconds = record.durationSeconds;
    row.settings = record.settings;
    row.kind = record.kind;
    row.exercises = record.exercises;
    row.right = record.right;
    row.wrong = record.wrong;
    row.shown = record.shown;
    row.percent = record.percent;
    const std::int64_t setId = InsertSet(row, pupilId);
    for (const MissedExercise& missed : record.missed)
        InsertItem(setId, missed, {});
    JudgeForMistakesBook(pupilId, record);
    transaction.Commit();
}

void RecordDatabase::Write(const CardRoundRecord& record)
{
    Transaction transaction(m_db);
    SetRow row;
    row.mode = Mode::Cards;
    row.kind = record.unfinished ? SetKind::Abandoned : SetKind::Normal;
    row.started = record.started;
    row.durationSeconds = record.durationSeconds;
    row.problems = record.problems;
    row.solved = record.solved;
    row.hints = record.hints;
    row.score = record.score;
    const std::int64_t setId = InsertSet(row, RecordingPupil(record.pupil));
    for (const MissedHand& hand : record.missedHands) {
        MissedExercise item;
        item.text = JoinCards(hand.cards);
        item.shown = hand.gaveUp;
        InsertItem(setId, item, item.text);
    }
    transaction.Commit();
}

void RecordDatabase::Write(const BlockGameRecord& record)
{
    Transaction transaction(m_db);
    SetRow row;
    row.mode = Mode::Blocks;
    row.started = record.started;
    row.durationSeconds = record.durationSeconds;
    row.score = record.score;
    row.outcome = record.won ? "won" : "lost";
    InsertSet(row, RecordingPupil(record.pupil));
    transaction.Commit();
}

void RecordDatabase::Write(const ChainGameRecord& record)
{
    Transaction transaction(m_db);
    SetRow row;
    row.mode = Mode::Chain;
    row.kind = record.unfinished ? SetKind::Abandoned : SetKind::Normal;
    row.started = record.started;
    row.durationSeconds = record.durationSeconds;
    row.outcome = record.unfinished ? "" : record.allLevels ? "all levels" : "game over";
    row.level = record.level;
    row.life = record.life;
    row.targetsCleared = record.targetsCleared;
    InsertSet(row, RecordingPupil(record.pupil));
    transaction.Commit();
}

void RecordDatabase::OpenForDelivery(const std::filesystem::path& file)
{
    RequireRegularFile(file);
    OpenConnection(file, SQLITE_OPEN_READWRITE);
    const std::int32_t version = Version();
    if (version != kSchemaVersion || !HasOwnLayout(version)) {
        Close();
        throw DatabaseError(SQLITE_FORMAT, file.string() + ": not a records database of version " +
                                               std::to_string(kSchemaVersion) + " (user_version " +
                                               std::to_string(version) + ")");
    }
}

std::vector<OutgoingSet> RecordDatabase::Undelivered(int limit)
{
    std::vector<OutgoingSet> sets;
    std::vector<std::int64_t> ids;
    {
        Statement select(m_db, "SELECT id, uuid FROM sets WHERE delivered = 0 ORDER BY id LIMIT ?");
        select.Bind(1, std::int64_t{limit});
        while (select.Step()) {
            ids.push_back(select.Int(0));
            sets.push_back({select.Text(1), {}, {}});
        }
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Statement one(m_db, (std::string("SELECT ") + kSetColumns +
                             " FROM sets s JOIN pupils p ON p.id = s.pupil_id WHERE s.id = ?")
                                .c_str());
        one.Bind(1, ids[i]);
        if (!one.Step())
            continue;
        sets[i].row = RowAt(one);
        sets[i].items = Items(ids[i]);
    }
    return sets;
}

std::int64_t RecordDatabase::WaitingCount()
{
    Statement count(m_db, "SELECT count(*) FROM sets WHERE delivered = 0");
    count.Step();
    return count.Int(0);
}

void RecordDatabase::MarkDelivered(const std::vector<std::string>& uuids, Delivery state)
{
    Transaction transaction(m_db);
    for (const std::string& uuid : uuids)
        Statement(m_db, "UPDATE sets SET delivered = ? WHERE uuid = ?")
            .Bind(1, std::int64_t{static_cast<int>(state)})
            .Bind(2, uuid)
            .Step();
    transaction.Commit();
}

std::vector<SetRow> RecordDatabase::Sets(const SetFilter& filter)
{
    std::string sql = std::string("SELECT ") + kSetColumns +
                      " FROM sets s JOIN pupils p ON p.id = s.pupil_id"
                      " WHERE (?1 IS NULL OR p.name = ?1) AND (?2 IS NULL OR s.mode = ?2)"
                      " AND (?3 IS NULL OR s.started >= ?3)";
    sql += filter.newestFirst ? " ORDER BY s.started DESC, s.id DESC" : " ORDER BY s.started, s.id";
    sql += " LIMIT ?4";
    Statement select(m_db, sql.c_str());
    if (filter.pupil)
        select.Bind(1, *filter.pupil);
    if (filter.mode)
        select.Bind(2, ModeWord(*filter.mode));
    if (filter.since)
        select.Bind(3, *filter.since);
    select.Bind(4, std::int64_t{filter.limit.value_or(-1)});
    std::vector<SetRow> rows;
    while (select.Step())
        rows.push_back(RowAt(select));
    return rows;
}

std::vector<ItemRow> RecordDatabase::Items(std::int64_t setId)
{
    Statement select(m_db, "SELECT text, expected, answer, verdict, operation, operands, form, cards"
                           " FROM missed WHERE set_id = ? ORDER BY id");
    select.Bind(1, setId);
    std::vector<ItemRow> items;
    while (select.Step()) {
        ItemRow item;
        item.setId = setId;
        const std::string verdict = select.Text(3);
        const std::string cards = select.Text(7);
        if (!cards.empty()) {
            item.hand.cards = SplitCards(cards);
            item.hand.gaveUp = verdict == "gave up";
        } else {
            item.exercise = {select.Text(0), select.Text(1), select.Text(2), verdict == "shown",
                             select.Text(4), select.Text(5), select.Text(6)};
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<std::pair<std::string, Mistake>>
RecordDatabase::OpenMistakes(const std::optional<std::string>& pupil, std::optional<Mode> mode,
                             std::optional<int> limit)
{
    Statement select(m_db, "SELECT p.name, m.mode, m.text, m.expected, m.operation, m.operands, m.form,"
                           " m.times_missed, m.first_missed, m.last_missed"
                           " FROM mistakes m JOIN pupils p ON p.id = m.pupil_id"
                           " WHERE m.open AND (?1 IS NULL OR p.name = ?1) AND (?2 IS NULL OR m.mode = ?2)"
                           " ORDER BY m.first_missed, m.id LIMIT ?3");
    if (pupil)
        select.Bind(1, *pupil);
    if (mode)
        select.Bind(2, ModeWord(*mode));
    select.Bind(3, std::int64_t{limit.value_or(-1)});
    std::vector<std::pair<std::string, Mistake>> mistakes;
    while (select.Step()) {
        Mistake m;
        m.mode = ModeFromWord(select.Text(1)).value_or(Mode::Mixed);
        m.text = select.Text(2);
        m.expected = select.Text(3);
        m.operation = select.Text(4);
        m.operands = select.Text(5);
        m.form = select.Text(6);
        m.timesMissed = select.Int32(7);
        m.firstMissed = select.Int(8);
        m.lastMissed = select.Int(9);
        mistakes.emplace_back(select.Text(0), std::move(m));
    }
    return mistakes;
}

} // namespace tallix::records

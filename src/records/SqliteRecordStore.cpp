// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "records/SqliteRecordStore.h"

#include "records/RecordsCsv.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <utility>

namespace tallix::records {

namespace {

// Gives the variable's value only when it is set and starts with '/'. An unset, empty or relative
// value counts as absent, so DataFolder falls through to its next choice.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || value[0] != '/')
        return std::nullopt;
    return std::filesystem::path(value);
}

// Parents as the user's umask makes them; the program's own folder for the owner only.
void MakeFolder(const std::filesystem::path& folder)
{
    std::error_code ignored;
    // Errors here are dropped: a parent that could not be made shows up as the mkdir below
    // failing.
    std::filesystem::create_directories(folder.parent_path(), ignored);
    // EEXIST is accepted, so an existing folder is kept whatever its mode. The 0700 is narrowed
    // further by the umask. Any other failure becomes a DatabaseError with code 0, which
    // Database() turns into the open-failure notice.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw DatabaseError(0, "cannot create " + folder.string() + ": " + std::strerror(errno));
}

std::string OpenFailureMessage(const DatabaseError& error)
{
    // Wraps the error's text in the notice the user sees when opening fails.
    return std::string("无法打开学习记录（") + error.what() + "），这次不记录学习情况。";
}

} // namespace

std::optional<std::filesystem::path> DataFolder()
{
    // XDG_DATA_HOME wins whenever it is absolute. Otherwise HOME=/home/u gives
    // /home/u/.local/share/tallix.
    if (const auto data = AbsoluteFromEnvironment("XDG_DATA_HOME"))
        return *data / "tallix";
    if (const auto home = AbsoluteFromEnvironment("HOME"))
        return *home / ".local" / "share" / "tallix";
    return std::nullopt;
}

std::optional<std::filesystem::path> DefaultRecordsFile()
{
    if (const auto folder = DataFolder())
        return *folder / "records.sqlite";
    return std::nullopt;
}

// Nothing is opened or started here. The folder, the database and the writer thread all wait for
// the first record or read.
SqliteRecordStore::SqliteRecordStore(std::optional<std::filesystem::path> file) : m_file(std::move(file)) {}

SqliteRecordStore::~SqliteRecordStore()
{
    {
        // m_stopping is set under the queue lock, so the writer's wait predicate cannot miss it
        // between checking and sleeping.
        std::lock_guard lock(m_queueMutex);
        m_stopping = true;
    }
    m_queueChanged.notify_all();
    // The writer returns only once the queue is empty, so every record queued before destruction
    // is written first. If no record was ever queued, there is no thread to join.
    if (m_writer.joinable())
        m_writer.join();
}

void SqliteRecordStore::Record(DrillSetRecord record)
{
    // Each Record overload wraps its record in the Pending variant. The disk work happens later,
    // on the writer thread.
    Enqueue(std::move(record));
}

void SqliteRecordStore::Record(CardRoundRecord record)
{
    Enqueue(std::move(record));
}

void SqliteRecordStore::Record(BlockGameRecord record)
{
    Enqueue(std::move(record));
}

void SqliteRecordStore::Record(ChainGameRecord record)
{
    Enqueue(std::move(record));
}

void SqliteRecordStore::Enqueue(Pending record)
{
    // Without a file, records are dropped silently, and the writer thread never starts.
    if (!m_file)
        return;
    try {
        {
            std::lock_guard lock(m_queueMutex);
            m_queue.push_back(std::move(record));
            // The first record starts the writer. This happens under the queue lock, so two
            // callers cannot both start one.
            if (!m_writer.joinable())
                m_writer = std::thread([this] { WriterLoop(); });
        }
        // Notifies after the lock is released, so the woken writer does not block at once on the
        // mutex.
        m_queueChanged.notify_all();
    } catch (const std::exception& error) {
        // A failure to grow the queue or start the thread goes to the message list instead of
        // reaching the caller.
        Tell(std::string("学习记录没有保存（") + error.what() + "）。");
    }
}

void SqliteRecordStore::WriterLoop()
{
    std::unique_lock lock(m_queueMutex);
    for (;;) {
        // Wakes for new work or for the destructor. While stopping, it keeps taking records until
        // the queue is empty.
        m_queueChanged.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty())
            return; // stopping, and everything is written
        Pending record = std::move(m_queue.front());
        m_queue.pop_front();
        // m_writing stays true while the record is written outside the lock. Flush therefore
        // cannot see an empty queue and return before this record is on disk.
        m_writing = true;
        lock.unlock();
        {
            // The queue lock is released before the database lock is taken, and Read does the same
            // through Flush, so no thread holds both.
            std::lock_guard databaseLock(m_databaseMutex);
            try {
                // Database() opens the file at the first use. When it yields none (no file, a
                // failed open or a newer file), the record is dropped.
                if (RecordDatabase* database = Database())
                    std::visit([database](const auto& r) { database->Write(r); }, record);
            } catch (const DatabaseError& error) {
                // Each failure goes to TellFailure, which reports only the first, and the loop
                // goes on with the next record.
                TellFailure(error);
            } catch (const std::exception& error) {
                TellFailure(DatabaseError(0, error.what()));
            }
        }
        lock.lock();
        m_writing = false;
        // Wakes Flush, which waits for an empty queue with no record in progress.
        m_queueChanged.notify_all();
    }
}

void SqliteRecordStore::Flush()
{
    std::unique_lock lock(m_queueMutex);
    // Returns at once when nothing is queued or being written. Otherwise it blocks until the
    // writer has finished the queue.
    m_queueChanged.wait(lock, [this] { return m_queue.empty() && !m_writing; });
}

RecordDatabase* SqliteRecordStore::Database()
{
    if (m_opened)
        return m_database.get();
    // m_opened is set first, so the opening is tried once. Later calls return the null m_database
    // with no new message.
    m_opened = true;
    if (!m_file)
        return nullptr;
    auto database = std::make_unique<RecordDatabase>();
    try {
        MakeFolder(m_file->parent_path());
        const RecordDatabase::OpenResult opened = database->OpenForRecording(*m_file);
        switch (opened.status) {
        case RecordDatabase::OpenStatus::Ready:
            break;
        case RecordDatabase::OpenStatus::ReplacedDamaged:
            // The damaged file was moved aside and recording goes on in a fresh one. Only the
            // moved file's new name is shown.
            Tell("学习记录文件已损坏，已改名为“" + opened.movedTo.filename().string() +
                 "”保存，新的记录从现在开始。");
            break;
        case RecordDatabase::OpenStatus::Newer:
            Tell("学习记录文件由更新版本的程序写成（版本 " + std::to_string(opened.version) +
                 "），本程序不改动它，这次不记录学习情况。");
            // A file from a newer program is left untouched. Because m_opened is already set,
            // recording stays off for the store's whole life.
            return nullptr;
        }
    } catch (const DatabaseError& error) {
        Tell(OpenFailureMessage(error));
        // Marks the failure as told, so later failing reads or writes add no second message.
        m_failureTold = true;
        return nullptr;
    }
    // The database is kept only after a successful open. On each early return, the local one is
    // destroyed.
    m_database = std::move(database);
    return m_database.get();
}

void SqliteRecordStore::Tell(const std::string& message)
{
    // Tell runs on the writer thread and on readers while TakeMessages may run elsewhere, hence a
    // mutex of its own.
    std::lock_guard lock(m_messageMutex);
    m_messages.push_back(message);
}

void SqliteRecordStore::TellFailure(const DatabaseError& error)
{
    // Only the first failure of the store is reported. After one full-disk error, further failures
    // stay silent.
    if (m_failureTold)
        return;
    m_failureTold = true;
    // A full disk gets its own wording. Any other error shows its text.
    if (error.Code() == SQLITE_FULL)
        Tell("磁盘已满，学习记录没有保存。");
    else
        Tell(std::string("学习记录没有保存（") + error.what() + "）。");
}

template <typename Result, typename Query> Result SqliteRecordStore::Read(Result fallback, Query query)
{
    // Flushes first, so a read sees every record queued before it.
    Flush();
    std::lock_guard lock(m_databaseMutex);
    try {
        if (RecordDatabase* database = Database())
            return query(*database);
    } catch (const DatabaseError& error) {
        TellFailure(error);
    } catch (const std::exception& error) {
        TellFailure(DatabaseError(0, error.what()));
    }
    // Reached when there is no database or the query threw.
    return fallback;
}

std::vector<Pupil> SqliteRecordStore::Pupils()
{
    // Without a database, the list holds just the default pupil, with id 0.
    return Read(std::vector<Pupil>{{0, std::string(kDefaultPupil)}},
                [](RecordDatabase& db) { return db.Pupils(); });
}

std::string SqliteRecordStore::ChosenPupil()
{
    return Read(std::string(kDefaultPupil), [](RecordDatabase& db) { return db.ChosenPupil(); });
}

PupilChange SqliteRecordStore::ChoosePupil(const std::string& name)
{
    return Read(PupilChange::Failed, [&](RecordDatabase& db) { return db.ChoosePupil(name); });
}

PupilChange SqliteRecordStore::AddPupil(const std::string& name)
{
    return Read(PupilChange::Failed, [&](RecordDatabase& db) { return db.AddPupil(name); });
}

PupilChange SqliteRecordStore::RenamePupil(const std::string& from, const std::string& to)
{
    return Read(PupilChange::Failed, [&](RecordDatabase& db) { return db.RenamePupil(from, to); });
}

PupilChange SqliteRecordStore::RemovePupil(const std::string& name)
{
    return Read(PupilChange::Failed, [&](RecordDatabase& db) { return db.RemovePupil(name); });
}

std::vector<ChartPoint> SqliteRecordStore::Chart(const std::string& pupil, Mode mode, Seconds since)
{
    return Read(std::vector<ChartPoint>{}, [&](RecordDatabase& db) {
        std::vector<ChartPoint> points;
        for (const SetRow& row : db.Sets({pupil, mode, since, false, std::nullopt})) {
            // Abandoned sets give no point on the chart.
            if (row.kind == SetKind::Abandoned)
                continue;
            // The drills plot their percent, chain its level, and the other modes their score.
            const double value = mode == Mode::Mixed || mode == Mode::Vertical ? row.percent
                                 : mode == Mode::Chain                         ? row.level
                                                                               : row.score;
            // The first 10 characters of LocalTimeText are the "YYYY-MM-DD" date.
            points.push_back({row.started, LocalTimeText(row.started).substr(0, 10), value});
        }
        return points;
    });
}

Totals SqliteRecordStore::TotalsSince(const std::string& pupil, Seconds since)
{
    return Read(Totals{}, [&](RecordDatabase& db) {
        Totals totals;
        for (const SetRow& row : db.Sets({pupil, std::nullopt, since, false, std::nullopt})) {
            // Time is added before the abandoned check, so abandoned sets count as practice time
            // but not as sets, exercises or right answers.
            totals.secondsPractised += row.durationSeconds;
            if (row.kind == SetKind::Abandoned)
                continue;
            ++totals.sets;
            totals.exercises += row.exercises;
            totals.right += row.right;
        }
        // For example, 45 right of 60 gives 75.0. With no exercises, the result is 0 instead of a
        // division by zero.
        totals.rightPercent = totals.exercises ? 100.0 * totals.right / totals.exercises : 0.0;
        return totals;
    });
}

std::vector<SetRow> SqliteRecordStore::LatestSets(const std::string& pupil, int count)
{
    return Read(std::vector<SetRow>{}, [&](RecordDatabase& db) {
        return db.Sets({pupil, std::nullopt, std::nullopt, true, count});
    });
}

std::vector<Mistake> SqliteRecordStore::OpenMistakes(const std::string& pupil, Mode drill)
{
    return Read(std::vector<Mistake>{}, [&](RecordDatabase& db) {
        std::vector<Mistake> mistakes;
        // OpenMistakes yields name and mistake pairs. Only the mistakes are kept, in the order
        // given.
        for (auto& [name, mistake] : db.OpenMistakes(pupil, drill))
            mistakes.push_back(std::move(mistake));
        return mistakes;
    });
}

std::vector<Mistake> SqliteRecordStore::ReplaySet(const std::string& pupil, Mode drill)
{
    return Read(std::vector<Mistake>{}, [&](RecordDatabase& db) {
        std::vector<Mistake> mistakes;
        // Like OpenMistakes, but kReplaySetSize is passed as the third argument.
        for (auto& [name, mistake] : db.OpenMistakes(pupil, drill, kReplaySetSize))
            mistakes.push_back(std::move(mistake));
        return mistakes;
    });
}

std::string SqliteRecordStore::ExportCsv(const std::string& pupil)
{
    return Read(std::string{}, [&](RecordDatabase& db) {
        std::vector<SetWithItems> sets;
        for (SetRow& row : db.Sets({pupil, std::nullopt, std::nullopt, false, std::nullopt})) {
            // The items are read by row.id before the row is moved into the list.
            std::vector<ItemRow> items = db.Items(row.id);
            sets.push_back({std::move(row), std::move(items)});
        }
        return RecordsCsv(sets);
    });
}

std::vector<std::string> SqliteRecordStore::TakeMessages()
{
    std::lock_guard lock(m_messageMutex);
    // Hands over the collected messages and leaves the list empty, so each message is returned
    // once.
    return std::exchange(m_messages, {});
}

bool SqliteRecordStore::IsRecording()
{
    // True only when a database is open. It is false with no file, a failed open or a newer file.
    // Like every read, it first waits for queued writes.
    return Read(false, [](RecordDatabase&) { return true; });
}

} // namespace tallix::records

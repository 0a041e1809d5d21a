// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The program's record store: one SQLite file, opened at its first use, written by a thread of
// its own one short transaction per record, so that a finished set never waits for the disk.

#include "records/RecordDatabase.h"
#include "records/RecordStore.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

namespace tallix::records {

// The program's data folder: $XDG_DATA_HOME/tallix, else $HOME/.local/share/tallix. Only
// absolute paths count; without either there is none, and nothing is written.
std::optional<std::filesystem::path> DataFolder();

// DataFolder()/records.sqlite.
std::optional<std::filesystem::path> DefaultRecordsFile();

class SqliteRecordStore final : public RecordStore
{
public:
    // `file` empty: nothing is ever written or read. The file's folder is made (0700) when the
    // store is first used.
    explicit SqliteRecordStore(std::optional<std::filesystem::path> file);
    // Writes whatever is still queued.
    ~SqliteRecordStore() override;

    void Record(DrillSetRecord record) override;
    void Record(CardRoundRecord record) override;
    void Record(BlockGameRecord record) override;
    void Record(ChainGameRecord record) override;
    void Flush() override;

    std::vector<Pupil> Pupils() override;
    std::string ChosenPupil() override;
    PupilChange ChoosePupil(const std::string& name) override;
    PupilChange AddPupil(const std::string& name) override;
    PupilChange RenamePupil(const std::string& from, const std::string& to) override;
    PupilChange RemovePupil(const std::string& name) override;

    std::vector<ChartPoint> Chart(const std::string& pupil, Mode mode, Seconds since) override;
    Totals TotalsSince(const std::string& pupil, Seconds since) override;
    std::vector<SetRow> LatestSets(const std::string& pupil, int count) override;
    std::vector<Mistake> OpenMistakes(const std::string& pupil, Mode drill) override;
    std::vector<Mistake> ReplaySet(const std::string& pupil, Mode drill) override;
    std::string ExportCsv(const std::string& pupil) override;

    std::vector<std::string> TakeMessages() override;
    bool IsRecording() override;

private:
    using Pending = std::variant<DrillSetRecord, CardRoundRecord, BlockGameRecord, ChainGameRecord>;

    void Enqueue(Pending record);
    void WriterLoop();
    // With m_databaseMutex held: the open database, or none when recording is off.
    RecordDatabase* Database();
    // Runs `query` on the database after the queue is written; `fallback` when that fails.
    template <typename Result, typename Query> Result Read(Result fallback, Query query);
    void Tell(const std::string& message);
    void TellFailure(const DatabaseError& error);

    const std::optional<std::filesystem::path> m_file;

    std::mutex m_queueMutex;
    std::condition_variable m_queueChanged;
    std::deque<Pending> m_queue;
    bool m_writing = false;
    bool m_stopping = false;
    std::thread m_writer; // started with the first record

    std::mutex m_databaseMutex;
    std::unique_ptr<RecordDatabase> m_database;
    bool m_opened = false; // the opening was tried
    bool m_failureTold = false;

    std::mutex m_messageMutex;
    std::vector<std::string> m_messages;
};

} // namespace tallix::records

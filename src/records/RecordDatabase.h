// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// One connection to a records database, used from one thread at a time: opening (creating,
// migrating, moving a damaged file aside), one transaction per written record, and the queries.
// Every failure of SQLite or the file system is a DatabaseError; the store catches them, so that
// nothing reaches a screen.

#include "records/Records.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace tallix::records {

class DatabaseError : public std::runtime_error
{
public:
    DatabaseError(int code, const std::string& what) : std::runtime_error(what), m_code(code) {}
    int Code() const { return m_code; } // SQLite's primary result code, or 0 outside SQLite

private:
    int m_code;
};

// The newest layout this program writes (PRAGMA user_version).
inline constexpr int kSchemaVersion = 2;

struct SetFilter
{
    std::optional<std::string> pupil;
    std::optional<Mode> mode;
    std::optional<Seconds> since;
    bool newestFirst = false;
    std::optional<int> limit;
};

// Where a set stands with the classroom server (the sets' delivered column).
enum class Delivery
{
    Waiting = 0,
    Delivered = 1, // the server confirmed it
    Refused = 2,   // the server refused its shape for good; kept here, never sent again
};

// A set waiting for the classroom server, with its missed exercises or hands.
struct OutgoingSet
{
    std::string uuid;
    SetRow row;
    std::vector<ItemRow> items;
};

enum class PupilChange
{
    Done,
    InvalidName, // not 1 to 12 Chinese characters, letters or digits
    NameTaken,
    NoSuchPupil,
    Failed, // the records could not be read or written
};

class RecordDatabase
{
public:
    enum class OpenStatus
    {
        Ready,
        ReplacedDamaged, // the file was moved aside and a fresh one started
        Newer,           // written by a newer program: left untouched, nothing recorded
    };

    struct OpenResult
    {
        OpenStatus status = OpenStatus::Ready;
        std::filesystem::path movedTo; // ReplacedDamaged
        std::int32_t version = 0;      // Newer: the file's version
    };

    RecordDatabase() = default;
    RecordDatabase(const RecordDatabase&) = delete;
    RecordDatabase& operator=(const RecordDatabase&) = delete;
    ~RecordDatabase();

    // For recording: creates the file (0600) when missing, brings an older layout up to date step
    // by step, and moves a file that is not SQLite, is damaged or has a foreign layout aside as
    // FILE.broken-YYYYMMDD-HHMMSS before starting afresh. A path that is not a regular file, an
    // unwritable folder and the like throw.
    OpenResult OpenForRecording(const std::filesystem::path& file);

    // For reading an existing database as it is (the tool): read-only, no migration; a file that
    // is missing or not a regular file throws, and so does one that is not SQLite or not of this
    // program's version, unless `anyLayout` (for an integrity check).
    void OpenForReading(const std::filesystem::path& file, bool anyLayout = false);

    // PRAGMA integrity_check: empty when the database is sound, else the problems it lists.
    std::vector<std::string> IntegrityProblems();

    std::int32_t Version();

    void Write(const DrillSetRecord& record);
    void Write(const CardRoundRecord& record);
    void Write(const BlockGameRecord& record);
    void Write(const ChainGameRecord& record);

    std::vector<Pupil> Pupils();
    std::string ChosenPupil();
    PupilChange ChoosePupil(const std::string& name);
    PupilChange AddPupil(const std::string& name);
    PupilChange RenamePupil(const std::string& from, const std::string& to);
    PupilChange RemovePupil(const std::string& name); // with every row of that pupil

    // For the classroom sender, beside the program's own connection: an existing file of exactly
    // this version, read-write, never created, migrated or moved aside (the store does that).
    void OpenForDelivery(const std::filesystem::path& file);
    // The oldest sets not yet delivered nor refused.
    std::vector<OutgoingSet> Undelivered(int limit);
    std::int64_t WaitingCount();
    void MarkDelivered(const std::vector<std::string>& uuids, Delivery state);

    std::vector<SetRow> Sets(const SetFilter& filter);
    std::vector<ItemRow> Items(std::int64_t setId);
    // Open entries, oldest miss first; all pupils when `pupil` is empty, all drills without `mode`.
    std::vector<std::pair<std::string, Mistake>> OpenMistakes(const std::optional<std::string>& pupil,
                                                              std::optional<Mode> mode,
                                                              std::optional<int> limit = std::nullopt);

private:
    void Close();
    void OpenConnection(const std::filesystem::path& file, int flags);
    void Exec(const char* sql);
    void EnterWalMode();
    void Migrate();
    bool HasOwnLayout(std::int32_t version);
    bool LayoutFitsVersion(std::int32_t version);
    void EnsureDefaultPupil();
    std::optional<std::int64_t> PupilId(const std::string& name);
    std::int64_t RecordingPupil(const std::string& name);
    std::int64_t InsertSet(const SetRow& row, std::int64_t pupilId);
    void InsertItem(std::int64_t setId, const MissedExercise& exercise, const std::string& cards);
    void JudgeForMistakesBook(std::int64_t pupilId, const DrillSetRecord& record);

    sqlite3* m_db = nullptr;
};

} // namespace tallix::records

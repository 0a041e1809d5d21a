// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// What a screen asks of the learning records. The program's store keeps them in SQLite
// (SqliteRecordStore); screen tests give a fake. No call throws or waits for the disk except the
// queries and pupil changes, which first let the queued records be written.

#include "records/RecordDatabase.h"
#include "records/Records.h"

#include <optional>
#include <string>
#include <vector>

namespace tallix::records {

class RecordStore
{
public:
    virtual ~RecordStore() = default;

    // A finished (or abandoned) set, round or game: queued and written on the store's own thread.
    virtual void Record(DrillSetRecord record) = 0;
    virtual void Record(CardRoundRecord record) = 0;
    virtual void Record(BlockGameRecord record) = 0;
    virtual void Record(ChainGameRecord record) = 0;
    // Returns once everything queued so far has been written (or given up on).
    virtual void Flush() = 0;

    virtual std::vector<Pupil> Pupils() = 0;
    virtual std::string ChosenPupil() = 0;
    virtual PupilChange ChoosePupil(const std::string& name) = 0;
    virtual PupilChange AddPupil(const std::string& name) = 0;
    virtual PupilChange RenamePupil(const std::string& from, const std::string& to) = 0;
    virtual PupilChange RemovePupil(const std::string& name) = 0;

    // The pupil's sets of a mode since `since`, oldest first, abandoned ones left out: the drills'
    // percent, the card and block games' score, the chain's level reached.
    virtual std::vector<ChartPoint> Chart(const std::string& pupil, Mode mode, Seconds since) = 0;
    // Everything the pupil did since `since` (now minus 7 or 30 days).
    virtual Totals TotalsSince(const std::string& pupil, Seconds since) = 0;
    virtual std::vector<SetRow> LatestSets(const std::string& pupil, int count) = 0;

    // The mistakes book of a pupil and drill, oldest miss first; a replay set takes ReplaySet's.
    virtual std::vector<Mistake> OpenMistakes(const std::string& pupil, Mode drill) = 0;
    virtual std::vector<Mistake> ReplaySet(const std::string& pupil, Mode drill) = 0;

    // Every set of the pupil with its missed exercises (RecordsCsv).
    virtual std::string ExportCsv(const std::string& pupil) = 0;

    // Messages for the screen to show, each once: a damaged file moved aside, a file of a newer
    // program, a failed write. Taking them empties the list.
    virtual std::vector<std::string> TakeMessages() = 0;
    // False once recording is off (no folder, a newer file, a file that cannot be opened).
    virtual bool IsRecording() = 0;
};

// Up to this many mistakes make a replay set.
inline constexpr int kReplaySetSize = 20;

} // namespace tallix::records

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A record store for screen tests: it keeps what the screens record in plain vectors, hands out
// the messages a test gives it, and knows one pupil. What it answers of the past (charts, totals,
// sets, the mistakes book, the export) is what a test puts into it.

#include "records/RecordStore.h"

#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tallix::test {

class FakeRecordStore : public records::RecordStore
{
public:
    void Record(records::DrillSetRecord record) override { drillSets.push_back(std::move(record)); }
    void Record(records::CardRoundRecord record) override { cardRounds.push_back(std::move(record)); }
    void Record(records::BlockGameRecord record) override { blockGames.push_back(std::move(record)); }
    void Record(records::ChainGameRecord record) override { chainGames.push_back(std::move(record)); }
    void Flush() override { ++flushes; }

    std::vector<records::Pupil> Pupils() override { return {{1, std::string(records::kDefaultPupil)}}; }
    std::string ChosenPupil() override { return std::string(records::kDefaultPupil); }
    records::PupilChange ChoosePupil(const std::string&) override { return records::PupilChange::Failed; }
    records::PupilChange AddPupil(const std::string&) override { return records::PupilChange::Failed; }
    records::PupilChange RenamePupil(const std::string&, const std::string&) override
    {
        return records::PupilChange::Failed;
    }
    records::PupilChange RemovePupil(const std::string&) override { return records::PupilChange::Failed; }

    std::vector<records::ChartPoint> Chart(const std::string&, records::Mode mode, records::Seconds) override
    {
        const auto found = charts.find(mode);
        return found != charts.end() ? found->second : std::vector<records::ChartPoint>{};
    }
    // `week` for a moment within the last eight days, `month` for any earlier one.
    records::Totals TotalsSince(const std::string&, records::Seconds since) override
    {
        const records::Seconds now = std::chrono::duration_cast<std::chrono::seconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count();
        return since >= now - 8 * 24 * 60 * 60 ? week : month;
    }
    std::vector<records::SetRow> LatestSets(const std::string&, int count) override
    {
        std::vector<records::SetRow> latest = sets;
        if (latest.size() > static_cast<std::size_t>(count))
            latest.resize(static_cast<std::size_t>(count));
        return latest;
    }
    std::vector<records::Mistake> OpenMistakes(const std::string&, records::Mode mode) override
    {
        std::vector<records::Mistake> open;
        for (const records::Mistake& mistake : mistakes) {
            if (mistake.mode == mode)
                open.push_back(mistake);
        }
        return open;
    }
    std::vector<records::Mistake> ReplaySet(const std::string& pupil, records::Mode mode) override
    {
        std::vector<records::Mistake> set = OpenMistakes(pupil, mode);
        if (set.size() > static_cast<std::size_t>(records::kReplaySetSize))
            set.resize(static_cast<std::size_t>(records::kReplaySetSize));
        return set;
    }
    std::string ExportCsv(const std::string&) override { return csv; }

    std::vector<std::string> TakeMessages() override { return std::exchange(messages, {}); }
    bool IsRecording() override { return recording; }

    std::vector<records::DrillSetRecord> drillSets;
    std::vector<records::CardRoundRecord> cardRounds;
    std::vector<records::BlockGameRecord> blockGames;
    std::vector<records::ChainGameRecord> chainGames;
    std::vector<std::string> messages; // handed out by the next TakeMessages
    int flushes = 0;
    // The past, as the test gives it: sets newest first, mistakes oldest miss first.
    std::map<records::Mode, std::vector<records::ChartPoint>> charts;
    records::Totals week;
    records::Totals month;
    std::vector<records::SetRow> sets;
    std::vector<records::Mistake> mistakes;
    std::string csv;
    bool recording = true;
};

} // namespace tallix::test

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A record store for screen tests: it keeps what the screens record in plain vectors, hands out
// the messages a test gives it, and knows one pupil and nothing of the past.

#include "records/RecordStore.h"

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

    std::vector<records::ChartPoint> Chart(const std::string&, records::Mode, records::Seconds) override
    {
        return {};
    }
    records::Totals TotalsSince(const std::string&, records::Seconds) override { return {}; }
    std::vector<records::SetRow> LatestSets(const std::string&, int) override { return {}; }
    std::vector<records::Mistake> OpenMistakes(const std::string&, records::Mode) override { return {}; }
    std::vector<records::Mistake> ReplaySet(const std::string&, records::Mode) override { return {}; }
    std::string ExportCsv(const std::string&) override { return {}; }

    std::vector<std::string> TakeMessages() override { return std::exchange(messages, {}); }
    bool IsRecording() override { return true; }

    std::vector<records::DrillSetRecord> drillSets;
    std::vector<records::CardRoundRecord> cardRounds;
    std::vector<records::BlockGameRecord> blockGames;
    std::vector<records::ChainGameRecord> chainGames;
    std::vector<std::string> messages; // handed out by the next TakeMessages
    int flushes = 0;
};

} // namespace tallix::test

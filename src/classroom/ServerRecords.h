// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// What goes to the classroom server and what the teacher reads back from it.

#include "classroom/PgConnection.h"
#include "records/RecordDatabase.h"

#include <optional>
#include <string>
#include <vector>

namespace tallix::classroom {

// Stores one set through tallix.deliver_set: true when the server stored it now, false when it
// had it already (a retry). A set the server refuses for its shape throws Refused with SQLSTATE
// 22023.
bool DeliverSet(PgConnection& connection, const std::string& className, const records::OutgoingSet& set);

struct ClassFilter
{
    std::optional<std::string> className; // none: every class the role may read
    std::optional<records::Seconds> since;
};

struct MissCount
{
    std::string text;
    std::string expected;
    std::int64_t times = 0;
    std::int64_t pupils = 0; // the class's list: how many pupils missed it
};

struct PupilSummary
{
    std::string className;
    std::string pupil;
    std::int64_t sets = 0;      // finished sets, rounds and games
    std::int64_t exercises = 0; // of the finished drill sets
    std::int64_t right = 0;
    double rightPercent = 0;
    std::int64_t secondsPractised = 0; // abandoned sets included
    std::vector<MissCount> mostMissed; // up to five, most missed first
};

// Per pupil, ordered by class and pupil; one snapshot of the server.
std::vector<PupilSummary> ClassReport(PgConnection& connection, const ClassFilter& filter);

// One pupil's latest `limit` finished drill sets (both drills), oldest first: when each started,
// its local date and its right %, as the records screen charts them.
std::vector<records::ChartPoint> PupilDrillSets(PgConnection& connection, const std::string& className,
                                                const std::string& pupil, int limit);

// The exercises (and card hands) missed most across the class, most first.
std::vector<MissCount> ClassMistakes(PgConnection& connection, const ClassFilter& filter, int limit);

} // namespace tallix::classroom

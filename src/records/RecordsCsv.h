// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The export of sets and their missed exercises as one CSV table: UTF-8 with a byte-order mark
// (so spreadsheet programs read the Chinese), CRLF line ends and RFC 4180 quoting. A set is one
// row of kind "组"; each exercise judged wrong or shown, and each missed hand, follows it as a row
// of kind "题" repeating the set's pupil, mode and time.

#include "records/Records.h"

#include <string>
#include <vector>

namespace tallix::records {

struct SetWithItems
{
    SetRow set;
    std::vector<ItemRow> items;
};

std::string RecordsCsv(const std::vector<SetWithItems>& sets);

// "YYYY-MM-DD HH:MM:SS" in local time.
std::string LocalTimeText(Seconds time);

} // namespace tallix::records

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A scratch folder per test and small builders of records, shared by the records suites.

#include "records/Records.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tallix::records::test {

// Makes a fresh, uniquely named folder under the system temp directory when constructed, and
// deletes it with all its contents when destroyed. Copying is deleted, so only one object ever
// removes the folder.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallix-records-XXXXXX").string();
        // mkdtemp rewrites the trailing X's of the pattern in place, so the string's own buffer is
        // passed and afterwards holds the created folder's name. A failure throws rather than
        // leaving an empty path.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        // Owner rights are restored first so that remove_all can still clear a folder a test made
        // read-only. Errors go to the ignored code, so the destructor never throws.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& Path() const { return m_path; }
    // Only names the store file inside the folder; nothing creates it here.
    std::filesystem::path File() const { return m_path / "records.sqlite"; }

private:
    std::filesystem::path m_path;
};

inline std::string ReadBytes(const std::filesystem::path& file)
{
    // A missing or unreadable file gives an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    // The temporary stream truncates any old content, and it flushes and closes at the end of the
    // statement.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// 2026-03-02 10:00 local time plus `days` days.
inline Seconds Day(int days, int hour = 10)
{
    std::tm date{};
    date.tm_year = 126;
    date.tm_mon = 2;
    date.tm_mday = 2 + days;
    date.tm_hour = hour;
    // A value of -1 lets mktime work out daylight saving, and a day past the month's end is
    // normalised into the next month.
    date.tm_isdst = -1;
    return static_cast<Seconds>(std::mktime(&date));
}

inline MissedExercise Missed(std::string text, std::string expected, std::string answer, bool shown = false)
{
    MissedExercise e;
    e.text = std::move(text);
    e.expected = std::move(expected);
    e.lastAnswer = std::move(answer);
    e.shown = shown;
    e.form = "result";
    return e;
}

inline DrillSetRecord MixedSet(Seconds started, std::vector<MissedExercise> missed = {},
                               std::vector<std::string> right = {}, std::string pupil = {})
{
    DrillSetRecord r;
    r.mode = Mode::Mixed;
    r.pupil = std::move(pupil);
    r.started = started;
    r.durationSeconds = 95;
    r.settings = "两步 · 两位数 · 一位小数 · 加减乘除";
    r.exercises = static_cast<std::int32_t>(missed.size() + right.size());
    r.right = static_cast<std::int32_t>(right.size());
    r.wrong = static_cast<std::int32_t>(missed.size());
    // Worked example: one missed and three right give 4 exercises and 75 percent. With no
    // exercises the percent is 0 instead of a division by zero.
    r.percent = r.exercises ? 100.0 * r.right / r.exercises : 0;
    r.missed = std::move(missed);
    r.answeredRight = std::move(right);
    return r;
}

} // namespace tallix::records::test

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The vertical drill's entry options file: what it holds, the round trip, and that a missing,
// damaged or unreadable file means the box never moves on by itself.

#include "drills/vertical/VerticalEntryOptions.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace tallix;
using namespace tallix::vertical;

namespace {

// Each test gets its own folder under the temp directory, named from gtest's random seed and the
// test name, so tests and runs never share a file.
class EntryOptionsFile : public ::testing::Test
{
protected:
    EntryOptionsFile()
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("tallix-entry-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left over from an earlier run with the same seed and name.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    ~EntryOptionsFile() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path File() const { return m_folder / kVerticalEntryFileName; }
    // Binary mode keeps "\r\n" and embedded NUL bytes exactly as written.
    void Write(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }

    std::filesystem::path m_folder;
};

TEST_F(EntryOptionsFile, RoundTripKeepsTheSwitchInOneLine)
{
    // For each value the raw bytes are read back, and Load starts from the opposite value, so a
    // Load that read nothing would fail.
    for (const bool on : {true, false}) {
        ASSERT_EQ(SaveVerticalEntryOptions(m_folder, VerticalEntryOptions{on}), SettingsSaveStatus::Saved);
        std::ifstream in(File(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, on ? "auto-advance=on\n" : "auto-advance=off\n");
        VerticalEntryOptions read{!on};
        EXPECT_EQ(LoadVerticalEntryOptions(m_folder, read), SettingsLoadStatus::Loaded);
        EXPECT_EQ(read.autoAdvance, on);
    }
    // Only the folder's own file: nothing temporary stays behind.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(m_folder), std::filesystem::directory_iterator()),
        1);
}

TEST_F(EntryOptionsFile, MissingDamagedOrUnreadableMeansOff)
{
    VerticalEntryOptions options{true};
    // With no file, Load reports Missing and turns the switch off even though it was on before.
    EXPECT_EQ(LoadVerticalEntryOptions(m_folder, options), SettingsLoadStatus::Missing);
    EXPECT_FALSE(options.autoAdvance);

    const struct
    {
        std::string text;
        SettingsLoadStatus status;
        bool on;
    } cases[] = {
        {"auto-advance=on\r\n", SettingsLoadStatus::Loaded, true},
        {"auto-advance=on", SettingsLoadStatus::Loaded, true},
        {"auto-advance=off\n", SettingsLoadStatus::Loaded, false},
        {"", SettingsLoadStatus::Repaired, false},
        {"auto-advance=yes\n", SettingsLoadStatus::Repaired, false},
        {"auto-advance=on\nauto-advance=off\n", SettingsLoadStatus::Repaired, false},
        {std::string("auto-advance=on\0garbage", 23), SettingsLoadStatus::Repaired, false},
        {"auto-advance=on\n" + std::string(300, ' '), SettingsLoadStatus::Repaired, false},
        {std::string(56, '\x01'), SettingsLoadStatus::Repaired, false},
    };
    // Each case starts with the switch set opposite to the expected value. Lines ending in "\r\n"
    // or with no line end are accepted. An empty file, an unknown value, a repeated key, a NUL
    // byte, trailing padding or binary bytes all give Repaired with the switch off.
    for (const auto& c : cases) {
        Write(c.text);
        options.autoAdvance = !c.on;
        EXPECT_EQ(LoadVerticalEntryOptions(m_folder, options), c.status) << c.text;
        EXPECT_EQ(options.autoAdvance, c.on) << c.text;
    }

    // A folder or a FIFO in the file's place is unreadable, never waited on.
    std::filesystem::remove(File());
    // A directory where the file should be reads as Unreadable and leaves the switch off.
    std::filesystem::create_directory(File());
    options.autoAdvance = true;
    EXPECT_EQ(LoadVerticalEntryOptions(m_folder, options), SettingsLoadStatus::Unreadable);
    EXPECT_FALSE(options.autoAdvance);
    std::filesystem::remove(File());
    // A FIFO with no writer would block a plain read-only open. Load still returns Unreadable
    // right away.
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    options.autoAdvance = true;
    EXPECT_EQ(LoadVerticalEntryOptions(m_folder, options), SettingsLoadStatus::Unreadable);
    EXPECT_FALSE(options.autoAdvance);
}

} // namespace

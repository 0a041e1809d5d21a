// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "common/SettingsFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace tallix;

namespace {

class SettingsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "tallix-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(m_folder, fs::perms::owner_all, ec);
        fs::remove_all(m_folder, ec);
    }

    static void WriteAll(const fs::path& file, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path m_folder;
};

TEST_F(SettingsFileTest, ReadsTheFirstBytesOfARegularFile)
{
    WriteAll(m_folder / "a.cfg", {1, 2, 3, 4, 5});
    const SettingsReadResult three = ReadSettingsFile(m_folder / "a.cfg", 3);
    EXPECT_EQ(three.status, SettingsReadStatus::Read);
    EXPECT_EQ(three.bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(ReadSettingsFile(m_folder / "a.cfg", 36).bytes.size(), 5u);
    EXPECT_EQ(ReadSettingsFile(m_folder / "none.cfg", 36).status, SettingsReadStatus::Missing);
}

// Anything but a regular file in the file's place is unreadable, and reading it never waits.
TEST_F(SettingsFileTest, FoldersFifosAndDevicesAreUnreadableAndNeverBlock)
{
    fs::create_directories(m_folder / "folder.cfg");
    ASSERT_EQ(::mkfifo((m_folder / "fifo.cfg").c_str(), 0644), 0);
    const auto start = std::chrono::steady_clock::now();
    for (const fs::path& file : {m_folder / "folder.cfg", m_folder / "fifo.cfg", fs::path("/dev/null")}) {
        const SettingsReadResult read = ReadSettingsFile(file, 36);
        EXPECT_EQ(read.status, SettingsReadStatus::Unreadable) << file;
        EXPECT_TRUE(read.bytes.empty()) << file;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// Permission bits do not stop root, so the reading is done by a child that has become nobody.
TEST_F(SettingsFileTest, AFileWithoutReadPermissionIsUnreadable)
{
    const fs::path file = m_folder / "locked.cfg";
    WriteAll(file, {7, 7, 7});
    fs::permissions(file, fs::perms::none);
    fs::permissions(m_folder, fs::perms::all);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        const SettingsReadResult read = ReadSettingsFile(file, 36);
        ::_exit(read.status == SettingsReadStatus::Unreadable && read.bytes.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Names in a folder, sorted, so that a leftover temporary file shows in a failure.
std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(SettingsFileTest, WritingReplacesTheFileWholeAndLeavesNothingBeside)
{
    const fs::path file = m_folder / "sub" / "b.cfg";
    EXPECT_EQ(WriteSettingsFile(file, std::vector<std::uint8_t>{1, 2, 3}), SettingsSaveStatus::Saved);
    EXPECT_EQ(WriteSettingsFile(file, std::vector<std::uint8_t>{9, 8}), SettingsSaveStatus::Saved);
    EXPECT_EQ(ReadSettingsFile(file, 36).bytes, (std::vector<std::uint8_t>{9, 8}));
    EXPECT_EQ(Names(m_folder / "sub"), std::vector<std::string>{"b.cfg"});

    // A folder where the file should be cannot be replaced; a file where the folder should be.
    fs::create_directories(m_folder / "c.cfg" / "inside");
    EXPECT_EQ(WriteSettingsFile(m_folder / "c.cfg", std::vector<std::uint8_t>{1}),
              SettingsSaveStatus::ReplaceFailed);
    WriteAll(m_folder / "plain", {1});
    EXPECT_EQ(WriteSettingsFile(m_folder / "plain" / "d.cfg", std::vector<std::uint8_t>{1}),
              SettingsSaveStatus::FolderFailed);
    EXPECT_EQ(Names(m_folder), (std::vector<std::string>{"c.cfg", "plain", "sub"}));
}

// Whatever an earlier save or another program left under a temporary-looking name (a file, a
// folder, a FIFO) neither blocks saving nor is removed.
TEST_F(SettingsFileTest, StaleThingsBesideTheFileNeitherBlockNorVanish)
{
    const fs::path file = m_folder / "b.cfg";
    ASSERT_EQ(::mkfifo((m_folder / "b.cfg.new").c_str(), 0644), 0);
    fs::create_directories(m_folder / ".b.cfg.tmp" / "inside");
    WriteAll(m_folder / "b.cfg.tmp", {7});
    EXPECT_EQ(WriteSettingsFile(file, std::vector<std::uint8_t>{5}), SettingsSaveStatus::Saved);
    EXPECT_EQ(ReadSettingsFile(file, 36).bytes, std::vector<std::uint8_t>{5});
    EXPECT_EQ(Names(m_folder), (std::vector<std::string>{".b.cfg.tmp", "b.cfg", "b.cfg.new", "b.cfg.tmp"}));
    EXPECT_TRUE(fs::is_fifo(m_folder / "b.cfg.new"));
}

// A dotfiles set-up keeps its link: the file it points to gets the new record, through a chain
// of links and a relative one.
TEST_F(SettingsFileTest, ALinkStaysALinkAndItsTargetIsWritten)
{
    fs::create_directories(m_folder / "dotfiles");
    WriteAll(m_folder / "dotfiles" / "real.cfg", {1});
    fs::create_symlink("dotfiles/real.cfg", m_folder / "middle.cfg");
    fs::create_symlink(m_folder / "middle.cfg", m_folder / "b.cfg");

    EXPECT_EQ(WriteSettingsFile(m_folder / "b.cfg", std::vector<std::uint8_t>{4, 2}),
              SettingsSaveStatus::Saved);
    EXPECT_TRUE(fs::is_symlink(m_folder / "b.cfg"));
    EXPECT_TRUE(fs::is_symlink(m_folder / "middle.cfg"));
    EXPECT_EQ(ReadSettingsFile(m_folder / "dotfiles" / "real.cfg", 36).bytes,
              (std::vector<std::uint8_t>{4, 2}));
    EXPECT_EQ(Names(m_folder / "dotfiles"), std::vector<std::string>{"real.cfg"});

    // A link to a file that is not there yet creates that file.
    fs::create_symlink("dotfiles/later.cfg", m_folder / "e.cfg");
    EXPECT_EQ(WriteSettingsFile(m_folder / "e.cfg", std::vector<std::uint8_t>{3}), SettingsSaveStatus::Saved);
    EXPECT_TRUE(fs::is_symlink(m_folder / "e.cfg"));
    EXPECT_EQ(ReadSettingsFile(m_folder / "dotfiles" / "later.cfg", 36).bytes, std::vector<std::uint8_t>{3});
}

// The file keeps the permissions its owner gave it; one its owner made read-only is left alone
// (even for root, who could write it).
TEST_F(SettingsFileTest, TheFileKeepsItsModeAndAReadOnlyFileIsLeftAlone)
{
    const fs::path file = m_folder / "b.cfg";
    WriteAll(file, {1});
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    EXPECT_EQ(WriteSettingsFile(file, std::vector<std::uint8_t>{2}), SettingsSaveStatus::Saved);
    struct stat info
    {
    };
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    EXPECT_EQ(WriteSettingsFile(file, std::vector<std::uint8_t>{3}), SettingsSaveStatus::ReadOnly);
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    EXPECT_EQ(ReadSettingsFile(file, 36).bytes, std::vector<std::uint8_t>{2});
    EXPECT_EQ(Names(m_folder), std::vector<std::string>{"b.cfg"});
}

// Two copies of the program saving at once, and a third reading all the while: every read finds
// one writer's complete record, never an empty or mixed file, and no temporary file stays behind.
TEST_F(SettingsFileTest, TwoProcessesSavingAtOnceNeverLeaveAPartialFile)
{
    constexpr int kSaves = 1000;
    const fs::path file = m_folder / "prac4.cfg";
    const std::vector<std::uint8_t> records[2] = {std::vector<std::uint8_t>(36, 0x11),
                                                  std::vector<std::uint8_t>(56, 0x22)};
    pid_t writers[2] = {-1, -1};
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            for (int i = 0; i < kSaves; ++i) {
                if (WriteSettingsFile(file, records[w]) != SettingsSaveStatus::Saved)
                    ::_exit(1);
            }
            ::_exit(0);
        }
    }
    int reads = 0;
    int partial = 0;
    int exitStatus[2] = {-1, -1};
    while (exitStatus[0] < 0 || exitStatus[1] < 0) {
        const SettingsReadResult read = ReadSettingsFile(file, 64);
        if (read.status == SettingsReadStatus::Read) {
            ++reads;
            if (read.bytes != records[0] && read.bytes != records[1])
                ++partial;
        }
        for (int w = 0; w < 2; ++w) {
            int status = 0;
            if (exitStatus[w] < 0 && ::waitpid(writers[w], &status, WNOHANG) == writers[w])
                exitStatus[w] = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        }
    }
    EXPECT_EQ(exitStatus[0], 0);
    EXPECT_EQ(exitStatus[1], 0);
    EXPECT_GT(reads, 0);
    EXPECT_EQ(partial, 0) << "of " << reads << " reads";
    EXPECT_EQ(Names(m_folder), std::vector<std::string>{"prac4.cfg"});
}

class EnvironmentGuard
{
public:
    explicit EnvironmentGuard(const char* name) : m_name(name)
    {
        if (const char* value = std::getenv(name))
            m_value = value;
    }
    ~EnvironmentGuard()
    {
        if (m_value)
            ::setenv(m_name, m_value->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_value;
};

TEST(ConfigurationFolder, FollowsXdgThenHomeAndNeverTheRoot)
{
    EnvironmentGuard xdg("XDG_CONFIG_HOME");
    EnvironmentGuard home("HOME");
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    ::setenv("HOME", "/home/pupil", 1);
    EXPECT_EQ(ConfigurationFolder(), fs::path("/cfg/tallix"));
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(ConfigurationFolder(), fs::path("/home/pupil/.config/tallix"));
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(ConfigurationFolder(), fs::path("/home/pupil/.config/tallix"));
    ::setenv("HOME", "", 1);
    EXPECT_EQ(ConfigurationFolder(), std::nullopt);
    ::unsetenv("HOME");
    EXPECT_EQ(ConfigurationFolder(), std::nullopt);
}

} // namespace

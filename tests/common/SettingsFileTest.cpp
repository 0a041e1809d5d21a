#include "common/SettingsFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

TEST_F(SettingsFileTest, WritingReplacesTheFileWhole)
{
    const fs::path file = m_folder / "sub" / "b.cfg";
    EXPECT_EQ(WriteSettingsFile(file, std::vector<std::uint8_t>{1, 2, 3}), SettingsWriteStatus::Written);
    EXPECT_EQ(WriteSettingsFile(file, std::vector<std::uint8_t>{9, 8}), SettingsWriteStatus::Written);
    EXPECT_EQ(ReadSettingsFile(file, 36).bytes, (std::vector<std::uint8_t>{9, 8}));
    EXPECT_FALSE(fs::exists(m_folder / "sub" / "b.cfg.new"));

    // A FIFO in the temporary file's place is neither waited on nor removed.
    ASSERT_EQ(::mkfifo((m_folder / "sub" / "b.cfg.new").c_str(), 0644), 0);
    EXPECT_EQ(WriteSettingsFile(file, std::vector<std::uint8_t>{5}), SettingsWriteStatus::WriteFailed);
    EXPECT_EQ(ReadSettingsFile(file, 36).bytes, (std::vector<std::uint8_t>{9, 8}));
    fs::remove(m_folder / "sub" / "b.cfg.new");

    // A folder where the file should be cannot be replaced; a file where the folder should be.
    fs::create_directories(m_folder / "c.cfg" / "inside");
    EXPECT_EQ(WriteSettingsFile(m_folder / "c.cfg", std::vector<std::uint8_t>{1}),
              SettingsWriteStatus::ReplaceFailed);
    EXPECT_FALSE(fs::exists(m_folder / "c.cfg.new"));
    WriteAll(m_folder / "plain", {1});
    EXPECT_EQ(WriteSettingsFile(m_folder / "plain" / "d.cfg", std::vector<std::uint8_t>{1}),
              SettingsWriteStatus::FolderFailed);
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

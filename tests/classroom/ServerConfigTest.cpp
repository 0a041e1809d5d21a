// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "classroom/ServerConfig.h"

#include "records/RecordsTestSupport.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tallix::classroom;
using tallix::records::test::TempFolder;
using tallix::records::test::WriteBytes;

namespace {

// One configuration text with either the error expected or, when `error` is empty, the three
// values it must yield.
struct ConfigCase
{
    std::string name;
    std::string text;
    std::string error; // empty: read, with the values below
    std::string connection, className, password;
};

// Spaces around keys and values are trimmed. '=' and '#' inside a value are kept, a CRLF ending is
// accepted, and comment and blank lines are skipped. An empty password is allowed but an empty
// class is refused. Errors name the line counted from 1.
const std::vector<ConfigCase> kConfigCases = {
    {"complete with comments and spaces",
     "# the school's server\n\n  connection =  host=db.school.example dbname=tallix sslmode=verify-full  \n"
     "class=三年级二班\r\npupil_password = a=b#c\n",
     "", "host=db.school.example dbname=tallix sslmode=verify-full", "三年级二班", "a=b#c"},
    {"empty password", "connection = host=x\nclass = 一班\npupil_password =\n", "", "host=x", "一班", ""},
    {"no connection", "class = 一班\npupil_password = p\n", "no connection", "", "", ""},
    {"empty class", "connection = host=x\nclass =\npupil_password = p\n", "no class", "", "", ""},
    {"no password", "connection = host=x\nclass = 一班\n", "no pupil_password", "", "", ""},
    {"unknown key", "connection = host=x\nteacher_password = t\n", "line 2: unknown key \"teacher_password\"",
     "", "", ""},
    {"a key twice", "class = 一班\nclass = 二班\n", "line 2: class is given twice", "", "", ""},
    {"line without equals", "connection: host\n", "line 1: not \"key = value\"", "", "", ""},
};

class ConfigText : public testing::TestWithParam<ConfigCase>
{
};

TEST_P(ConfigText, IsReadOrRefusedWithItsLine)
{
    const ConfigCase& c = GetParam();
    const ConfigRead read = ParseServerConfig(c.text);
    EXPECT_EQ(read.error, c.error);
    // A configuration comes back exactly when no error does.
    ASSERT_EQ(read.config.has_value(), c.error.empty());
    if (read.config) {
        EXPECT_EQ(read.config->connection, c.connection);
        EXPECT_EQ(read.config->className, c.className);
        EXPECT_EQ(read.config->pupilPassword, c.password);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ConfigText, testing::ValuesIn(kConfigCases), tallix::test::NamedCase());

// Falls back to /etc/xdg when the variable is null, empty or holds only relative entries.
// Otherwise empty and relative entries are dropped and the order of the rest is kept.
TEST(ConfigFolders, FollowXdgConfigDirsWithAbsoluteEntriesOnly)
{
    using Paths = std::vector<std::filesystem::path>;
    EXPECT_EQ(SystemConfigFolders(nullptr), Paths{"/etc/xdg"});
    EXPECT_EQ(SystemConfigFolders(""), Paths{"/etc/xdg"});
    EXPECT_EQ(SystemConfigFolders("relative:also/relative"), Paths{"/etc/xdg"});
    EXPECT_EQ(SystemConfigFolders("/a::relative:/b"), (Paths{"/a", "/b"}));
}

// Writes a minimal valid configuration whose class tells the tests which folder was read.
void WriteConfig(const std::filesystem::path& folder, const std::string& className)
{
    std::filesystem::create_directories(folder / "tallix");
    WriteBytes(folder / "tallix" / "records.conf",
               "connection = host=db\nclass = " + className + "\npupil_password = p\n");
}

// Sets an environment variable for one scope and on destruction restores the earlier value, or
// unsets the variable if it had none, so tests do not leak settings into each other.
class Environment
{
public:
    Environment(const char* name, const std::string& value) : m_name(name)
    {
        // The old value is copied before `setenv`, which may change the storage that `getenv`'s
        // pointer refers to.
        if (const char* old = std::getenv(name))
            m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~Environment()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // The caller's pointer is kept as is; here every caller passes a string literal.
    const char* m_name;
    // Empty when the variable was not set, so the destructor unsets it.
    std::optional<std::string> m_old;
};

// The first system folder that has the file wins; the user's own configuration folder is not
// read, even when it is the only one with a file.
TEST(SystemServerConfig, FirstSystemFolderWinsAndTheUsersFolderIsNeverRead)
{
    TempFolder root;
    const auto first = root.Path() / "first", second = root.Path() / "second", home = root.Path() / "home";
    WriteConfig(home, "用户自己的班");
    // The user's folder holds a valid file throughout, to show that it never takes part.
    Environment userFolder("XDG_CONFIG_HOME", home.string());
    {
        Environment dirs("XDG_CONFIG_DIRS", first.string() + ":" + second.string());
        // No file in any system folder means no configuration and no error: the feature is off,
        // not failing.
        EXPECT_FALSE(SystemServerConfig().config) << "no system file: off, whatever the user's folder holds";
        EXPECT_TRUE(SystemServerConfig().error.empty());
        WriteConfig(second, "二班");
        EXPECT_EQ(SystemServerConfig().config->className, "二班");
        // With files in both folders, the one listed first in XDG_CONFIG_DIRS is read.
        WriteConfig(first, "一班");
        EXPECT_EQ(SystemServerConfig().config->className, "一班");
        EXPECT_EQ(SystemServerConfig().file, first / "tallix" / "records.conf");
    }
    {
        // A folder that does not exist is skipped and the search goes on to the next.
        Environment dirs("XDG_CONFIG_DIRS", home.string() + "-not-there:" + second.string());
        EXPECT_EQ(SystemServerConfig().config->className, "二班");
    }
    {
        // A folder in place of the file is not a configuration; a damaged file says where.
        std::filesystem::remove(first / "tallix" / "records.conf");
        // A directory where the file should be is passed over like a missing file.
        std::filesystem::create_directory(first / "tallix" / "records.conf");
        Environment dirs("XDG_CONFIG_DIRS", first.string() + ":" + second.string());
        EXPECT_EQ(SystemServerConfig().config->className, "二班");
        WriteBytes(second / "tallix" / "records.conf", "class = 一班\n");
        const ConfigRead read = SystemServerConfig();
        EXPECT_FALSE(read.config);
        // The parser's message comes prefixed with the path of the file that failed.
        EXPECT_EQ(read.error, (second / "tallix" / "records.conf").string() + ": no connection");
    }
}

} // namespace

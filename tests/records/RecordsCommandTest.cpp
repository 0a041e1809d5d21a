// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "tool/ToolCommands.h"

#include "records/SqliteRecordStore.h"

#include "RecordsTestSupport.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <sys/wait.h>

using namespace tallix::records;
using namespace tallix::records::test;

namespace {

struct CommandCase
{
    const char* name;
    std::vector<std::string> args; // "DB" stands for the recorded database, "BROKEN" for random bytes
    // 0 means success, 1 means a file that cannot be read, and 2 means bad arguments, as the cases
    // below show.
    int status;
    std::vector<std::string> outLines; // the lines expected on standard output, each in order, as prefixes
};

// All cases read one shared database: a mixed set of 我 on Day(0), a block game of 小明 on Day(1) and
// a chain game of 我 on Day(2).
const CommandCase kCases[] = {
    {"every set oldest first",
     {"--db", "DB"},
     0,
     {"2026-03-02 10:00:00\t我\tmixed\tnormal\t95 s\t两步 · 两位数 · 一位小数 · 加减乘除\texercises 2, right "
      "1, wrong 1, "
      "shown 0, 50.0%",
      "2026-03-03 10:00:00\t小明\tblocks\tnormal\t60 s\twon, score 300",
      "2026-03-04 10:00:00\t我\tchain\tnormal\t90 s\tall levels, level 12, life 2, targets 44"}},
    {"one pupil", {"--db", "DB", "--pupil", "小明"}, 0, {"2026-03-03 10:00:00\t小明\tblocks"}},
    {"one mode", {"--db", "DB", "--mode", "chain"}, 0, {"2026-03-04 10:00:00\t我\tchain"}},
    {"since a date", {"--db", "DB", "--since", "2026-03-03"}, 0, {"2026-03-03 10:00:00\t小明", "2026-03-04"}},
    {"mistakes",
     {"--db", "DB", "--mistakes"},
     0,
     {"我\tmixed\t1 + 2 = ?\t3\tmissed 1\tlast 2026-03-02 10:00:00"}},
    {"csv",
     {"--db", "DB", "--csv", "--mode", "blocks"},
     0,
     {"\xEF\xBB\xBF行,学生", "组,小明,blocks,2026-03-03 10:00:00"}},
    {"check of a sound file", {"--db", "DB", "--check"}, 0, {"ok"}},
    {"check of random bytes", {"--db", "BROKEN", "--check"}, 1, {}},
    {"random bytes", {"--db", "BROKEN"}, 1, {}},
    {"a missing file", {"--db", "missing.sqlite"}, 1, {}},
    {"a folder", {"--db", "."}, 1, {}},
    {"unknown option", {"--db", "DB", "--bogus"}, 2, {}},
    {"unknown mode", {"--db", "DB", "--mode", "cardz"}, 2, {}},
    {"impossible date", {"--db", "DB", "--since", "2026-02-30"}, 2, {}},
    {"date of another shape", {"--db", "DB", "--since", "2026-3-1"}, 2, {}},
    {"bad pupil name", {"--db", "DB", "--pupil", "a b"}, 2, {}},
    {"missing value", {"--db"}, 2, {}},
    {"check with mistakes", {"--db", "DB", "--check", "--mistakes"}, 2, {}},
    {"mistakes of a game", {"--db", "DB", "--mistakes", "--mode", "cards"}, 2, {}},
};

class RecordsCommand : public testing::TestWithParam<CommandCase>
{
protected:
    static void SetUpTestSuite()
    {
        // The folder is created once for the whole suite and deleted in TearDownTestSuite, so
        // every case reads the same file.
        s_folder = new TempFolder;
        {
            SqliteRecordStore store(s_folder->File());
            store.AddPupil("小明");
            store.Record(MixedSet(Day(0), {Missed("1 + 2 = ?", "3", "4")}, {"2 + 2 = ?"}));
            store.Record(BlockGameRecord{"小明", Day(1), 60, true, 300});
            store.Record(ChainGameRecord{"", Day(2), 90, true, 12, 2, 44});
        }
        // 5000 bytes of 0x7f give a file that is not a SQLite database.
        WriteBytes(s_folder->Path() / "broken.sqlite", std::string(5000, '\x7f'));
    }
    static void TearDownTestSuite() { delete s_folder; }

    static TempFolder* s_folder;
};

TempFolder* RecordsCommand::s_folder = nullptr;

TEST_P(RecordsCommand, ExitStatusAndOutput)
{
    tallix::tool::Args args;
    // The placeholders DB and BROKEN are replaced with real paths in the suite's folder, and every
    // other argument is passed through unchanged.
    for (const std::string& arg : GetParam().args)
        args.push_back(arg == "DB"       ? s_folder->File().string()
                       : arg == "BROKEN" ? (s_folder->Path() / "broken.sqlite").string()
                                         : arg);
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(tallix::tool::RunRecordsCommand(args, in, out, err), GetParam().status) << err.str();
    std::istringstream lines(out.str());
    std::vector<std::string> printed;
    for (std::string line; std::getline(lines, line);)
        printed.push_back(line);
    if (GetParam().status == 0) {
        EXPECT_TRUE(err.str().empty()) << err.str();
        // Lines are checked only as prefixes, so the trailing fields and the CR that getline
        // leaves from CSV line ends do not matter.
        ASSERT_EQ(printed.size(), GetParam().name == std::string("csv") ? 2u : GetParam().outLines.size());
        for (std::size_t i = 0; i < GetParam().outLines.size(); ++i)
            EXPECT_TRUE(printed[i].starts_with(GetParam().outLines[i])) << printed[i];
    } else {
        // Status 2 must print nothing to standard output, while status 1 may have printed
        // something. Every failure must write to standard error.
        EXPECT_TRUE(out.str().empty() || GetParam().status == 1);
        EXPECT_FALSE(err.str().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordsCommand, testing::ValuesIn(kCases), tallix::test::NamedCase());

} // namespace

namespace {

// The command is registered in the tool: its statuses come through the program itself.
TEST(RecordsCommandProcess, StatusesComeThroughTheTool)
{
    // The built tool is run as a separate process. std::system returns a wait status, so WIFEXITED
    // must hold before WEXITSTATUS is read.
    TempFolder folder;
    {
        SqliteRecordStore store(folder.File());
        store.Record(MixedSet(Day(0)));
    }
    const std::string tool = TALLIX_TOOL_PATH;
    // The path is single-quoted so the shell passes it as one argument.
    const std::string db = " --db '" + folder.File().string() + "'";
    const struct
    {
        std::string arguments;
        int status;
    } cases[] = {
        {"records" + db + " --check", 0},
        {"records" + db, 0},
        {"records" + db + " --since 2026-99-01", 2},
        {"records --db '" + folder.Path().string() + "/none.sqlite'", 1},
    };
    for (const auto& c : cases) {
        const int status = std::system((tool + " " + c.arguments + " >/dev/null 2>&1").c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.arguments;
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.arguments;
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// tallix-tool's server and class commands against the test server.

#include "tool/ToolCommands.h"

#include "classroom/ServerRecords.h"

#include "ServerTestSupport.h"
#include "records/RecordsTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace tallix::classroom;
using namespace tallix::classroom::test;
using namespace tallix::records;
using namespace tallix::records::test;

namespace {

struct ToolRun
{
    int status;
    std::string out, err;
};

// Feeds `input` to the command as its standard input and collects standard output and standard
// error in memory. The default empty input means any password prompt reads end of stream.
ToolRun Tool(int (*command)(const tallix::tool::Args&, std::istream&, std::ostream&, std::ostream&),
             const tallix::tool::Args& args, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = command(args, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(ServerCommands, InitCheckAndTheClassTable)
{
    // `false` gives a bare database that its own init has already brought to schema version 1.
    // That is why the `init` run below reports the schema as already there.
    TestDatabase database(ServerUrl(), false);
    const std::string teacher = RandomName("teacher_");
    // Both passwords asked for, one line each, as from a pipe.
    ToolRun init = Tool(tallix::tool::RunServerCommand,
                        {"init", "--url", database.AdminUrl(), "--teacher", teacher, "--class", "一班"},
                        "t-secret\n" + std::string(kPupilPassword) + "\n");
    ASSERT_EQ(init.status, 0) << init.err;
    // The teacher role was created by this `init` with the `--class` given, so it reads exactly
    // one class.
    EXPECT_EQ(init.out, "schema version 1 already; roles and grants brought up to date\nthe role " + teacher +
                            " reads 1 class(es)\n");

    // The temporary folder stands in as the system configuration folder through XDG_CONFIG_DIRS,
    // and `check` reads `tallix/records.conf` beneath it.
    TempFolder config;
    std::filesystem::create_directories(config.Path() / "tallix");
    // Rewrites the whole file each call, so the second `check` sees only the wrong password.
    auto writeConfig = [&](const std::string& password) {
        WriteBytes(config.Path() / "tallix" / "records.conf",
                   "connection = " + database.SchoolUrl() + "\nclass = 一班\npupil_password = " + password +
                       "\n");
    };
    ::setenv("XDG_CONFIG_DIRS", config.Path().c_str(), 1);
    writeConfig(kPupilPassword);
    ToolRun check = Tool(tallix::tool::RunServerCommand, {"check"});
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    EXPECT_NE(check.out.find("may write"), std::string::npos) << check.out;
    writeConfig("wrong");
    check = Tool(tallix::tool::RunServerCommand, {"check"});
    // Status 1 is a connection failure, kept apart from status 2 for usage errors. The server's
    // own message is passed through to the output.
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("password authentication failed"), std::string::npos) << check.out;
    ::unsetenv("XDG_CONFIG_DIRS");

    auto pupil = database.Pupil();
    OutgoingSet set{"2b0c7a3e-2f4d-4e1b-9a55-1c2d3e4f5a6b", {}, {}};
    set.row.pupil = "小明";
    set.row.started = Day(0);
    // 3720 seconds is 62 minutes, which the table shows as 1:02 below.
    set.row.durationSeconds = 3720;
    set.row.exercises = 10;
    // 7 right of 10 exercises is shown as 70.0%.
    set.row.right = 7;
    set.items.resize(1);
    // The exercise text holds a comma and quotes so that the CSV output must quote it and double
    // the inner quotes: "12, ""3""".
    set.items[0].exercise = Missed("12, \"3\"", "1", "2");
    ASSERT_TRUE(DeliverSet(*pupil, "一班", set));
    set.uuid = "3b0c7a3e-2f4d-4e1b-9a55-1c2d3e4f5a6b";
    // A second set with a new uuid goes to a class the teacher was not granted. It must not appear
    // in the teacher's table.
    ASSERT_TRUE(DeliverSet(*pupil, "二班", set));

    // The school's URL has no user, so the teacher's role is added here while the password still
    // comes from standard input.
    const std::string teacherUrl = WithKeywords(database.SchoolUrl(), {{"user", teacher}});
    ToolRun table = Tool(tallix::tool::RunClassCommand, {"--url", teacherUrl}, "t-secret\n");
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_EQ(table.out, "class\tpupil\tsets\texercises\tright\ttime\tmost missed\n"
                         "一班\t小明\t1\t10\t70.0%\t1:02\t12, \"3\" ×1\n")
        << "the teacher reads only the class granted";
    ToolRun csv =
        Tool(tallix::tool::RunClassCommand, {"--url", teacherUrl, "--csv", "--mistakes"}, "t-secret\n");
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out, "exercise,expected,times missed,pupils\r\n\"12, \"\"3\"\"\",1,1,1\r\n");
    ToolRun later =
        Tool(tallix::tool::RunClassCommand, {"--url", teacherUrl, "--since", "2026-03-03"}, "t-secret\n");
    // The expected table is only the header, so the one set is not counted as on or after this
    // date.
    EXPECT_EQ(later.out, "class\tpupil\tsets\texercises\tright\ttime\tmost missed\n");
    ToolRun wrong = Tool(tallix::tool::RunClassCommand, {"--url", teacherUrl}, "guess\n");
    EXPECT_EQ(wrong.status, 1);
}

TEST(ServerCommands, UsageErrorsExitTwo)
{
    using tallix::tool::RunClassCommand;
    using tallix::tool::RunServerCommand;
    // Cases are: no subcommand, an unknown subcommand, `init` without its options, `init` naming
    // the pupil role as teacher, `check` given `--url`, `class` without `--url`, an impossible
    // date, and an unknown flag.
    for (const auto& [command, args] : std::vector<std::pair<decltype(&RunClassCommand), tallix::tool::Args>>{
             {RunServerCommand, {}},
             {RunServerCommand, {"start"}},
             {RunServerCommand, {"init"}},
             {RunServerCommand, {"init", "--url", "host=x", "--teacher", "tallix_pupil"}},
             {RunServerCommand, {"check", "--url", "host=x"}},
             {RunClassCommand, {}},
             {RunClassCommand, {"--url", "host=x", "--since", "2026-02-30"}},
             {RunClassCommand, {"--url", "host=x", "--bogus"}},
         }) {
        const ToolRun run = Tool(command, args);
        EXPECT_EQ(run.status, 2) << testing::PrintToString(args) << run.err;
        // Each usage error must also print the usage text to standard error.
        EXPECT_NE(run.err.find("usage"), std::string::npos) << run.err;
    }
}

} // namespace

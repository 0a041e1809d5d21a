// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "tool/ToolCommands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the tool's solve command in-process and checks its solutions for four card values and an
// optional target. The target is 24 when it is not given, as the products of 1 2 3 4 show. Given
// on the command line, each solution is printed on its own line. With "-", each input line gets
// one output line with its solutions joined by " | ", and an empty line when there are none or the
// input line is refused.
struct ToolRun
{
    int status;
    std::string out, err;
};

ToolRun Solve(std::vector<std::string> args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = tallix::tool::RunSolveCommand(args, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(SolveCommandTest, OneAnswerPerLine)
{
    const ToolRun run = Solve({"1", "2", "3", "4"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1 * 2 * 3 * 4\n( 1 + 2 + 3 ) * 4\n( 1 + 3 ) * ( 2 + 4 )\n");
    EXPECT_EQ(Solve({"1", "2", "3", "4", "10"}).out.substr(0, 14), "1 + 2 + 3 + 4\n");
    // No solution prints nothing and still exits 0.
    EXPECT_EQ(Solve({"13", "13", "13", "13"}).out, "");
    EXPECT_EQ(Solve({"4", "1", "4", "5"}).out, "4 * 1 + 4 * 5\n");
}

TEST(SolveCommandTest, LinesFromStandardInput)
{
    // A leading space and a CR are tolerated, and in batch mode the target may be fractional, as
    // with 10.5.
    const ToolRun run = Solve({"-"}, "3 3 8 8\n13 13 13 13\n 6 6 6 6 24\r\n1 2 3 4 10.5\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "8 / ( 3 - 8 / 3 )\n\n6 + 6 + 6 + 6 | 6 * 6 - 6 - 6\n( 4 - 1 / 2 ) * 3\n");
    EXPECT_EQ(run.err, "");

    // The bad lines get empty output lines and messages naming them, and the good line between
    // them is still solved, so the status is 1.
    const ToolRun bad = Solve({"-"}, "1 2 3\n6 6 6 6\n0 5 5 5\n");
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "\n6 + 6 + 6 + 6 | 6 * 6 - 6 - 6\n\n");
    EXPECT_NE(bad.err.find("line 1"), std::string::npos);
    EXPECT_NE(bad.err.find("line 3"), std::string::npos);
}

TEST(SolveCommandTest, BadArgumentsPrintTheUsage)
{
    // Values must be whole numbers from 1 to 13, with at most one target after them, and "-" must
    // stand alone.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"1", "2", "3"},
        {"1", "2", "3", "x"},
        {"1", "2", "3", "4", "24", "5"},
        {"1", "2", "3", "4", "ten"},
        {"1.5", "2", "3", "4"},
        {"-", "-"},
        {"99999999999", "1", "1", "1"},
        // Card values lie in 1..13.
        {"-1", "-2", "-3", "-4"},
        {"0", "1", "2", "3"},
        {"1", "2", "3", "14"},
    };
    for (const auto& args : cases) {
        const ToolRun run = Solve(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: tallix-tool solve"), std::string::npos);
    }
}

} // namespace

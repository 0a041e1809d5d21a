// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "tool/ToolCommands.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace {

using tallix::tool::Args;

// Runs the tool's eval, eval-float and validate commands in-process with string streams and checks
// their output and exit status. Call accepts any command with the shared (args, in, out, err)
// signature. Each command takes one argument: either an expression, or "-" to read one expression
// per line from standard input. The tests also cover malformed UTF-8, refused usage, and
// FinishOutput, which turns a status into a failure when the output stream has gone bad.
struct ToolRun
{
    int status;
    std::string out, err;
};

// A template, so plain function pointers and the command functions themselves can both be passed.
template <typename Command> ToolRun Call(Command command, Args args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = command(args, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(ToolCommands, SingleTexts)
{
    const struct
    {
        // One table covers all three commands because they share this signature.
        int (*command)(const Args&, std::istream&, std::ostream&, std::ostream&);
        std::string text, out;
        int status;
    } cases[] = {
        {tallix::tool::RunEvalCommand, "0.5+1/3", "5/6\n", 0},
        {tallix::tool::RunEvalCommand, "8 \xC3\xB7 ( 3 - 8 \xC3\xB7 3 )", "24\n", 0}, // UTF-8 "÷"
        {tallix::tool::RunEvalCommand, "1/0", "Error: Divide by 0.\n", 1},
        {tallix::tool::RunEvalCommand, "2(3)", "Bad expression.\n", 1},
        {tallix::tool::RunEvalFloatCommand, "0.1+0.2", "0.30000000000000004\n", 0},
        {tallix::tool::RunEvalFloatCommand, "3 \xC3\x97 4", "12\n", 0}, // UTF-8 "×"
        {tallix::tool::RunEvalFloatCommand, "5*-3", "Bad expression.\n", 1},
        {tallix::tool::RunValidateCommand, "3 \xC3\x97 (2 \xC3\xB7 4)", "valid\n", 0},
        {tallix::tool::RunValidateCommand, "2(3)", "invalid\n", 0},
    };
    for (const auto& c : cases) {
        const ToolRun run = Call(c.command, {c.text});
        EXPECT_EQ(run.out, c.out) << c.text;
        EXPECT_EQ(run.status, c.status) << c.text;
    }
}

TEST(ToolCommands, BatchGivesOneLinePerInputLine)
{
    // The CR is dropped, and an empty line evaluates to 0.
    const ToolRun ok = Call(tallix::tool::RunEvalCommand, {"-"}, "1+2\r\n10/4\n\n");
    EXPECT_EQ(ok.out, "3\n5/2\n0\n");
    EXPECT_EQ(ok.status, 0);

    // A failing line prints its message and the batch continues; any failure makes the status 1.
    const ToolRun failed = Call(tallix::tool::RunEvalCommand, {"-"}, "1/0\n2*3\n5+\n");
    EXPECT_EQ(failed.out, "Error: Divide by 0.\n6\nBad expression.\n");
    EXPECT_EQ(failed.status, 1);

    const ToolRun validate = Call(tallix::tool::RunValidateCommand, {"-"}, "1+\n(1)\n");
    EXPECT_EQ(validate.out, "invalid\nvalid\n");
}

// Bytes that only a lenient decoder would read as operators or digits (overlong "*" and "2",
// a lead byte followed by an ASCII byte) make the line a bad expression, in every command.
TEST(ToolCommands, MalformedUtf8IsABadExpression)
{
    // Literals are split after hex escapes because a hex escape absorbs every hex digit that
    // follows it, and "3" is one.
    const std::string malformed[] = {"2\xC0\xAA"
                                     "3",
                                     "2\xC3\x17"
                                     "3",
                                     "1+\xC0\xB2",
                                     "\xE0\x80\xAA",
                                     "2\xED\xA0\x80",
                                     "1\xF4\x90\x80\x80",
                                     "\x80",
                                     "1+\xC3"};
    for (const std::string& text : malformed) {
        for (auto command : {tallix::tool::RunEvalCommand, tallix::tool::RunEvalFloatCommand,
                             tallix::tool::RunValidateCommand}) {
            const ToolRun single = Call(command, {text});
            EXPECT_EQ(single.out, "Bad expression.\n") << text;
            EXPECT_EQ(single.status, 1) << text;
        }
        // A malformed line fails on its own line, and the lines around it are still evaluated.
        const ToolRun batch = Call(tallix::tool::RunEvalCommand, {"-"}, "1+1\n" + text + "\n2*3\n");
        EXPECT_EQ(batch.out, "2\nBad expression.\n6\n") << text;
        EXPECT_EQ(batch.status, 1) << text;
    }
}

TEST(ToolCommands, UndeliveredOutputFailsTheCommand)
{
    std::ostringstream good, err;
    EXPECT_EQ(tallix::tool::RunEvalCommand({"1+1"}, std::cin, good, err), 0);
    // A healthy stream leaves the status unchanged and writes nothing to err.
    EXPECT_EQ(tallix::tool::FinishOutput(0, good, err), 0);
    EXPECT_EQ(err.str(), "");

    std::ostringstream broken;
    broken.setstate(std::ios::badbit); // as a stream whose device refused the characters
    // A bad stream turns success into 1 with a message, but an existing failure status such as 2
    // is kept.
    EXPECT_EQ(tallix::tool::FinishOutput(0, broken, err), 1);
    EXPECT_EQ(err.str().rfind("tallix-tool: cannot write the output", 0), 0u);
    EXPECT_EQ(tallix::tool::FinishOutput(2, broken, err), 2);
}

TEST(ToolCommands, UsageErrors)
{
    // Both no argument and two arguments are refused with status 2 and the usage on standard
    // error.
    for (const Args& args : {Args{}, Args{"1", "2"}}) {
        const ToolRun run = Call(tallix::tool::RunEvalCommand, args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("usage"), std::string::npos);
    }
}

} // namespace

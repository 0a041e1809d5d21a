// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "tool/ToolCommands.h"

#include "drills/mixed/MixedGenerator.h"
#include "expr/Expression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace tallix::expr;
using namespace tallix::mixed;

namespace {

// Runs the tool's mixed command, which prints exercises generated from a seed, one per line as
// exercise, tab, answer. Mixed always passes an empty standard input because the command works
// from its options alone. One test rebuilds the same MixedDrillSettings and RandomSource by hand
// and compares against GenerateMixedExerciseSet, so options are shown to reach the generator.
// Other tests pin whole outputs for given seeds and list arguments refused with status 2 and the
// usage.
struct CommandRun
{
    int status;
    std::string out;
    std::string err;
};

CommandRun Mixed(const tallix::tool::Args& args)
{
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = tallix::tool::RunMixedCommand(args, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(MixedCommand, DefaultsPrintTheDrillsFirstSetForTheSeed)
{
    const CommandRun run = Mixed({"--seed", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty());
    // Ten lines; the first is the exercise traced by hand in the generator's tests.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 10);
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "( 3 + 3 ) ÷ 2 - 2 = ? \t1");
}

TEST(MixedCommand, OptionsReachTheGeneratorAndRepeatExactly)
{
    const tallix::tool::Args args = {"--seed",   "4242", "--count",    "5",       "--steps", "4",
                                     "--digits", "3",    "--decimals", "2",       "--depth", "2",
                                     "--ops",    "*-",   "--form",     "equation"};
    const CommandRun first = Mixed(args);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(Mixed(args).out, first.out);

    // These settings mirror the options: --ops "*-" leaves add and divide off, and --form equation
    // sets askResult to 0.
    tallix::mixed::MixedDrillSettings s;
    s.exerciseCount = 5;
    s.stepCount = 4;
    s.maxDigits = 3;
    s.maxDecimals = 2;
    s.maxBracketDepth = 2;
    s.allowAdd = 0;
    s.allowDivide = 0;
    s.askResult = 0;
    // The same seed gives the same draws, so the expected text is reproducible.
    tallix::RandomSource random(4242);
    std::string expected;
    for (const auto& e : tallix::mixed::GenerateMixedExerciseSet(s, random))
        expected += tallix::expr::ToUtf8(e.exercise) + "\t" + tallix::expr::ToUtf8(e.answer) + "\n";
    EXPECT_EQ(first.out, expected);
    EXPECT_EQ(first.out.find("+ "), std::string::npos);
    EXPECT_EQ(first.out.find("÷"), std::string::npos);
}

// Whole sets pinned for a seed; each was traced draw by draw.
TEST(MixedCommand, PinnedSets)
{
    struct Case
    {
        tallix::tool::Args args;
        const char* out;
    };
    const Case cases[] = {
        // Seed 16 starts from 0 (90%10); add on it draws the unused scale (9089), so c is
        // 25396%10=6 and the next attempt's subtract draws a=27684%10=4.
        {{"--seed", "16", "--count", "1", "--steps", "1", "--digits", "1", "--decimals", "1", "--depth", "1",
          "--ops", "+-", "--form", "result"},
         "0.4 - 0.4 = ? \t0\n"},
        // A crowded set, where almost every attempt is rejected: recorded from the generator
        // before its attempts were made cheap, which must not change a single draw.
        {{"--seed", "5", "--count", "3", "--steps", "40", "--digits", "1", "--decimals", "0", "--depth", "0",
          "--ops", "-/"},
         "8 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 "
         "÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 2 = ? \t4\n"
         "9 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 - 9 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 9 - 8 ÷ 1 "
         "÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 4 = ? \t6\n"
         "9 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 - 7 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 "
         "÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 ÷ 1 = ? \t2\n"},
    };
    // Any change in the generator's draw order changes these outputs.
    for (const auto& c : cases) {
        const CommandRun run = Mixed(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(MixedCommand, UsageErrorsReturnTwo)
{
    // Refused values sit just past what is accepted: count 0 and 101, steps 0, digits 9, depth 6.
    // Seed 4294967296 is 2^32, one past the largest 32-bit unsigned value. An unknown option, a
    // missing seed, and trailing characters such as "3x" are refused too.
    const tallix::tool::Args cases[] = {
        {},
        {"--count", "5"},
        {"--seed"},
        {"--seed", "x"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--seed", "1", "--count", "0"},
        {"--seed", "1", "--count", "101"},
        {"--seed", "1", "--steps", "0"},
        {"--seed", "1", "--digits", "9"},
        {"--seed", "1", "--decimals", "-1"},
        {"--seed", "1", "--depth", "6"},
        {"--seed", "1", "--ops", ""},
        {"--seed", "1", "--ops", "+x"},
        {"--seed", "1", "--form", "both"},
        {"--seed", "1", "--colour", "red"},
        {"--seed", "1", "--steps", "3x"},
    };
    for (const auto& args : cases) {
        const CommandRun run = Mixed(args);
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("usage: tallix-tool mixed"), std::string::npos);
    }
}

} // namespace

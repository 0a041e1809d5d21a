#include "tool/ToolCommands.h"

#include "common/RandomSource.h"
#include "drills/vertical/VerticalGenerator.h"
#include "expr/Expression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

using namespace tallix;
using namespace tallix::vertical;

namespace {

struct CommandRun
{
    int status;
    std::string out;
    std::string err;
};

CommandRun Vertical(const tool::Args& args)
{
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = tool::RunVerticalCommand(args, in, out, err);
    return {status, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(VerticalCommand, GenerateMatchesTheDrillsSetForTheSeed)
{
    const CommandRun run = Vertical({"generate", "--seed", "1234567", "--count", "25", "--ops", "smc",
                                     "--mul", "6,3", "--chain", "5,2", "--sub", "9,4"});
    ASSERT_EQ(run.status, 0) << run.err;
    VerticalSettings settings;
    settings.exerciseCount = 25;
    settings.enableAdd = settings.enableDiv = 0;
    settings.multiplicandDigits = 6;
    settings.multiplierDigits = 3;
    settings.chainCount = 5;
    settings.chainDigits = 2;
    settings.minuendDigits = 9;
    settings.subtrahendDigits = 4;
    RandomSource random(1234567);
    const std::vector<std::u16string> texts = GenerateVerticalExercises(settings, random);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 25u);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expr::ToUtf8(texts[i]) + "\t" + expr::ToUtf8(ComputeExpectedAnswer(texts[i])));
    // Only the chosen operations, with their widths.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(" ÷ "), std::string::npos);
        if (line.find(" × ") != std::string::npos) {
            EXPECT_EQ(line.find(" × "), 6u) << line;
        }
    }
}

TEST(VerticalCommand, RandomSwitchAndDefaultCount)
{
    const CommandRun run = Vertical({"generate", "--seed", "9", "--random"});
    ASSERT_EQ(run.status, 0) << run.err;
    VerticalSettings settings;
    settings.randomDigits = 1;
    RandomSource random(9);
    const std::vector<std::u16string> texts = GenerateVerticalExercises(settings, random);
    ASSERT_EQ(Lines(run.out).size(), 10u);
    EXPECT_EQ(Lines(run.out).front(),
              expr::ToUtf8(texts[0]) + "\t" + expr::ToUtf8(ComputeExpectedAnswer(texts[0])));
}

TEST(VerticalCommand, RefusesValuesTheDialogWouldNotAllow)
{
    const std::vector<tool::Args> refused = {
        {"generate"},
        {"generate", "--seed", "1", "--count", "0"},
        {"generate", "--seed", "1", "--count", "101"},
        {"generate", "--seed", "1", "--add", "5,4"},
        {"generate", "--seed", "1", "--add", "4,10"},
        {"generate", "--seed", "1", "--sub", "3,4"},
        {"generate", "--seed", "1", "--mul", "6,5"},
        {"generate", "--seed", "1", "--mul", "2,3"},
        {"generate", "--seed", "1", "--div", "6,1"},
        {"generate", "--seed", "1", "--div", "2,3"},
        {"generate", "--seed", "1", "--chain", "2,4"},
        {"generate", "--seed", "1", "--chain", "3"},
        {"generate", "--seed", "1", "--ops", ""},
        {"generate", "--seed", "1", "--ops", "ax"},
        {"generate", "--seed", "-1"},
        {"generate", "--seed", "1", "--bogus", "1"},
        {"generate", "--seed"},
        {"frobnicate"},
    };
    for (const tool::Args& args : refused) {
        const CommandRun run = Vertical(args);
        EXPECT_EQ(run.status, 2) << args.size();
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(run.err.empty());
    }
}

TEST(VerticalCommand, BoardPrintsCellsCurrentAndExpected)
{
    const CommandRun run = Vertical({"board", "45 + 123 = ?"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "0 fixed 4 250 249 290 289");
    EXPECT_EQ(lines[2], "2 fixed + 170 289 210 329");
    EXPECT_EQ(lines[6], "6 line L 170 349 210 350");
    EXPECT_EQ(lines[10], "10 input 1 211 370 249 408");
    EXPECT_EQ(lines[12], "12 input 8 291 370 329 408");
    EXPECT_EQ(lines[13], "current 12");
    EXPECT_EQ(lines[14], "expected NNNNNNNNNN168" + std::string(128 - 13, 'N'));
}

TEST(VerticalCommand, BoardOfADivisionShowsTheBracket)
{
    const CommandRun run = Vertical({"board", "845 ÷ 5 = ?"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    EXPECT_EQ(lines[3], "3 bracket L 210 132 250 133");
    EXPECT_EQ(lines[7], "7 fixed / 170 129 210 169");
    EXPECT_EQ(lines[lines.size() - 2], "current 0");
}

} // namespace

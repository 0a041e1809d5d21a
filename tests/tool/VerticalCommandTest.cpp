// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "tool/ToolCommands.h"

#include "common/RandomSource.h"
#include "drills/vertical/VerticalGenerator.h"
#include "expr/Expression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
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

// Runs the command in process with an empty input stream, so a subcommand that reads input meets
// its end at once. Returns the status together with all of standard output and standard error as
// text.
CommandRun Vertical(const tool::Args& args)
{
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = tool::RunVerticalCommand(args, in, out, err);
    return {status, out.str(), err.str()};
}

// getline splits on '\n' and a final newline adds no empty last line, so "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The command's lines must equal, one for one, "exercise\tanswer" made by the drill's own
// generator from the same seed with settings that match the command line.
TEST(VerticalCommand, GenerateMatchesTheDrillsSetForTheSeed)
{
    const CommandRun run = Vertical({"generate", "--seed", "1234567", "--count", "25", "--ops", "smc",
                                     "--mul", "6,3", "--chain", "5,2", "--sub", "9,4"});
    ASSERT_EQ(run.status, 0) << run.err;
    VerticalSettings settings;
    settings.exerciseCount = 25;
    // Only addition and division are switched off here. Subtraction, multiplication and chains
    // keep the settings' defaults, which must agree with what "--ops smc" selects.
    settings.enableAdd = settings.enableDiv = 0;
    settings.multiplicandDigits = 6;
    settings.multiplierDigits = 3;
    settings.chainCount = 5;
    settings.chainDigits = 2;
    settings.minuendDigits = 9;
    settings.subtrahendDigits = 4;
    // The same seed as --seed, so both sides draw the same sequence of exercises.
    RandomSource random(1234567);
    const std::vector<std::u16string> texts = GenerateVerticalExercises(settings, random);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 25u);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expr::ToUtf8(texts[i]) + "\t" + expr::ToUtf8(ComputeExpectedAnswer(texts[i])));
    // Only the chosen operations, with their widths.
    for (const std::string& line : lines) {
        // Division was not in "--ops smc", so no line may hold its sign.
        EXPECT_EQ(line.find(" ÷ "), std::string::npos);
        if (line.find(" × ") != std::string::npos) {
            // A six-digit multiplicand at the line's start puts " × " at index 6, e.g. "123456 ×
            // 789 = ?".
            EXPECT_EQ(line.find(" × "), 6u) << line;
        }
    }
}

TEST(VerticalCommand, RandomSwitchAndDefaultCount)
{
    // Without --count the command makes 10 exercises, and --random corresponds to randomDigits =
    // 1.
    const CommandRun run = Vertical({"generate", "--seed", "9", "--random"});
    ASSERT_EQ(run.status, 0) << run.err;
    VerticalSettings settings;
    settings.randomDigits = 1;
    RandomSource random(9);
    const std::vector<std::u16string> texts = GenerateVerticalExercises(settings, random);
    ASSERT_EQ(Lines(run.out).size(), 10u);
    // Only the first line is compared with the generator; the rest are only counted.
    EXPECT_EQ(Lines(run.out).front(),
              expr::ToUtf8(texts[0]) + "\t" + expr::ToUtf8(ComputeExpectedAnswer(texts[0])));
}

TEST(VerticalCommand, RefusesValuesTheDialogWouldNotAllow)
{
    // Each list must give status 2, nothing on standard output and a message on standard error.
    // Counts 0 and 101 fall just outside 1..100; a flag without its value, a negative seed and an
    // unknown option or subcommand are refused too.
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
        // The case is identified only by its argument count.
        EXPECT_EQ(run.status, 2) << args.size();
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(run.err.empty());
    }
}

TEST(VerticalCommand, BoardPrintsCellsCurrentAndExpected)
{
    // Each cell prints as "index kind text x1 y1 x2 y2", followed by a "current" line and an
    // "expected" line. Cells 0..12 give 13 lines, and with these two lines make 15.
    const CommandRun run = Vertical({"board", "45 + 123 = ?"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "0 fixed 4 250 249 290 289");
    EXPECT_EQ(lines[2], "2 fixed + 170 289 210 329");
    EXPECT_EQ(lines[6], "6 line L 170 349 210 350");
    // Cells are 40 units wide. Inputs 10, 11 and 12 hold the answer's digits 1, 6 and 8 at x 211,
    // 251 and 291.
    EXPECT_EQ(lines[10], "10 input 1 211 370 249 408");
    EXPECT_EQ(lines[12], "12 input 8 291 370 329 408");
    // The current cell is 12, the rightmost input, where the ones digit of 168 goes.
    EXPECT_EQ(lines[13], "current 12");
    // One character per slot, 128 in all, with 'N' where no digit is expected. Slots 10..12 carry
    // "168" (45 + 123), so 13 + 115 characters make 128.
    EXPECT_EQ(lines[14], "expected NNNNNNNNNN168" + std::string(128 - 13, 'N'));
}

TEST(VerticalCommand, BoardOfADivisionShowsTheBracket)
{
    const CommandRun run = Vertical({"board", "845 ÷ 5 = ?"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    EXPECT_EQ(lines[3], "3 bracket L 210 132 250 133");
    EXPECT_EQ(lines[7], "7 fixed / 170 129 210 169");
    // "current" is the second-to-last line, since "expected" always comes last.
    EXPECT_EQ(lines[lines.size() - 2], "current 0");
}

struct RefusedBoard
{
    std::string exercise;
    // Matched as a substring, so a case may give only the tail of the message.
    std::string why; // what the message after "cannot lay out: " says
};

TEST(VerticalCommand, BoardRefusesWhatItCannotLayOutInsideTheBoardArea)
{
    // Forty ones joined by " + ". The chain is too tall, and its board spans y -511..1168.
    std::string fortyOnes = "1";
    for (int i = 1; i < 40; ++i)
        fortyOnes += " + 1";
    const RefusedBoard refused[] = {
        {"", "the exercise is empty"},
        {"hello", "\"hello\" has no +, -, × or ÷"},
        {"5 / 0", "\"5 / 0\" has no value (Error: Divide by 0.)"},
        {"1 - 2", "the answer to \"1 - 2\" is below zero"},
        {"1+2*3", "\"1+2*3\" is not one operation on whole numbers written in digits"},
        {"2 × 3 × 4", "\"2 × 3 × 4\" has the wrong number of operands"},
        {"1234567890123456 + 1", "an operand of \"1234567890123456 + 1\" has more than 15 digits"},
        {"999999999999999 ÷ 999999999999998 = ?",
         "the board of \"999999999999999 ÷ 999999999999998 = ?\" spans x -350..850, y 210..408, beyond the "
         "drill's board area (x 10..545, y 9..688)"},
        {fortyOnes, "the board of \"" + fortyOnes + "\" spans x 210..290, y -511..1168"},
        {"999999999999 × 9", "spans x 50..570, y 209..368"},
        {"999999999999999 × 999999999999999",
         "\"999999999999999 × 999999999999999\" needs more than 127 cells"},
    };
    for (const RefusedBoard& c : refused) {
        const CommandRun run = Vertical({"board", c.exercise});
        EXPECT_EQ(run.status, 2) << c.exercise;
        EXPECT_EQ(run.out, "") << c.exercise;
        // rfind with position 0 can only match at index 0, so this checks that the message starts
        // with the prefix.
        EXPECT_EQ(run.err.rfind("cannot lay out: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
    }
}

TEST(VerticalCommand, BoardsOfValidExercisesPrintAsRecorded)
{
    const struct
    {
        std::string exercise;
        std::string file;
    } recorded[] = {
        {"123 × 45 = ?", "board-multiplication.txt"},
        {"98765 ÷ 43 = ?", "board-division.txt"},
        {"1 + 2 + 3 = ?", "board-chain-addition.txt"},
        {"9000 - 1 = ?", "board-subtraction.txt"},
        {"123456789 + 987654321 + 555555555 + 999999999 + 111111111 + 222222222 + 333333333 + 444444444 + "
         "999999999",
         "board-nine-addends.txt"},
    };
    for (const auto& c : recorded) {
        // Expected boards are read byte for byte from files under TALLIX_TOOL_TEST_DATA.
        std::ifstream file(std::string(TALLIX_TOOL_TEST_DATA) + "/" + c.file);
        ASSERT_TRUE(file) << c.file;
        std::ostringstream expected;
        expected << file.rdbuf();
        const CommandRun run = Vertical({"board", c.exercise});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, expected.str()) << c.exercise;
        EXPECT_EQ(run.err, "");
    }
}

// Each operation at its widest settings, over seeds 1..3 with 100 exercises each; seed 3 also
// turns on random widths. Every exercise the generator makes must lay out with status 0.
TEST(VerticalCommand, EveryExerciseTheDrillMakesAtItsWidestFitsTheBoardArea)
{
    // Two member pointers choose which two width fields of VerticalSettings receive the widths.
    struct Widths
    {
        const char* ops;
        std::int32_t VerticalSettings::*first;
        std::int32_t first_width;
        std::int32_t VerticalSettings::*second;
        std::int32_t second_width;
    };
    const Widths widest[] = {
        {"a", &VerticalSettings::augendDigits, 9, &VerticalSettings::addendDigits, 9},
        {"s", &VerticalSettings::minuendDigits, 9, &VerticalSettings::subtrahendDigits, 9},
        {"m", &VerticalSettings::multiplicandDigits, 5, &VerticalSettings::multiplierDigits, 5},
        {"m", &VerticalSettings::multiplicandDigits, 9, &VerticalSettings::multiplierDigits, 1},
        {"d", &VerticalSettings::dividendDigits, 5, &VerticalSettings::divisorDigits, 1},
        {"d", &VerticalSettings::dividendDigits, 5, &VerticalSettings::divisorDigits, 5},
        {"c", &VerticalSettings::chainCount, 9, &VerticalSettings::chainDigits, 9},
    };
    for (const Widths& w : widest) {
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            VerticalSettings settings;
            settings.exerciseCount = 100;
            // Exactly one operation is enabled, chosen by the first letter of ops.
            settings.enableAdd = w.ops[0] == 'a';
            settings.enableSub = w.ops[0] == 's';
            settings.enableMul = w.ops[0] == 'm';
            settings.enableDiv = w.ops[0] == 'd';
            settings.enableChain = w.ops[0] == 'c';
            // Assigns through the member pointer, e.g. augendDigits = 9 for the "a" row.
            settings.*w.first = w.first_width;
            settings.*w.second = w.second_width;
            settings.randomDigits = seed == 3 ? 1 : 0;
            RandomSource random(seed);
            for (const std::u16string& text : GenerateVerticalExercises(settings, random)) {
                const CommandRun run = Vertical({"board", expr::ToUtf8(text)});
                ASSERT_EQ(run.status, 0) << expr::ToUtf8(text) << "\n" << run.err;
            }
        }
    }
}

} // namespace

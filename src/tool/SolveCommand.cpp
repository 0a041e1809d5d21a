// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "tool/ToolCommands.h"

#include "expr/Expression.h"
#include "games/cards/CardSolver.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>

using namespace tallix::cards;
using namespace tallix::expr;

namespace tallix::tool {

namespace {

void SolveUsage(std::ostream& err)
{
    err << "usage: tallix-tool solve A B C D [TARGET]   card values 1..13, one answer per line (target 24\n"
        << "                                            by default)\n"
        << "       tallix-tool solve -                  lines \"A B C D [TARGET]\" from standard input,\n"
        << "                                            the answers of each joined by \" | \"\n";
}

// The whole word must be a number: "7x", "+7" and the empty word all fail, because from_chars
// neither skips a sign nor reports a partial read as success.
std::optional<int> ParseInt(const std::string& word)
{
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// Accepts decimals and exponents. The empty check comes first because strtod on "" ends at the
// start, which would otherwise pass as 0. Infinities and NaN are refused.
std::optional<double> ParseTarget(const std::string& word)
{
    if (word.empty())
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (end != word.c_str() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Four card values (1..13) and an optional target; nothing when the words do not form a puzzle.
std::optional<std::vector<std::u16string>> SolveWords(const Args& words)
{
    // Exactly four card values with an optional fifth target; any other count is not a puzzle.
    if (words.size() != 4 && words.size() != 5)
        return std::nullopt;
    std::array<int, 4> values{};
    for (int i = 0; i < 4; ++i) {
        const auto value = ParseInt(words[i]);
        if (!value || *value < 1 || *value > 13)
            return std::nullopt;
        values[i] = *value;
    }
    double target = 24.0;
    if (words.size() == 5) {
        const auto parsed = ParseTarget(words[4]);
        if (!parsed)
            return std::nullopt;
        target = *parsed;
    }
    std::vector<std::u16string> answers;
    // An unsolvable puzzle gives an empty vector, which is distinct from nothing (bad words), so
    // it prints nothing with status 0.
    SolveCardPuzzle(values, answers, target);
    return answers;
}

} // namespace

int RunSolveCommand(const Args& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    if (args.size() == 1 && args[0] == "-") {
        int status = 0;
        std::string line;
        // Lines are counted from 1 for the error messages; blank lines count too.
        for (int number = 1; std::getline(in, line); ++number) {
            std::istringstream stream(line);
            Args words;
            for (std::string word; stream >> word;)
                words.push_back(word);
            const auto answers = SolveWords(words);
            // A bad line still prints an empty output line after its message, so output line n
            // always answers input line n; the status becomes 1 and reading goes on.
            if (!answers) {
                err << "line " << number << ": expected \"A B C D [TARGET]\"\n";
                status = 1;
            }
            std::string joined;
            for (const std::u16string& answer : answers.value_or(std::vector<std::u16string>{}))
                joined += (joined.empty() ? "" : " | ") + expr::ToUtf8(answer);
            out << joined << '\n';
        }
        return status;
    }
    // In single-puzzle mode, a lone "-" is handled above, and every other word count goes through
    // SolveWords.
    const auto answers = SolveWords(args);
    if (!answers) {
        SolveUsage(err);
        return 2;
    }
    for (const std::u16string& answer : *answers)
        out << expr::ToUtf8(answer) << '\n';
    return 0;
}

} // namespace tallix::tool

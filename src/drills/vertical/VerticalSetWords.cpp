// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/vertical/VerticalSetWords.h"

#include "drills/common/SettingsWords.h"
#include "expr/Expression.h"

#include <charconv>
#include <system_error>
#include <vector>

namespace tallix::vertical {

namespace {

// Writes the vertical settings and exercise texts in the form the learning records use, and reads
// a recorded exercise back. DescribeVerticalSettings lists a label for each enabled operation,
// followed by its widths unless random mode is on, and joins the labels with JoinSettingsWords.
// SplitExercise breaks an exercise text into its operator and space-separated operands.
// ProblemOfRecord rebuilds a VerticalProblem from those parts and keeps it only when
// VerticalProblemText writes back exactly the recorded text.
std::string Widths(std::int32_t first, const char* sign, std::int32_t second)
{
    return std::to_string(first) + sign + std::to_string(second) + "位";
}

} // namespace

std::string DescribeVerticalSettings(const VerticalSettings& s)
{
    // Widths are shown only when randomDigits is 0; otherwise a random-width marker closes the
    // list.
    const bool widths = s.randomDigits == 0;
    std::vector<std::string> parts;
    if (s.enableAdd)
        parts.push_back(widths ? "加法 " + Widths(s.augendDigits, "+", s.addendDigits) : "加法");
    if (s.enableSub)
        parts.push_back(widths ? "减法 " + Widths(s.minuendDigits, "-", s.subtrahendDigits) : "减法");
    if (s.enableMul)
        parts.push_back(widths ? "乘法 " + Widths(s.multiplicandDigits, "×", s.multiplierDigits) : "乘法");
    if (s.enableDiv)
        parts.push_back(widths ? "除法 " + Widths(s.dividendDigits, "÷", s.divisorDigits) : "除法");
    if (s.enableChain)
        parts.push_back(widths ? "连加 " + std::to_string(s.chainCount) + "个" +
                                     std::to_string(s.chainDigits) + "位数"
                               : "连加");
    if (!widths)
        parts.emplace_back("随机位数");
    return drills::JoinSettingsWords(parts);
}

ExerciseParts SplitExercise(std::u16string_view text)
{
    // Only the part before " =" is split; without it the whole text is used.
    const std::size_t end = text.find(u" =");
    const std::u16string_view left = text.substr(0, end);
    std::vector<std::u16string_view> words;
    // Splits on single spaces; the space > start check skips empty words from doubled spaces.
    for (std::size_t start = 0; start < left.size();) {
        std::size_t space = left.find(u' ', start);
        if (space == std::u16string_view::npos)
            space = left.size();
        if (space > start)
            words.push_back(left.substr(start, space - start));
        start = space + 1;
    }
    ExerciseParts parts;
    int operators = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Even positions are operands and odd ones operators; "3 + 5 + 9" gives operands "3 5 9"
        // and two operators, hence "chain".
        if (i % 2 == 1) {
            ++operators;
            parts.operation = expr::ToUtf8(words[i]);
            continue;
        }
        if (!parts.operands.empty())
            parts.operands += ' ';
        parts.operands += expr::ToUtf8(words[i]);
    }
    // No operator gives empty parts, which match no operation in ProblemOfRecord.
    if (operators == 0)
        return {};
    // Any text with two or more operators is marked "chain" whatever its signs; the text
    // comparison in ProblemOfRecord rejects those that do not read back as a chain.
    if (operators > 1)
        parts.operation = "chain";
    return parts;
}

std::optional<VerticalProblem> ProblemOfRecord(const ExerciseParts& parts, std::u16string_view text)
{
    VerticalProblem problem;
    if (parts.operation == "+")
        problem.operation = VerticalOperation::Addition;
    else if (parts.operation == "-")
        problem.operation = VerticalOperation::Subtraction;
    else if (parts.operation == "×")
        problem.operation = VerticalOperation::Multiplication;
    else if (parts.operation == "÷")
        problem.operation = VerticalOperation::Division;
    else if (parts.operation == "chain")
        problem.operation = VerticalOperation::ChainAddition;
    else
        return std::nullopt;
    std::size_t start = 0;
    while (start < parts.operands.size()) {
        std::size_t end = parts.operands.find(' ', start);
        if (end == std::string::npos)
            end = parts.operands.size();
        std::int64_t value = 0;
        const char* first = parts.operands.data() + start;
        const char* last = parts.operands.data() + end;
        // from_chars must consume the whole word, so "12a" or an empty word rejects the record.
        const auto [stop, error] = std::from_chars(first, last, value);
        if (error != std::errc() || stop != last)
            return std::nullopt;
        problem.operands.push_back(value);
        start = end + 1;
    }
    // The operands must give back the very text that was missed, or the replay would ask another.
    const std::u16string made = VerticalProblemText(problem);
    // For example operands "007 5" parse to 7 and 5 and rebuild "7 + 5 = ?", which no longer
    // matches the recorded "007 + 5 = ?".
    if (made.empty() || made != text)
        return std::nullopt;
    return problem;
}

} // namespace tallix::vertical

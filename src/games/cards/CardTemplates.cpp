// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/cards/CardTemplates.h"

#include <cstdint>

namespace tallix::cards {

namespace {

// Each row holds the spaced template text, its exchange mask and, when given, pairGroup and
// signPair; rows that leave out the booleans keep both false. Compile drops the spaces before
// parsing, so the spacing matters only to CardTemplateText.
constexpr std::array<CardTemplate, kCardTemplateCount> kTemplates = {{
    {u"A + B + C + D", "111111"},
    {u"A + B + C - D", "110100"},
    {u"A + B - C - D", "100001"},
    {u"A + B - C * D", "100001"},
    {u"A + B - C / D", "100000"},
    {u"A - B - C - D", "000111"},
    {u"A - B - C * D", "000001"},
    {u"A - B - C / D", "000000"},
    {u"A - B * C * D", "000111"},
    {u"A - B * C / D", "000100"},
    {u"A - B / C / D", "000001"},
    {u"A * B + C + D", "100001"},
    {u"A * B + C - D", "100000"},
    {u"A * B + C * D", "100001", true},
    {u"A * B + C / D", "100000"},
    {u"A * B - C - D", "100001"},
    {u"A * B - C * D", "100001"},
    {u"A * B - C / D", "100000"},
    {u"A * B * C + D", "110100"},
    {u"A * B * C - D", "110100"},
    {u"A * B * C * D", "111111"},
    {u"A * B * C / D", "110100"},
    {u"A * B / C + D", "100000"},
    {u"A * B / C - D", "100000"},
    {u"A * B / C / D", "100001"},
    {u"A / B + C + D", "000001"},
    {u"A / B + C - D", "000000"},
    {u"A / B + C / D", "000000", true},
    {u"A / B - C - D", "000001"},
    {u"A / B - C * D", "000001"},
    {u"A / B - C / D", "000000"},
    {u"A / B / C + D", "000100"},
    {u"A / B / C - D", "000100"},
    {u"A / B / C / D", "000111"},
    {u"( A + B ) * C + D", "100000"},
    {u"( A + B ) * C - D", "100000"},
    {u"( A + B ) * C * D", "100001"},
    {u"( A + B ) * C / D", "100000"},
    {u"( A + B ) / C + D", "100000"},
    {u"( A + B ) / C - D", "100000"},
    {u"( A + B ) / C / D", "100001"},
    {u"( A - B ) * C + D", "000000"},
    {u"( A - B ) * C - D", "000000"},
    {u"( A - B ) * C * D", "000001"},
    {u"( A - B ) * C / D", "000000"},
    {u"( A - B ) / C + D", "000000"},
    {u"( A - B ) / C - D", "000000"},
    {u"( A - B ) / C / D", "000001"},
    {u"A - ( B + C ) * D", "000100"},
    {u"A - ( B + C ) / D", "000100"},
    {u"A / ( B + C ) + D", "000100"},
    {u"A / ( B + C ) - D", "000100"},
    {u"A / B / ( C + D )", "000001"},
    {u"A / ( B - C ) + D", "000000"},
    {u"A / ( B - C ) - D", "000000"},
    {u"A - B / ( C + D )", "000001"},
    {u"A * B / ( C + D )", "100001"},
    {u"A * B / ( C - D )", "100000"},
    {u"A / B / ( C - D )", "000000"},
    {u"( A + B + C ) * D", "110100"},
    {u"( A + B + C ) / D", "110100"},
    {u"( A + B - C ) * D", "100000"},
    {u"( A + B - C ) / D", "100000"},
    {u"( A - B - C ) * D", "000100"},
    {u"( A - B - C ) / D", "000100"},
    {u"( A - B * C ) * D", "000100"},
    {u"( A - B * C ) / D", "000100"},
    {u"( A - B / C ) * D", "000000"},
    {u"( A - B / C ) / D", "000000"},
    {u"( A * B + C ) * D", "100000"},
    {u"( A * B + C ) / D", "100000"},
    {u"( A * B - C ) * D", "100000"},
    {u"( A * B - C ) / D", "100000"},
    {u"( A / B + C ) * D", "000000"},
    {u"( A / B + C ) / D", "000000"},
    {u"( A / B - C ) * D", "000000"},
    {u"( A / B - C ) / D", "000000"},
    {u"A / ( B + C + D )", "000111"},
    {u"A / ( B + C - D )", "000100"},
    {u"A / ( B - C - D )", "000001"},
    {u"A / ( B - C * D )", "000001"},
    {u"A / ( B - C / D )", "000000"},
    {u"A / ( B * C + D )", "000100"},
    {u"A / ( B * C - D )", "000100"},
    {u"A / ( B / C + D )", "000000"},
    {u"A / ( B / C - D )", "000000"},
    {u"( A + B ) * ( C + D )", "100001", true},
    {u"( A + B ) * ( C - D )", "100000"},
    {u"( A + B ) / ( C + D )", "100001"},
    {u"( A + B ) / ( C - D )", "100000"},
    {u"( A - B ) * ( C - D )", "000000", true, true},
    {u"( A - B ) / ( C + D )", "000001"},
    {u"( A - B ) / ( C - D )", "000000", false, true},
}};

// A template compiled to postfix: letters 0..3 push a number, the operator characters apply.
struct Program
{
    // Seven entries suffice: a template has four letters and three binary operators, and
    // parentheses emit no code. Letters are stored as 0..3 and operators as their ASCII
    // characters, all above 3, which is how the evaluator tells them apart.
    std::array<char, 7> code{};
    int length = 0;
};

// Removes enclosing parentheses the way the text layer does: only while the first "(" closes
// at the very end.
std::u16string_view StripEnclosing(std::u16string_view t)
{
    while (t.size() >= 2 && t.front() == u'(' && t.back() == u')') {
        // The scan stops one short of the last character; if the depth falls to zero before it,
        // the first "(" closes early, as in "(A+B)*(C+D)", and the text is kept whole.
        int depth = 0;
        for (std::size_t i = 0; i + 1 < t.size(); ++i) {
            depth += t[i] == u'(' ? 1 : t[i] == u')' ? -1 : 0;
            if (depth == 0)
                return t;
        }
        // Only one pair is removed per pass, so "((A))" takes two passes to become "A".
        t = t.substr(1, t.size() - 2);
    }
    return t;
}

// The grammar of the evaluators: the rightmost operator outside all parentheses, sums before
// products, so equal ranks associate to the left.
void Compile(std::u16string_view t, Program& program)
{
    // The split point is the operator applied last. Example: "A-B-C" splits at its rightmost "-"
    // into "A-B" and "C", giving A B - C -, that is (A-B)-C. The left part is compiled first, so
    // the postfix order matches the text's evaluation order.
    t = StripEnclosing(t);
    for (std::u16string_view ops : {std::u16string_view(u"+-"), std::u16string_view(u"*/")}) {
        int depth = 0;
        // Scanning from the right, ")" raises the depth and "(" lowers it, so only operators at
        // depth zero can split.
        for (std::size_t i = t.size(); i-- > 0;) {
            const char16_t c = t[i];
            if (c == u')')
                ++depth;
            else if (c == u'(')
                --depth;
            else if (depth == 0 && ops.find(c) != std::u16string_view::npos) {
                Compile(t.substr(0, i), program);
                Compile(t.substr(i + 1), program);
                program.code[program.length++] = static_cast<char>(c);
                return;
            }
        }
    }
    // With no operator left at depth zero, the stripped text is one letter, and its index 0..3
    // becomes the code; the text must not be empty here.
    program.code[program.length++] = static_cast<char>(t.front() - u'A');
}

// Holds one postfix program per template, in the same order as kTemplates.
struct CompiledTemplates
{
    std::array<Program, kCardTemplateCount> programs;

    CompiledTemplates()
    {
        for (int t = 0; t < kCardTemplateCount; ++t) {
            std::u16string packed;
            for (char16_t c : kTemplates[t].text)
                if (c != u' ')
                    packed.push_back(c);
            // Spaces are removed first because Compile and StripEnclosing test single characters,
            // and a space would sit between a parenthesis and the text's ends.
            Compile(packed, programs[t]);
        }
    }
};

const CompiledTemplates& Compiled()
{
    // A function-local static, so the programs are compiled once, on first use, and the language
    // makes that first initialisation safe across threads.
    static const CompiledTemplates compiled;
    return compiled;
}

} // namespace

const std::array<CardTemplate, kCardTemplateCount>& CardTemplates()
{
    return kTemplates;
}

std::u16string CardTemplateText(int index, const std::array<int, 4>& letters)
{
    std::u16string text;
    text.reserve(32);
    // Characters outside A..D, spaces included, are copied as they are. Example: letters {1, 2, 3,
    // 4} turn "A * B * C * D" into "1 * 2 * 3 * 4".
    for (char16_t c : kTemplates[index].text) {
        if (c >= u'A' && c <= u'D') {
            const std::string digits = std::to_string(letters[c - u'A']);
            text.append(digits.begin(), digits.end());
        } else {
            text.push_back(c);
        }
    }
    return text;
}

std::optional<double> EvaluateCardTemplate(int index, const std::array<int, 4>& letters)
{
    const Program& program = Compiled().programs[index];
    // Four places are enough: a program pushes at most four letters and each operator pops one.
    double stack[4];
    int top = 0;
    for (int i = 0; i < program.length; ++i) {
        const char op = program.code[i];
        if (op < 4) {
            stack[top++] = static_cast<double>(letters[op]);
            continue;
        }
        // The operator pops b and overwrites the new top a, so a stays the left operand and "-"
        // and "/" keep their order.
        const double b = stack[--top];
        double& a = stack[top - 1];
        switch (op) {
        case '+':
            a = a + b;
            break;
        case '-':
            a = a - b;
            break;
        case '*':
            a = a * b;
            break;
        // Only "/" reaches this branch. Example: "( A + B ) / ( C - D )" with 6, 6, 2, 2 reduces
        // the divisor to 0 and returns nothing.
        default:
            if (b == 0.0)
                return std::nullopt;
            a = a / b;
            break;
        }
    }
    // A complete program leaves exactly one value, at the bottom of the stack.
    return stack[0];
}

} // namespace tallix::cards

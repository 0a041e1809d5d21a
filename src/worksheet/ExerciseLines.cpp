// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "worksheet/ExerciseLines.h"

#include <algorithm>
#include <unordered_map>

namespace tallix::worksheet {

namespace {

// Hyphen tokens are printed as this sign. IsOperator compares against it as a one-character view
// because a lone char16_t is not a string.
constexpr char16_t kTrueMinus = u'\u2212';

// "=" counts as an operator, so in Units it sticks to the unit before it, just as "+" does.
// Numbers, brackets and "?" are not operators.
bool IsOperator(std::u16string_view token)
{
    return token == u"+" || token == std::u16string_view(&kTrueMinus, 1) || token == u"×" || token == u"÷" ||
           token == u"=";
}

// The generator's blank marker. Advance counts it at the blank's width instead of measuring the
// character.
bool IsBlank(std::u16string_view token)
{
    return token == u"?";
}

// Whether a space separates `before` from `after` in print: none inside a bracket's edge.
bool SpaceBetween(std::u16string_view before, std::u16string_view after)
{
    return before != u"(" && after != u")";
}

// Tokens that may not be parted: "(" with what follows, ")" and operators with what precedes,
// and "=" with both sides.
std::vector<std::vector<std::u16string>> Units(const std::vector<std::u16string>& tokens)
{
    // The first token always starts a unit. For "12 + ( 3 − 1 ) = ?" the units are [12 +], [( 3
    // −], [1 ) = ?]: "(" takes "3", "−" joins what precedes it, and "=" holds on to "?".
    std::vector<std::vector<std::u16string>> units;
    for (const std::u16string& token : tokens) {
        const bool glue = !units.empty() && (units.back().back() == u"(" || units.back().back() == u"=" ||
                                             token == u")" || IsOperator(token));
        if (glue)
            units.back().push_back(token);
        else
            units.push_back({token});
    }
    return units;
}

class LineBuilder
{
public:
    // The builder keeps a reference to `measure`, so that function must outlive it. WrapExercise's
    // builder is local, which keeps this true. The blank and space widths are measured once per
    // exercise.
    LineBuilder(std::u16string_view answer, bool key, double size, const TextMeasure& measure)
        : m_answer(answer), m_key(key), m_size(size), m_measure(measure),
          m_blankWidth(BlankWidth(answer, size, measure)), m_space(measure(u" ", size, TextStyle::Plain))
    {
    }

    // The width `unit` adds to a line that ends with `before` (empty at the line's start),
    // estimated token by token.
    double Advance(std::u16string_view before, const std::vector<std::u16string>& unit) const
    {
        double width = 0.0;
        // `before` carries over from the line's last token, so the space between two units is
        // charged to the unit that follows.
        for (const std::u16string& token : unit) {
            if (!before.empty() && SpaceBetween(before, token))
                width += m_space;
            width += IsBlank(token) ? m_blankWidth : TokenWidth(token);
            before = token;
        }
        return width;
    }

    // The segments of one line: the text between blanks measured as it is set.
    ExerciseLine Segments(const std::vector<std::u16string>& tokens) const
    {
        ExerciseLine line;
        double x = 0.0;
        std::u16string text;
        // Pending text becomes one segment measured as a whole string, and x moves past it. This
        // is exact where Advance only summed separate tokens.
        auto closeText = [&] {
            if (text.empty())
                return;
            const double width = m_measure(text, m_size, TextStyle::Plain);
            line.push_back({false, text, x, width});
            x += width;
            text.clear();
        };
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const bool space = i > 0 && SpaceBetween(tokens[i - 1], tokens[i]);
            if (IsBlank(tokens[i])) {
                closeText();
                // The space before a blank becomes a gap in x, because the blank is a segment of
                // its own and carries no text.
                if (space)
                    x += m_space;
                // On the sheet the blank's text is empty; in the key it is the answer. Its width
                // is the same either way, so sheet and key wrap identically.
                line.push_back({true, m_key ? m_answer : std::u16string(), x, m_blankWidth});
                x += m_blankWidth;
                continue;
            }
            // A space that opens a new text run, after a blank, is also a gap in x. Inside a run
            // it stays in the string, so it is measured with its neighbours.
            if (space) {
                if (text.empty())
                    x += m_space;
                else
                    text += u' ';
            }
            text += tokens[i];
        }
        closeText();
        return line;
    }

private:
    // Numbers and signs repeat all over a sheet; measuring text is what a layout spends its time on.
    double TokenWidth(const std::u16string& token) const
    {
        // The cache is keyed on the token alone, which holds because size and measure are fixed
        // for the builder. It is mutable so the const Advance can fill it.
        auto found = m_tokenWidths.find(token);
        if (found == m_tokenWidths.end())
            found = m_tokenWidths.emplace(token, m_measure(token, m_size, TextStyle::Plain)).first;
        return found->second;
    }

    mutable std::unordered_map<std::u16string, double> m_tokenWidths;
    std::u16string m_answer;
    bool m_key;
    double m_size;
    const TextMeasure& m_measure;
    double m_blankWidth;
    double m_space;
};

} // namespace

std::vector<std::u16string> PrintedTokens(std::u16string_view exerciseText)
{
    std::vector<std::u16string> tokens;
    std::size_t at = 0;
    while (at < exerciseText.size()) {
        // With no further space, find gives npos and min clamps it to the end. Runs of spaces or a
        // trailing space give empty spans, which are skipped.
        const std::size_t end = std::min(exerciseText.find(u' ', at), exerciseText.size());
        if (end > at) {
            std::u16string token(exerciseText.substr(at, end - at));
            if (token == u"-")
                token = std::u16string(1, kTrueMinus);
            tokens.push_back(std::move(token));
        }
        // At the last token `at` passes the size by one, which ends the loop.
        at = end + 1;
    }
    return tokens;
}

double BlankWidth(std::u16string_view answer, double size, const TextMeasure& measure)
{
    // At size 4.2 an answer measuring 5 mm gives max(16.8, 11.3) = 16.8 mm. A 20 mm answer gives
    // 26.3 mm.
    return std::max(4.0 * size, measure(answer, size, TextStyle::Answer) + 1.5 * size);
}

std::vector<ExerciseLine> WrapExercise(std::u16string_view exerciseText, std::u16string_view answer, bool key,
                                       LineWidths widths, double size, const TextMeasure& measure)
{
    const LineBuilder builder(answer, key, size, measure);
    std::vector<std::vector<std::u16string>> lines(1);
    double width = 0.0;
    for (const auto& unit : Units(PrintedTokens(exerciseText))) {
        // Only the first line gets widths.first; every later line gets widths.rest, which callers
        // make narrower by the indent.
        const double room = lines.size() == 1 ? widths.first : widths.rest;
        const std::u16string_view last = lines.back().empty() ? std::u16string_view() : lines.back().back();
        const double advance = builder.Advance(last, unit);
        // A unit moves on only if the current line already holds something. A line therefore
        // always keeps at least one unit, whatever that unit's width.
        if (!lines.back().empty() && width + advance > room) {
            lines.push_back(unit);
            // The new line's width is recounted with no preceding token, which drops the space the
            // unit would have had after the old line's end.
            width = builder.Advance({}, unit);
        } else {
            lines.back().insert(lines.back().end(), unit.begin(), unit.end());
            width += advance;
        }
    }
    std::vector<ExerciseLine> result;
    result.reserve(lines.size());
    for (const auto& tokens : lines)
        result.push_back(builder.Segments(tokens));
    return result;
}

} // namespace tallix::worksheet

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "worksheet/ExerciseLines.h"

#include "FixedMeasure.h"

#include <gtest/gtest.h>

using namespace tallix::worksheet;

namespace {

// A single U+2212 minus sign; the tests expect PrintedTokens to print the hyphen in an exercise as
// this character.
const std::u16string kMinus(1, u'\u2212');

// Flattens wrapped lines into one string so that whole layouts compare as text: blank segments
// appear in brackets, and all spaces are dropped afterwards. For example, segments "7", minus, and
// an empty blank join to "7−[]".
std::u16string Joined(const std::vector<ExerciseLine>& lines)
{
    std::u16string text;
    for (const ExerciseLine& line : lines) {
        for (const LineSegment& segment : line)
            text += segment.blank ? u"[" + segment.text + u"]" : segment.text;
    }
    // Spaces are removed only after joining, so padding inside a segment or around a blank's text
    // never changes the result.
    std::u16string packed;
    for (char16_t c : text) {
        if (c != u' ')
            packed += c;
    }
    return packed;
}

// Returns true when text begins with any of the heads, and false for an empty list.
bool StartsWithAny(const std::u16string& text, std::initializer_list<std::u16string> heads)
{
    for (const auto& head : heads) {
        if (text.starts_with(head))
            return true;
    }
    return false;
}

} // namespace

// The hyphen becomes kMinus, the other symbols stay as written, the "?" survives as its own token,
// and the trailing space yields no token.
TEST(ExerciseLines, PrintedTokensUseTheTrueMinusAndKeepTheBlank)
{
    EXPECT_EQ(
        PrintedTokens(u"12 - ( 3.5 + 1 ) × 4 = ? "),
        (std::vector<std::u16string>{u"12", kMinus, u"(", u"3.5", u"+", u"1", u")", u"×", u"4", u"=", u"?"}));
}

TEST(ExerciseLines, ShortExercisesStayOnOneLineWithTheirBlankOrAnswer)
{
    // Each case gives the exercise, its answer, whether the key is drawn, and the expected joined
    // text. Without the key the blank prints empty as "[]"; with it, it prints the answer.
    const struct
    {
        std::u16string text;
        std::u16string answer;
        bool key;
        std::u16string printed;
    } cases[] = {
        {u"3 ÷ ( 5 ÷ 5 + 2 ) = ? ", u"1", false, u"3÷(5÷5+2)=[]"},
        {u"3 ÷ ( 5 ÷ 5 + 2 ) = ? ", u"1", true, u"3÷(5÷5+2)=[1]"},
        {u"7 - ? = 2 × 2 ", u"3", false, u"7" + kMinus + u"[]=2×2"},
        {u"7 - ? = 2 × 2 ", u"3", true, u"7" + kMinus + u"[3]=2×2"},
    };
    for (const auto& c : cases) {
        // Under FixedMeasure every character of "3÷(5÷5+2)=" is below U+0100, so at 4.0 the ten
        // characters take 20 and the blank 16. That 36 fits the 80 of the first line.
        const auto lines = WrapExercise(c.text, c.answer, c.key, {80.0, 75.0}, 4.0, FixedMeasure());
        EXPECT_EQ(lines.size(), 1u);
        EXPECT_EQ(Joined(lines), c.printed);
    }
}

// Forty repeats of a bracketed sum are far wider than any room tried, so each run must wrap while
// losing or reordering no token.
TEST(ExerciseLines, LongExercisesWrapBetweenNumbersAndNeverPartABracketFromItsNumber)
{
    std::u16string text;
    std::u16string printed;
    for (int i = 0; i < 40; ++i) {
        text += u"( 1234.5 + 678 ) × ";
        printed += u"(1234.5+678)×";
    }
    text += u"2 = ? ";
    printed += u"2=[]";
    for (const double room : {30.0, 45.0, 78.0}) {
        // Lines after the first get 4.0 less room than the first.
        const LineWidths widths{room, room - 4.0};
        const auto lines = WrapExercise(text, u"999", false, widths, 4.0, FixedMeasure());
        EXPECT_GT(lines.size(), 1u);
        EXPECT_EQ(Joined(lines), printed);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const LineSegment& last = lines[i].back();
            EXPECT_LE(last.x + last.width, i == 0 ? widths.first : widths.rest) << "line " << i;
            const std::u16string start = lines[i].front().text;
            // A break never comes before a closing bracket or an operator, so those stay at the
            // end of the previous line.
            EXPECT_FALSE(StartsWithAny(start, {u")", u"+", u"×", u"=", kMinus})) << "line " << i;
            // Joined strips spaces, so a trailing space cannot hide an opening bracket left at a
            // line end.
            const std::u16string end = Joined({lines[i]});
            EXPECT_NE(end.back(), u'(') << "line " << i;
        }
    }
}

TEST(ExerciseLines, TheBlankHoldsItsAnswer)
{
    // The answer "1" alone measures 0.5 × 4.0 = 2.0, yet the blank is 16.0, so a short answer gets
    // a wider blank.
    EXPECT_DOUBLE_EQ(BlankWidth(u"1", 4.0, FixedMeasure()), 16.0);
    const std::u16string longAnswer = u"12345678.12345678";
    // The 17-character answer measures 34.0, so its blank must be at least 38.0: the answer plus
    // 4.0.
    EXPECT_GE(BlankWidth(longAnswer, 4.0, FixedMeasure()),
              FixedWidth(longAnswer, 4.0, TextStyle::Answer) + 4.0);
}

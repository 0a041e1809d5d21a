// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// Where the big exercise stands: the three sizes, the first line, centring, and line breaks that
// never split a number or the blank.

#include "drills/mixed/screen/MixedExerciseLayout.h"
#include "drills/mixed/MixedGenerator.h"

#include <gtest/gtest.h>

using namespace tallix::mixed;

namespace tallix {
namespace {

// Digits and the decimal point together make up a number, so a line break between two such
// characters would split that number.
bool IsNumberCharacter(QChar c)
{
    return c.isDigit() || c == QLatin1Char('.');
}

// An exercise text whose length with a blank of maxDigits + 2 = 3 is exactly n: the blank makes
// " = ? " seven characters long.
QString ExerciseOfLength(int n)
{
    QString body;
    while (body.size() < n)
        body += QStringLiteral("7 + ");
    // Fills with "7 + " past n and keeps n - 7 characters before the tail, so n must be at least
    // 7; for n = 10 the text is "7 + = ? ", which lays out as "7 + = ___ ".
    return body.left(n - 7) + QStringLiteral(" = ? ");
}

TEST(MixedExerciseLayoutTest, TextSizeSwitchesAt380And660)
{
    struct Case
    {
        int length;
        int points;
        int cellWidth;
        int cellHeight;
        int perLine;
    };
    // Each size change is checked on both sides: 379 and 380 on either side of the first, 659 and
    // 660 on either side of the second, and a ten-character text at the large size.
    for (const Case& c : {Case{379, 22, 15, 32, 48}, Case{380, 16, 12, 25, 60}, Case{659, 16, 12, 25, 60},
                          Case{660, 13, 10, 20, 72}, Case{10, 22, 15, 32, 48}}) {
        const MixedExerciseLayout layout = LayoutMixedExercise(ExerciseOfLength(c.length), 1);
        // Guards against the blank widening to something other than three cells, which would make
        // the length boundaries test the wrong values.
        ASSERT_EQ(layout.text.size(), c.length);
        EXPECT_EQ(layout.points, c.points) << c.length;
        EXPECT_EQ(layout.cellWidth, c.cellWidth) << c.length;
        EXPECT_EQ(layout.cellHeight, c.cellHeight) << c.length;
        EXPECT_EQ(layout.perLine, c.perLine) << c.length;
    }
}

TEST(MixedExerciseLayoutTest, AShortExerciseIsOneCentredLineWithItsBlank)
{
    const MixedExerciseLayout layout = LayoutMixedExercise(QStringLiteral("3 × 4 ÷ 2 = ? "), 2);
    EXPECT_EQ(layout.text, QStringLiteral("3 * 4 / 2 = ____ "));
    ASSERT_EQ(layout.lines.size(), 1u);
    const int n = 17;
    EXPECT_EQ(layout.lines[0].length, n);
    // First line index (300 / 32 - 17 / 48) / 2 = 4.
    EXPECT_EQ(layout.lines[0].top, 300 + 32 * 4);
    // Centring rounds down to whole cells: (48 - 17) / 2 = 15, so the line starts 225 pixels to
    // the right of x 45.
    EXPECT_EQ(layout.lines[0].left, 45 + 15 * ((48 - n) / 2));
    // "3 * 4 / 2 = " is 12 characters, so the first underscore is at index 12.
    EXPECT_EQ(layout.blankIndex, 12);
    // The blank cell is only the first underscore's cell, while blankArea spans every underscore.
    EXPECT_EQ(layout.blankCell, QRect(layout.lines[0].left + 12 * 15, 300 + 128, 15, 32));
    EXPECT_EQ(layout.blankArea.width(), 4 * 15);
}

TEST(MixedExerciseLayoutTest, TheBlankMayOpenTheEquationForm)
{
    const MixedExerciseLayout layout = LayoutMixedExercise(QStringLiteral("? = 3 + 4 "), 1);
    EXPECT_EQ(layout.blankIndex, 0);
    EXPECT_EQ(layout.blankCell.left(), layout.lines[0].left);
    // Empty text gives no lines, and text without "?" reports no blank as -1.
    EXPECT_TRUE(LayoutMixedExercise(QString(), 1).lines.empty());
    EXPECT_EQ(LayoutMixedExercise(QStringLiteral("1 + 2 "), 1).blankIndex, -1);
}

TEST(MixedExerciseLayoutTest, ACutInsideANumberOrTheBlankMovesBackToItsStart)
{
    // 47 ones, a space, then a number across the 48th cell.
    QString text = QString(46, QLatin1Char('1')) + QStringLiteral(" 23.5 + ? ");
    // The 46 ones and a space take indices 0 to 46, and "23.5" starts at 47; the break at 48 would
    // split it, so the line ends after 47 characters.
    MixedExerciseLayout layout = LayoutMixedExercise(text, 1);
    ASSERT_GE(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].length, 47);
    EXPECT_EQ(layout.text.mid(layout.lines[1].first, 4), QStringLiteral("23.5"));

    // The blank straddling the cut goes to the next line whole.
    text = QString(45, QLatin1Char('1')) + QStringLiteral(" ? ");
    layout = LayoutMixedExercise(text, 3); // blank of 5
    // The space sits at index 45 and the five underscores at 46 to 50, so the cut at 48 moves back
    // to 46.
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].length, 46);
    EXPECT_EQ(layout.blankIndex, 46);
    EXPECT_EQ(layout.blankCell.top(), layout.lines[1].top);
    EXPECT_EQ(layout.blankCell.left(), layout.lines[1].left);
}

TEST(MixedExerciseLayoutTest, GeneratedExercisesNeverBreakInsideANumberOrTheBlank)
{
    // A fixed seed makes all 40 rounds repeat the same exercises on every run.
    RandomSource random(4242);
    for (int round = 0; round < 40; ++round) {
        MixedDrillSettings settings;
        settings.exerciseCount = 1;
        // Steps run from 1 to 100, digits from 1 to 8, decimals from 0 to 8 and bracket depth from
        // 0 to 5.
        settings.stepCount = 1 + random.NextRandom() % 100;
        settings.maxDigits = 1 + random.NextRandom() % 8;
        settings.maxDecimals = random.NextRandom() % 9;
        settings.maxBracketDepth = random.NextRandom() % 6;
        settings.askResult = static_cast<std::uint8_t>(random.NextRandom() % 2);
        const MixedExercise exercise = GenerateMixedExercise(settings, random);
        const MixedExerciseLayout layout =
            LayoutMixedExercise(QString::fromStdU16String(exercise.exercise), settings.maxDigits);
        // Each line must start where the previous one ended, so the lines cover the text with no
        // gap and no overlap.
        int covered = 0;
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            const MixedExerciseLine& line = layout.lines[i];
            EXPECT_EQ(line.first, covered);
            EXPECT_LE(line.length, layout.perLine);
            EXPECT_GT(line.length, 0);
            EXPECT_EQ(line.left, 45 + layout.cellWidth * ((layout.perLine - line.length) / 2));
            if (i > 0) {
                EXPECT_EQ(line.top, layout.lines[i - 1].top + layout.cellHeight);
            }
            covered += line.length;
            const int cut = line.first + line.length;
            // Only breaks inside the text are checked; the end of the text is not a break.
            if (cut < layout.text.size()) {
                const QChar before = layout.text[cut - 1];
                const QChar after = layout.text[cut];
                EXPECT_FALSE(IsNumberCharacter(before) && IsNumberCharacter(after)) << round;
                EXPECT_FALSE(before == QLatin1Char('_') && after == QLatin1Char('_')) << round;
            }
        }
        EXPECT_EQ(covered, layout.text.size());
        // The first line by the length when the lines fit from there, else centred on their count.
        const int n = static_cast<int>(layout.text.size());
        const int fitting = 300 / layout.cellHeight;
        const int count = static_cast<int>(layout.lines.size());
        int first = (fitting - n / layout.perLine) / 2;
        // For example, 379 characters at the large size give (9 - 379 / 48) / 2 = 1; if they break
        // into 9 lines, 1 + 9 > 9, so the first line becomes (9 - 9) / 2 = 0.
        if (first < 0 || first + count > fitting)
            first = (fitting - count) / 2;
        // More lines than fit in the 300-pixel height would push text out of the exercise area.
        ASSERT_LE(count, fitting) << round;
        EXPECT_EQ(layout.lines[0].top, 300 + layout.cellHeight * first) << round;
    }
}

} // namespace
} // namespace tallix

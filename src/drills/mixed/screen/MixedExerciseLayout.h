// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Where the big exercise of the mixed drill stands: the text with one-character operators and the
// answer blank, one of three text sizes chosen by its length (or a smaller one when its lines
// would not fit the area), and its lines, broken so that no number and never the blank is split,
// always inside the area. Pure geometry, so the drawing and the tests share it.

#include <QRect>
#include <QString>

#include <vector>

namespace tallix::mixed {

struct MixedExerciseLine
{
    int first = 0; // index of the line's first character in MixedExerciseLayout::text
    int length = 0;
    int left = 0; // left edge of the line's first cell
    int top = 0;
};

struct MixedExerciseLayout
{
    // The exercise with '*' for "×", '/' for "÷" and the "?" widened to maxDigits + 2 underscores.
    QString text;
    int sizeIndex = 0;  // 0 large, 1 middle, 2 small, 3.. the smaller steps for the longest texts
    int points = 22;    // 22, 16, 13, then 11, 9, 8
    int cellWidth = 15; // 15, 12, 10, then 8, 7, 6
    int cellHeight = 32;
    int perLine = 48; // characters per line
    std::vector<MixedExerciseLine> lines;
    int blankIndex = -1; // index of the blank's first underscore, -1 without a blank
    int blankLength = 0; // maxDigits + 2
    QRect blankCell;     // the blank's first cell
    QRect blankArea;     // the blank's full width, one cell high

    // The cell of character `index` (which must lie on a line).
    QRect CellOf(int index) const;
};

// The area the exercise is centred in: 720 pixels wide from x = 45, lines from y = 300.
inline constexpr int kExerciseLeft = 45;
inline constexpr int kExerciseWidth = 720;
inline constexpr int kExerciseTop = 300;
inline constexpr int kExerciseHeight = 300;
inline constexpr int kExerciseSizeCount = 6;

struct MixedTextSize
{
    int points;
    int cellWidth;
    int cellHeight;
};
// The text size and cell of each size index.
MixedTextSize MixedTextSizeAt(int sizeIndex);

MixedExerciseLayout LayoutMixedExercise(const QString& exercise, int maxDigits);

} // namespace tallix::mixed

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/mixed/screen/MixedExerciseLayout.h"

#include <algorithm>

namespace tallix::mixed {

namespace {

bool IsNumberCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
}

// The three sizes chosen by length, then smaller steps for a text whose lines would not fit the
// area at the size its length chose.
constexpr MixedTextSize kSizes[kExerciseSizeCount] = {{22, 15, 32}, {16, 12, 25}, {13, 10, 20},
                                                      {11, 8, 17},  {9, 7, 14},   {8, 6, 12}};

void BreakLines(MixedExerciseLayout& layout)
{
    const QString& t = layout.text;
    const int n = static_cast<int>(t.size());
    const int J = layout.perLine;
    layout.lines.clear();
    int start = 0;
    while (start < n) {
        const int rest = n - start;
        int P = rest;
        if (rest > J) {
            P = J;
            auto at = [&](int k) { return t[start + k]; };
            if (IsNumberCharacter(at(P - 1)) && IsNumberCharacter(at(P))) {
                while (P > 0 && IsNumberCharacter(at(P - 1)))
                    --P;
            }
            if (P > 0 && P < rest && at(P - 1) == QLatin1Char('_') && at(P) == QLatin1Char('_')) {
                while (P > 0 && at(P - 1) == QLatin1Char('_'))
                    --P;
            }
            // Only a run longer than a whole line could push the cut to the line's start; such a
            // run is cut at the line's end rather than never.
            if (P == 0)
                P = J;
        }
        MixedExerciseLine line;
        line.first = start;
        line.length = P;
        line.left = kExerciseLeft + layout.cellWidth * ((J - P) / 2);
        layout.lines.push_back(line);
        start += P;
    }
}

void PlaceLines(MixedExerciseLayout& layout, int firstLineIndex)
{
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
        layout.lines[i].top = kExerciseTop + layout.cellHeight * (firstLineIndex + static_cast<int>(i));
}

} // namespace

MixedTextSize MixedTextSizeAt(int sizeIndex)
{
    return kSizes[sizeIndex];
}

QRect MixedExerciseLayout::CellOf(int index) const
{
    for (const MixedExerciseLine& line : lines) {
        if (index >= line.first && index < line.first + line.length)
            return QRect(line.left + (index - line.first) * cellWidth, line.top, cellWidth, cellHeight);
    }
    return QRect();
}

MixedExerciseLayout LayoutMixedExercise(const QString& exercise, int maxDigits)
{
    MixedExerciseLayout layout;
    QString t = exercise;
    t.replace(QChar(0x00D7), QLatin1Char('*'));
    t.replace(QChar(0x00F7), QLatin1Char('/'));
    layout.blankLength = maxDigits + 2;
    t.replace(QLatin1Char('?'), QString(layout.blankLength, QLatin1Char('_')));
    layout.text = t;
    layout.blankIndex = static_cast<int>(t.indexOf(QLatin1Char('_')));

    const int n = static_cast<int>(t.size());
    for (int sizeIndex = n < 380 ? 0 : (n < 660 ? 1 : 2);; ++sizeIndex) {
        const MixedTextSize& size = kSizes[sizeIndex];
        layout.sizeIndex = sizeIndex;
        layout.points = size.points;
        layout.cellWidth = size.cellWidth;
        layout.cellHeight = size.cellHeight;
        layout.perLine = kExerciseWidth / size.cellWidth;
        BreakLines(layout);
        const int fitting = kExerciseHeight / size.cellHeight;
        const int count = static_cast<int>(layout.lines.size());
        // The first line by the text's length, with integer division truncating toward zero. The
        // breaks that keep numbers whole can add lines that estimate leaves out, so lines that
        // would run past the area are centred again on their true count, and lines that cannot
        // fit at all take the next smaller size.
        int first = (fitting - n / layout.perLine) / 2;
        if (first < 0 || first + count > fitting)
            first = (fitting - count) / 2;
        if (count <= fitting || sizeIndex + 1 == kExerciseSizeCount) {
            PlaceLines(layout, std::max(first, 0));
            break;
        }
    }

    if (layout.blankIndex >= 0) {
        layout.blankCell = layout.CellOf(layout.blankIndex);
        layout.blankArea = QRect(layout.blankCell.left(), layout.blankCell.top(),
                                 layout.blankLength * layout.cellWidth, layout.cellHeight);
    }
    return layout;
}

} // namespace tallix::mixed

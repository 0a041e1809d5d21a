// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// One mixed exercise broken into lines that fit a column. A number never parts from its
// brackets, an operator stays at the end of the line it closes, and "=" keeps the blank (or the
// number) after it on its own line.

#include "worksheet/Worksheet.h"

#include <string>
#include <string_view>
#include <vector>

namespace tallix::worksheet {

// A piece of a line: text, or the blank where the pupil writes the missing number (in the key,
// `text` holds that number). `x` and `width` are millimetres from the line's start.
struct LineSegment
{
    bool blank = false;
    std::u16string text;
    double x = 0.0;
    double width = 0.0;
};

using ExerciseLine = std::vector<LineSegment>;

struct LineWidths
{
    double first = 0.0; // the first line's room
    double rest = 0.0;  // every further line's room
};

// Splits the generator's text into its printed tokens: the true minus sign in place of the
// hyphen, "?" kept as the blank's token.
std::vector<std::u16string> PrintedTokens(std::u16string_view exerciseText);

// The blank's width: room for the answer, and never less than four ems.
double BlankWidth(std::u16string_view answer, double size, const TextMeasure& measure);

// `answer` fills the blank when `key` is set; the lines are the same either way.
std::vector<ExerciseLine> WrapExercise(std::u16string_view exerciseText, std::u16string_view answer, bool key,
                                       LineWidths widths, double size, const TextMeasure& measure);

} // namespace tallix::worksheet

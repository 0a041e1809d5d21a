// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A printable worksheet laid out on A4 paper, in millimetres from each page's top-left corner:
// which text, rule and working board goes where on which page. The drawing layer only paints
// what is here, so it never decides a position; measuring text is the one thing it lends the
// layout (through TextMeasure), since only it knows the font.

#include "drills/vertical/VerticalBoard.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tallix::worksheet {

// A4 portrait. The left margin is wider than the others so that a punched sheet keeps its
// exercises clear of the binder's rings.
struct PageFrame
{
    double width = 210.0;
    double height = 297.0;
    double left = 25.0;
    double right = 20.0;
    double top = 20.0;
    double bottom = 20.0;

    double ContentLeft() const { return left; }
    double ContentRight() const { return width - right; }
    double ContentTop() const { return top; }
    double ContentBottom() const { return height - bottom; }
    double ContentWidth() const { return ContentRight() - ContentLeft(); }
};

enum class TextStyle
{
    Title,  // bold, the sheet's title
    Plain,  // header fields, numbers, exercises
    Answer, // an answer written into its blank in the key
    Small,  // the footer
};

// One line of text; `top` is the top of its line box, whose height is LineBox(size).
struct TextRun
{
    double x = 0.0;
    double top = 0.0;
    double size = 0.0; // the font's em in millimetres
    std::u16string text;
    TextStyle style = TextStyle::Plain;

    bool operator==(const TextRun&) const = default;
};

// A straight rule: an answer blank, a header field's line.
struct Rule
{
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    double width = 0.25;

    bool operator==(const Rule&) const = default;
};

// A working board on paper: the drill's cells on a grid of `cell`-millimetre squares whose
// column `firstColumn` and row `firstRow` start at (left, top). `filled` writes the expected
// digit into every input box (the key).
struct BoardPlacement
{
    double left = 0.0;
    double top = 0.0;
    double cell = 0.0;
    int firstColumn = 0;
    int firstRow = 0;
    int columns = 0;
    int rows = 0;
    std::vector<vertical::BoardCell> cells;
    bool filled = false;

    double Width() const { return columns * cell; }
    double Height() const { return rows * cell; }
};

// Where one numbered exercise (with its board, for the vertical drill) lies on its page; tests
// use it to check that nothing is split or leaves the margins.
struct ExerciseBox
{
    int number = 0;
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

struct SheetPage
{
    std::vector<TextRun> texts;
    std::vector<Rule> rules;
    std::vector<BoardPlacement> boards;
    std::vector<ExerciseBox> exercises;
    bool key = false;
};

struct Sheet
{
    PageFrame frame;
    std::vector<SheetPage> pages;
};

// The width in millimetres of `text` set at an em of `size` millimetres.
using TextMeasure = std::function<double(std::u16string_view text, double size, TextStyle style)>;

// A line box is this many ems high.
inline constexpr double kLineBoxEms = 1.45;
inline double LineBox(double size)
{
    return size * kLineBoxEms;
}

struct SheetRequest
{
    std::u16string title;
    std::uint32_t seed = 0;
    bool key = true;
};

// An exercise as the drill's generator makes it ("12 + ( 3 - 1 ) * 4 = ? " with × and ÷, or an
// equation with one "?") and the answer that fills its "?".
struct SheetExercise
{
    std::u16string text;
    std::u16string answer;
};

inline constexpr int kMinSheetCount = 1;
inline constexpr int kMaxSheetCount = 100;

// Two columns numbered in reading order, each exercise with its blank, wrapped inside its
// column; then, on pages of their own, the key.
Sheet LayOutMixedSheet(const SheetRequest& request, const std::vector<SheetExercise>& exercises,
                       const TextMeasure& measure);

// Two columns of working boards as the drill lays them out, never cut by a page break and evenly
// spaced down each page; then the key with the working filled in. An exercise the board cannot
// lay out is listed with its text alone.
Sheet LayOutVerticalSheet(const SheetRequest& request, const std::vector<SheetExercise>& exercises,
                          const TextMeasure& measure);

// The default titles.
inline constexpr std::u16string_view kMixedSheetTitle = u"四则混合运算练习";
inline constexpr std::u16string_view kVerticalSheetTitle = u"竖式计算练习";

} // namespace tallix::worksheet

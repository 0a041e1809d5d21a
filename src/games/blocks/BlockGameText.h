#pragma once

// What the block board screen writes and where: the areas of the screen, the hint shown for the
// area under the mouse, and the texts of the statistics, counts, expressions and last equation.
// Pure text and geometry, so the screen only has to draw them.

#include "games/blocks/BlockGame.h"

#include <string>
#include <string_view>

namespace tallix::blocks {

// A screen area in client pixels.
struct BlockRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // Right and bottom edges are outside, as for every window rectangle.
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The client rectangle of an area; the unused position 1 has an empty rectangle.
BlockRect BlockAreaRect(BlockArea area);

// The hint for the mouse at a client point, for points not over one of the four buttons:
// 0 a place holding a block, 1 an empty place, 2..8 the areas Statistics..HintArea, -1 elsewhere.
int BlockHintIdAt(const BlockGame& game, int x, int y);
// The hint text of an id from BlockHintIdAt (empty for -1).
std::u16string_view BlockHintText(int id);

// Expression text as the pupil sees it: "×" for '*' and "÷" for '/'.
std::u16string BlockDisplayText(std::u16string_view text);

inline constexpr std::u16string_view kStatisticsTopLabel = u"时间:            操作次数:";
inline constexpr std::u16string_view kStatisticsBottomLabel = u"得分:            消除个数:";
inline constexpr std::u16string_view kDigitCountsHeader = u" 0  1  2  3  4  5  6  7  8  9  总";
inline constexpr std::u16string_view kSymbolCountsHeader = u" +  - × ÷  (  ) ";

// The clock as minutes:seconds, each two digits, followed by the operations.
std::u16string TimeOperationsText(int seconds, int operations);
std::u16string ScoreText(int score);
std::u16string EliminatedText(int eliminated);
// Ten digit counts followed by their total, and the six symbol counts.
std::u16string DigitCountsText(const BlockKindCounts& counts);
std::u16string SymbolCountsText(const BlockKindCounts& counts);
// The last equation in display form; from 20 characters on it is split over three lines: an
// empty one, the upper text with its "=", and the lower text.
std::u16string LastEquationText(std::u16string_view lastEquation);

} // namespace tallix::blocks

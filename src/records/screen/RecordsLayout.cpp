// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "records/screen/RecordsLayout.h"

#include <cmath>

namespace tallix::records {

namespace {

constexpr int kTabTop = 84;
constexpr int kTabHeight = 40;
constexpr int kTabWidth = 146;
constexpr int kTabGap = 6;
constexpr int kListTop = 488;
constexpr int kListRowHeight = 26;
constexpr int kBookRowTop = 184;
constexpr int kBookRowHeight = 28;

} // namespace

// Returns the mode's index in kTabModes, so Mode::Cards gives 2. A mode not in the list falls back
// to tab 0.
int RecordsLayout::TabOf(Mode mode)
{
    for (std::size_t i = 0; i < kTabModes.size(); ++i) {
        if (kTabModes[i] == mode)
            return static_cast<int>(i);
    }
    return 0;
}

QRect RecordsLayout::TabRect(int tab) const
{
    // The book tab stands apart at x 800. Mode tabs are 152 apart (146 wide plus a 6 gap), so tab
    // 4 spans 622 to 767, short of it.
    if (tab == kBookTab)
        return {800, kTabTop, 168, kTabHeight};
    return {14 + tab * (kTabWidth + kTabGap), kTabTop, kTabWidth, kTabHeight};
}

int RecordsLayout::TabAt(const QPoint& point) const
{
    // Tries each tab's rect in turn. None overlap, so the first hit is the only one.
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (TabRect(tab).contains(point))
            return tab;
    }
    return -1;
}

QRect RecordsLayout::ValueLabel(double y) const
{
    const QRect plot = Plot();
    // y is 0 at the plot's bottom row and 1 at its top. Scaling by height-1 keeps y=1 on
    // plot.top(): with the plot at 190..421, y=0.5 gives 421−116=305.
    const int centre = plot.bottom() - static_cast<int>(std::lround(y * (plot.height() - 1)));
    // The label starts 4 px inside the chart panel and ends 10 px short of the plot. Its left is
    // 18 and its width 92−14−14=64, so it ends at 82.
    return {ChartPanel().left() + 4, centre - 12, plot.left() - ChartPanel().left() - 14, 24};
}

QRect RecordsLayout::DateLabel(double x) const
{
    const QRect plot = Plot();
    // x is scaled over the full plot width. The 100 wide date label is centred on it, 10 px under
    // the plot.
    const int centre = plot.left() + static_cast<int>(std::lround(x * plot.width()));
    return {centre - 50, plot.bottom() + 10, 100, 24};
}

QPoint RecordsLayout::DotCentre(const ChartDot& dot) const
{
    const QRect plot = Plot();
    // Uses the same scaling as ValueLabel and DateLabel, so a dot lines up with its grid line and
    // its date.
    return {plot.left() + static_cast<int>(std::lround(dot.x * plot.width())),
            plot.bottom() - static_cast<int>(std::lround(dot.y * (plot.height() - 1)))};
}

QRect RecordsLayout::TotalsHeading(int period) const
{
    const QRect panel = TotalsPanel();
    // Period 1's heading stands 166 below period 0's.
    return {panel.left() + 16, panel.top() + 6 + period * 166, panel.width() - 32, 30};
}

QRect RecordsLayout::TotalsCaption(int period, int item) const
{
    const QRect heading = TotalsHeading(period);
    // The right column takes the longer values (exercises, time).
    const int column = item % 2, row = item / 2;
    // The left column is 104 wide, and its cells are 6 narrower to leave a gap. Items 0 and 2 go
    // left, items 1 and 3 right, with rows 62 apart. With a heading 298 wide, the right column
    // gets 194.
    constexpr int kLeftWidth = 104;
    const int left = column == 0 ? heading.left() : heading.left() + kLeftWidth;
    const int width = column == 0 ? kLeftWidth - 6 : heading.width() - kLeftWidth;
    return {left, heading.bottom() + 5 + row * 62, width, 24};
}

QRect RecordsLayout::TotalsValue(int period, int item) const
{
    const QRect caption = TotalsCaption(period, item);
    // The 36 high value starts 1 px under its caption.
    return {caption.left(), caption.bottom() + 1, caption.width(), 36};
}

QRect RecordsLayout::ListCell(int row, int column) const
{
    static constexpr int kLefts[] = {30, 200, 700, 840};
    static constexpr int kWidths[] = {164, 490, 130, 118};
    // row+1 puts row -1, the heading, at kListTop and row 0 one row lower, at 514.
    const int top = kListTop + (row + 1) * kListRowHeight;
    return {kLefts[column], top, kWidths[column], kListRowHeight};
}

QRect RecordsLayout::ClassCell(int row, int column) const
{
    static constexpr int kLefts[] = {30, 170, 246, 330, 414, 552};
    static constexpr int kWidths[] = {134, 70, 78, 78, 132, 404};
    const int top = kListTop + (row + 1) * kListRowHeight;
    return {kLefts[column], top, kWidths[column], kListRowHeight};
}

int RecordsLayout::ClassRowAt(const QPoint& point) const
{
    for (int row = 0; row < kClassRows; ++row) {
        // A row spans column 0's left to the last column's right, widened 8 px each side like the
        // painted band. Row 0 covers x 22..963 and y 514..539.
        const QRect line = ClassCell(row, 0).united(ClassCell(row, kClassColumns - 1)).adjusted(-8, 0, 8, 0);
        if (line.contains(point))
            return row;
    }
    return -1;
}

QRect RecordsLayout::MissedHeading() const
{
    const QRect panel = TotalsPanel();
    return {panel.left() + 16, panel.top() + 8, panel.width() - 32, 32};
}

QRect RecordsLayout::MissedLine(int line) const
{
    const QRect heading = MissedHeading();
    return {heading.left(), heading.bottom() + 8 + line * 34, heading.width(), 30};
}

QRect RecordsLayout::ClassCountLine() const
{
    // Shares the heading row (row -1) of the table, at its right end.
    return {700, kListTop, 254, kListRowHeight};
}

QRect RecordsLayout::BookPanel(int half) const
{
    // The two halves stand side by side, at 14..485 and 496..967.
    return {half == 0 ? 14 : 496, 134, 472, 478};
}

QRect RecordsLayout::BookHeading(int half) const
{
    const QRect panel = BookPanel(half);
    return {panel.left() + 16, panel.top() + 8, panel.width() - 32, 36};
}

QRect RecordsLayout::BookCell(int half, int row, int column) const
{
    const QRect panel = BookPanel(half);
    static constexpr int kLefts[] = {16, 286, 370};
    static constexpr int kWidths[] = {266, 80, 88};
    // Row tops are absolute, not taken from the panel. Row 0 is at 184, under the heading at
    // 142..177. Row 14, the "more" line under 14 entries, is 576..603, still inside a panel ending
    // at 611.
    return {panel.left() + kLefts[column], kBookRowTop + row * kBookRowHeight, kWidths[column],
            kBookRowHeight};
}

} // namespace tallix::records

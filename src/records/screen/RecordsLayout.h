// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Where the records screen shows each part: the tabs (one per mode and the mistakes book), the
// pupil's line, the chart with its plot, the totals, the latest sets, the two halves of the
// mistakes book, and the buttons. It answers which tab lies under a point and where a dot of the
// chart stands.

#include "records/ProgressChart.h"
#include "records/Records.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace tallix::records {

class RecordsLayout
{
public:
    static constexpr QSize kCanvasSize{981, 699};

    // The tabs from the left: the five modes in the menu's order, then the mistakes book.
    static constexpr int kTabCount = 6;
    static constexpr int kBookTab = 5;
    static constexpr std::array<Mode, 5> kTabModes = {Mode::Vertical, Mode::Mixed, Mode::Cards, Mode::Chain,
                                                      Mode::Blocks};
    // The tab of a mode.
    static int TabOf(Mode mode);

    // The latest sets listed under the chart, and the entries each half of the book lists (a line
    // under them tells how many more there are).
    static constexpr int kListRows = 5;
    static constexpr int kBookRows = 14;

    // The class view's table of pupils: the rows it shows at once (the others are scrolled to) and
    // its columns: pupil, sets, exercises, right, time, most missed.
    static constexpr int kClassRows = 5;
    static constexpr int kClassColumns = 6;
    // The chosen pupil's most missed exercises listed beside the chart.
    static constexpr int kMissedLines = 5;

    // The buttons, in dialog units; the class button stands between the export and back buttons.
    static constexpr QRect kBackUnits{12, 404, 71, 18};
    static constexpr QRect kExportUnits{560, 404, 71, 18};
    static constexpr QRect kClassUnits{470, 404, 71, 18};
    // The book's replay buttons, under the mixed half and the vertical half.
    static constexpr QRect kReplayMixedUnits{131, 380, 71, 18};
    static constexpr QRect kReplayVerticalUnits{452, 380, 71, 18};

    QRect TabRect(int tab) const;
    // The tab under a point, or -1.
    int TabAt(const QPoint& point) const;

    QRect PupilLine() const { return {250, 14, 460, 52}; }
    QRect NoteLine() const { return {250, 60, 718, 20}; }

    QRect ChartPanel() const { return {14, 134, 612, 340}; }
    QRect ChartCaption() const { return {30, 140, 580, 32}; }
    QRect Plot() const { return {92, 190, 510, 232}; }
    // The value labels left of the plot and the dates under it.
    QRect ValueLabel(double y) const;
    QRect DateLabel(double x) const;
    QPoint DotCentre(const ChartDot& dot) const;

    QRect TotalsPanel() const { return {638, 134, 330, 340}; }
    // Period 0 is the last 7 days, 1 the last 30; item 0..3 sets, exercises, right, time.
    QRect TotalsHeading(int period) const;
    QRect TotalsCaption(int period, int item) const;
    QRect TotalsValue(int period, int item) const;

    QRect ListPanel() const { return {14, 484, 954, 164}; }
    // Row -1 is the heading; columns 0..3 are date, what, result, time.
    QRect ListCell(int row, int column) const;

    // Row -1 is the heading.
    QRect ClassCell(int row, int column) const;
    // The table's row (0 the top one shown) under a point, or -1.
    int ClassRowAt(const QPoint& point) const;
    // Beside the chart: the heading, then the chosen pupil's most missed exercises.
    QRect MissedHeading() const;
    QRect MissedLine(int line) const;
    // The table's heading line, right: which pupils the table shows of how many.
    QRect ClassCountLine() const;

    // Half 0 is the mixed drill's, 1 the vertical drill's.
    QRect BookPanel(int half) const;
    QRect BookHeading(int half) const;
    // Columns 0..2 are the exercise, how often it was missed, when last.
    QRect BookCell(int half, int row, int column) const;
};

} // namespace tallix::records

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Draws the records screen from what it shows (RecordsPage): the tabs, the pupil's line, and
// either the chart of a mode with the totals and the latest sets, or the mistakes book's two
// halves. The chart is drawn here with QPainter like every other screen, not with a chart
// library: such a library would have to be loaded and would give the look of an office program.

#include "platform/DisplayScale.h"
#include "records/ProgressChart.h"
#include "records/Records.h"
#include "records/screen/RecordsLayout.h"

#include <QColor>
#include <QFont>
#include <QImage>

#include <array>
#include <string>
#include <vector>

class QPainter;

namespace tallix::records {

enum class RecordsView
{
    Chart,
    Book,
    Class, // the teacher's view of the class on the school's server
};

struct BookHalf
{
    std::vector<MistakeTexts> entries; // the first kBookRows of the open entries, oldest miss first
    int count = 0;                     // every open entry of the drill
};

// A pupil's line of the class table, as `tallix-tool class` writes it.
struct ClassRowTexts
{
    std::string pupil;
    std::string sets;                     // "12"
    std::string exercises;                // "240"
    std::string right;                    // "85%", "—" without a drill exercise
    std::string time;                     // "1 小时 5 分钟"
    std::string missed;                   // "2 + 3 = ? ×3；9 - 4 = ? ×1", cut to its column when drawn
    std::vector<std::string> missedLines; // the same, one exercise a line, most missed first
};

struct ClassTable
{
    std::string className;
    std::vector<ClassRowTexts> rows; // ordered by pupil
    int chosen = 0;                  // the row whose chart is shown
    int first = 0;                   // the row shown at the top of the table
};

// Everything the screen shows, read from the records when the screen opens or a tab is chosen.
struct RecordsPage
{
    std::string pupil;
    bool recording = true;
    bool deliveryNote = false; // sets wait for the school's server, which was not reached
    RecordsView view = RecordsView::Chart;
    Mode mode = Mode::Mixed;
    ProgressChart chart;
    std::array<TotalsTexts, 2> totals; // the last 7 and 30 days
    std::vector<SetTexts> sets;        // newest first
    std::array<BookHalf, 2> book;      // mixed, vertical
    bool readingClass = false;         // the class is being read from the school's server
    ClassTable classTable;             // the class view; `chart` is then the chosen pupil's
};

class RecordsPainter
{
public:
    RecordsPainter();

    // Redraws the whole canvas (981 x 699 design pixels).
    void Paint(QImage& canvas, const RecordsPage& page) const;

    // The colour of a mode: its tab, its chart's line and dots.
    static QColor Accent(Mode mode);
    // The accent of the screen itself and of the mistakes book.
    static QColor RecordsAccent();

private:
    void PaintTabs(QPainter& painter, const RecordsPage& page) const;
    void PaintHeader(QPainter& painter, const RecordsPage& page) const;
    void PaintChart(QPainter& painter, const RecordsPage& page) const;
    void PaintTotals(QPainter& painter, const RecordsPage& page) const;
    void PaintSets(QPainter& painter, const RecordsPage& page) const;
    void PaintBook(QPainter& painter, const RecordsPage& page) const;
    void PaintClassTable(QPainter& painter, const RecordsPage& page) const;
    void PaintMissed(QPainter& painter, const RecordsPage& page) const;

    RecordsLayout m_layout;
    mutable QImage m_background;
    mutable platform::CanvasFactorWatch m_factor;
    QFont m_tabFont;
    QFont m_pupilFont;
    QFont m_noteFont;
    QFont m_captionFont;
    QFont m_axisFont;
    QFont m_valueFont;
    QFont m_totalsFont;
    QFont m_listFont;
    QFont m_bookFont;
    QFont m_emptyFont;
};

} // namespace tallix::records

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "records/screen/RecordsPainter.h"

#include "platform/Colours.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/TextAreas.h"
#include "records/DeliveryStatus.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using namespace tallix::platform;

namespace tallix::records {

namespace {

const QColor kInk(0x1F, 0x3A, 0x5F);
// The panel face's alpha lets the background show faintly through.
const QColor kPanelFace(255, 255, 255, 217);
const QColor kPanelEdge(0xE6, 0xD9, 0xB8);
const QColor kGrid(0xEC, 0xE3, 0xCC);
const QColor kSoftInk(0x5A, 0x6B, 0x82);

QString Text(const std::string& utf8)
{
    // Page texts are held as UTF-8 and decoded here for Qt.
    return QString::fromStdString(utf8);
}

void DrawPanel(QPainter& painter, const QRect& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset puts the 1 px edge on pixel centres, so it draws sharp under
    // antialiasing. Corners have a radius of 12.
    path.addRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.fillPath(path, kPanelFace);
    painter.setPen(QPen(kPanelEdge, 1));
    painter.drawPath(path);
    // save and restore keep the antialiasing and pen from reaching the caller's later drawing.
    painter.restore();
}

// A text cut with "…" to the width of its area, so that a long exercise or settings line never
// runs into the next column.
void DrawFitted(QPainter& painter, const QRect& area, int flags, const QString& text)
{
    // Elides with the painter's current font, so each caller sets the font first. Text that fits
    // is drawn unchanged.
    const QString shown = QFontMetricsF(painter.font()).elidedText(text, Qt::ElideRight, area.width());
    DrawTextIn(painter, area, flags, shown);
}

} // namespace

RecordsPainter::RecordsPainter()
    : m_tabFont(MakeFont(QStringLiteral("黑体"), 13, true)),
      m_pupilFont(MakeFont(QStringLiteral("方正卡通简体"), 21, true)),
      m_noteFont(MakeFont(QStringLiteral("黑体"), 10, true)),
      m_captionFont(MakeFont(QStringLiteral("黑体"), 14, true)),
      m_axisFont(MakeFont(QStringLiteral("黑体"), 12, true)),
      m_valueFont(MakeFont(QStringLiteral("黑体"), 13, true)),
      m_totalsFont(MakeFont(QStringLiteral("黑体"), 18, true)),
      m_listFont(MakeFont(QStringLiteral("黑体"), 13)), m_bookFont(MakeFont(QStringLiteral("黑体"), 15)),
      m_emptyFont(MakeFont(QStringLiteral("方正卡通简体"), 18, true))
{
    // The background is loaded once here, and again in Paint whenever m_factor reports a move.
    m_background = LoadCanvasPicture(Picture::RecordsBackground, kPaper);
}

QColor RecordsPainter::Accent(Mode mode)
{
    // Each mode has its own accent for its tab, caption, line and dots. A value outside these
    // cases falls back to kInk.
    switch (mode) {
    case Mode::Mixed:
        return {0x3A, 0x8D, 0xDE};
    case Mode::Vertical:
        return {0x2B, 0xAE, 0x8E};
    case Mode::Cards:
        return {0x2E, 0x7D, 0x4F};
    case Mode::Blocks:
        return {0xE0, 0x8E, 0x0B};
    case Mode::Chain:
        return {0x8E, 0x5C, 0xC9};
    }
    return kInk;
}

QColor RecordsPainter::RecordsAccent()
{
    // The records screen's own accent, used for the book tab, the headings and the notes.
    return {0xD6, 0x4F, 0x7F};
}

void RecordsPainter::Paint(QImage& canvas, const RecordsPage& page) const
{
    // m_background is replaced here inside a const method, so the reload happens at the next paint
    // after a move.
    if (m_factor.Moved())
        m_background = LoadCanvasPicture(Picture::RecordsBackground, kPaper);
    QPainter painter(&canvas);
    // Source copies the background, alpha included, over whatever the canvas held. SourceOver is
    // then restored so everything after blends over it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, m_background);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // Header and tabs are drawn in every view. The book view has only its two halves. The class
    // view draws the chart with the missed list and the pupil table. The chart view draws the
    // chart, the totals and the latest sets.
    PaintHeader(painter, page);
    PaintTabs(painter, page);
    if (page.view == RecordsView::Book) {
        PaintBook(painter, page);
    } else if (page.view == RecordsView::Class) {
        PaintChart(painter, page);
        PaintMissed(painter, page);
        PaintClassTable(painter, page);
    } else {
        PaintChart(painter, page);
        PaintTotals(painter, page);
        PaintSets(painter, page);
    }
}

void RecordsPainter::PaintHeader(QPainter& painter, const RecordsPage& page) const
{
    painter.setFont(m_pupilFont);
    painter.setPen(Mix(RecordsAccent(), Qt::black, 0.25));
    const bool classView = page.view == RecordsView::Class;
    // The class view names the class in place of the pupil. Too long a name is elided before it
    // reaches the note line.
    DrawFitted(painter, m_layout.PupilLine(), Qt::AlignLeft | Qt::AlignVCenter,
               Text(classView ? page.classTable.className : page.pupil) + QStringLiteral("的成绩"));
    // At most one note line is drawn. Reading the class comes first, then the class view, then
    // recording off, then the delivery note.
    if (page.readingClass) {
        painter.setFont(m_noteFont);
        painter.setPen(Mix(RecordsAccent(), Qt::black, 0.35));
        DrawFitted(painter, m_layout.NoteLine(), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("正在读取班级成绩…"));
    } else if (classView) {
        painter.setFont(m_noteFont);
        painter.setPen(Mix(RecordsAccent(), Qt::black, 0.35));
        DrawFitted(painter, m_layout.NoteLine(), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("学校服务器上的班级成绩：点一名学生，看他每组的正确率。"));
    } else if (!page.recording) {
        painter.setFont(m_noteFont);
        painter.setPen(QColor(0xB0, 0x2A, 0x2A));
        DrawFitted(painter, m_layout.NoteLine(), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("现在不记录成绩：新的练习不会保存，这里只显示以前的记录。"));
    } else if (page.deliveryNote) {
        painter.setFont(m_noteFont);
        painter.setPen(Mix(RecordsAccent(), Qt::black, 0.35));
        DrawFitted(painter, m_layout.NoteLine(), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(records::kDeliveryNote.data(),
                                     static_cast<qsizetype>(records::kDeliveryNote.size())));
    }
}

void RecordsPainter::PaintTabs(QPainter& painter, const RecordsPage& page) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(m_tabFont);
    for (int tab = 0; tab < RecordsLayout::kTabCount; ++tab) {
        const bool book = tab == RecordsLayout::kBookTab;
        const QColor accent = book ? RecordsAccent() : Accent(RecordsLayout::kTabModes[tab]);
        // The book tab is chosen in the Book view. A mode tab is chosen only in the Chart view and
        // only for page.mode, so the class view highlights none.
        const bool chosen = book ? page.view == RecordsView::Book
                                 : page.view == RecordsView::Chart && RecordsLayout::TabOf(page.mode) == tab;
        // The 1 px inset keeps the 2 px outline inside the tab's rect.
        const QRectF area = QRectF(m_layout.TabRect(tab)).adjusted(1, 1, -1, -1);
        QPainterPath path;
        path.addRoundedRect(area, 10, 10);
        // The chosen tab is filled with a darkened accent and carries a white title. The others
        // are near-opaque white with an accent outline and title.
        painter.fillPath(path, chosen ? Mix(accent, Qt::black, 0.12) : QColor(255, 255, 255, 230));
        painter.setPen(QPen(chosen ? Mix(accent, Qt::black, 0.3) : Mix(accent, Qt::white, 0.35), 2));
        painter.drawPath(path);
        painter.setPen(chosen ? QColor(Qt::white) : Mix(accent, Qt::black, 0.3));
        const QString title =
            book ? QStringLiteral("错题本") : Text(ModeTitle(RecordsLayout::kTabModes[tab]));
        DrawTextIn(painter, area, Qt::AlignCenter, title);
    }
    painter.restore();
}

void RecordsPainter::PaintChart(QPainter& painter, const RecordsPage& page) const
{
    const ProgressChart& chart = page.chart;
    const QColor accent = Accent(page.mode);
    DrawPanel(painter, m_layout.ChartPanel());
    painter.setFont(m_captionFont);
    painter.setPen(kInk);
    // A drill is practised in sets, a game played in rounds.
    const bool drill = page.mode == Mode::Mixed || page.mode == Mode::Vertical;
    const ClassTable& table = page.classTable;
    const bool classView = page.view == RecordsView::Class;
    // Only the class view names a pupil: the row at table.chosen. The empty check comes first
    // because chosen indexes rows.
    const QString who = classView && !table.rows.empty()
                            ? Text(table.rows[static_cast<std::size_t>(table.chosen)].pupil)
                            : QString();
    // In the chart view, the caption reads, for example, the mode's title, " · 每组的" and then the
    // value name. Games say "每局的" instead.
    const QString caption = classView
                                ? who + QStringLiteral(" · 混合运算和竖式每组的") + Text(chart.valueName)
                                : Text(ModeTitle(page.mode)) +
                                      (drill ? QStringLiteral(" · 每组的") : QStringLiteral(" · 每局的")) +
                                      Text(chart.valueName);
    DrawFitted(painter, m_layout.ChartCaption(), Qt::AlignLeft | Qt::AlignVCenter, caption);

    const QRect plot = m_layout.Plot();
    painter.save();
    // Grid lines at the ticks, the lowest one as the axis.
    painter.setFont(m_axisFont);
    const double span = chart.high - chart.low;
    for (const ChartTick& tick : chart.ticks) {
        // Ticks are normalised like the layout's labels. With low 0 and high 100, tick 50 gives y
        // 0.5 and a line at 305. With a zero span, every tick lies on the bottom row.
        const double y = span > 0 ? (tick.value - chart.low) / span : 0;
        const int lineY = plot.bottom() - qRound(y * (plot.height() - 1));
        // The tick equal to low is drawn as a 2 px ink axis, the others as 1 px grid lines. Each
        // gets its label right-aligned in ValueLabel.
        const bool axis = tick.value == chart.low;
        painter.setPen(QPen(axis ? kInk : kGrid, axis ? 2 : 1));
        painter.drawLine(plot.left(), lineY, plot.right(), lineY);
        painter.setPen(kInk);
        DrawTextIn(painter, m_layout.ValueLabel(y), Qt::AlignRight | Qt::AlignVCenter, Text(tick.label));
    }
    painter.setPen(QPen(kInk, 2));
    // The vertical axis runs along the plot's left edge, over the grid lines' ends.
    painter.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());

    // With no dots, a message fills the plot in place of dates, line and dots. The class view
    // words it for a pupil's sets.
    if (chart.dots.empty()) {
        painter.setFont(m_emptyFont);
        painter.setPen(kSoftInk);
        DrawTextIn(painter, plot, Qt::AlignCenter,
                   classView ? QStringLiteral("还没有做完的一组练习。")
                             : QStringLiteral("还没有成绩，\n先去练一练吧！"));
        // Restores before the early return to match the save above.
        painter.restore();
        return;
    }

    painter.setPen(kSoftInk);
    // Dates are only drawn when there are dots to go with them.
    for (const ChartDateLabel& date : chart.dates)
        DrawTextIn(painter, m_layout.DateLabel(date.x), Qt::AlignHCenter | Qt::AlignTop, Text(date.label));

    painter.setRenderHint(QPainter::Antialiasing);
    // A line needs at least two dots, so a single dot stands alone.
    if (chart.dots.size() > 1) {
        QPainterPath line;
        line.moveTo(m_layout.DotCentre(chart.dots.front()));
        for (std::size_t i = 1; i < chart.dots.size(); ++i)
            line.lineTo(m_layout.DotCentre(chart.dots[i]));
        painter.setPen(QPen(Mix(accent, Qt::white, 0.35), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
    }
    // Dots come after the line, so their white-ringed discs of radius 7 cover its joints.
    for (const ChartDot& dot : chart.dots) {
        const QPoint centre = m_layout.DotCentre(dot);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(accent);
        painter.drawEllipse(QPointF(centre), 7, 7);
    }
    // Only the latest set's value is written: the axis tells the others.
    const ChartDot& last = chart.dots.back();
    const QPoint centre = m_layout.DotCentre(last);
    painter.setFont(m_valueFont);
    painter.setPen(Mix(accent, Qt::black, 0.3));
    // The 80×26 label is centred 38 px above the last dot. If its top would rise above the
    // caption's bottom (171), it moves below the dot: a centre at y 200 gives a top of 162, moved
    // to 212.
    QRect label(centre.x() - 40, centre.y() - 38, 80, 26);
    if (label.top() < m_layout.ChartCaption().bottom())
        label.moveTop(centre.y() + 12);
    // Clamped between the plot's left (92) and the panel's right less the label width
    // (625−80=545), so a dot near either edge keeps its label inside the panel.
    label.moveLeft(std::clamp(label.left(), plot.left(), m_layout.ChartPanel().right() - label.width()));
    DrawTextIn(painter, label, Qt::AlignCenter, Text(last.valueLabel));
    painter.restore();
}

void RecordsPainter::PaintTotals(QPainter& painter, const RecordsPage& page) const
{
    DrawPanel(painter, m_layout.TotalsPanel());
    // The headings follow the layout's periods: 0 is the last 7 days, 1 the last 30.
    static const char16_t* const kHeadings[] = {u"最近 7 天", u"最近 30 天"};
    static const char16_t* const kCaptions[] = {u"练习", u"做题", u"正确率", u"用时"};
    for (int period = 0; period < 2; ++period) {
        painter.setFont(m_captionFont);
        painter.setPen(Mix(RecordsAccent(), Qt::black, 0.25));
        DrawTextIn(painter, m_layout.TotalsHeading(period), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf16(kHeadings[period]));
        const TotalsTexts& totals = page.totals[static_cast<std::size_t>(period)];
        // Values are listed in TotalsCaption's item order: sets, exercises, right and time,
        // matching kCaptions.
        const std::string* values[] = {&totals.sets, &totals.exercises, &totals.right, &totals.time};
        for (int item = 0; item < 4; ++item) {
            painter.setFont(m_listFont);
            painter.setPen(kSoftInk);
            DrawTextIn(painter, m_layout.TotalsCaption(period, item), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromUtf16(kCaptions[item]));
            painter.setFont(m_totalsFont);
            painter.setPen(kInk);
            // Only the values are elided. The short captions are drawn whole.
            DrawFitted(painter, m_layout.TotalsValue(period, item), Qt::AlignLeft | Qt::AlignVCenter,
                       Text(*values[item]));
        }
    }
}

void RecordsPainter::PaintSets(QPainter& painter, const RecordsPage& page) const
{
    DrawPanel(painter, m_layout.ListPanel());
    static const char16_t* const kHeadings[] = {u"日期", u"练习", u"成绩", u"用时"};
    painter.setFont(m_captionFont);
    painter.setPen(Mix(RecordsAccent(), Qt::black, 0.25));
    // The headings go in ListCell row -1.
    for (int column = 0; column < 4; ++column)
        DrawTextIn(painter, m_layout.ListCell(-1, column), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf16(kHeadings[column]));
    painter.setFont(m_listFont);
    if (page.sets.empty()) {
        painter.setPen(kSoftInk);
        // With no sets, one message stands in the first row's "what" column.
        DrawTextIn(painter, m_layout.ListCell(0, 1), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("还没有练习过。"));
        return;
    }
    // Shows at most kListRows sets, taken from the front of page.sets. Odd rows get a band from
    // column 0 to 3, widened 8 px each side.
    for (std::size_t row = 0; row < page.sets.size() && row < RecordsLayout::kListRows; ++row) {
        const SetTexts& set = page.sets[row];
        const int r = static_cast<int>(row);
        if (row % 2 == 1) {
            const QRect band = m_layout.ListCell(r, 0).united(m_layout.ListCell(r, 3)).adjusted(-8, 1, 8, -1);
            painter.fillRect(band, QColor(0xFB, 0xF3, 0xE2));
        }
        painter.setPen(kInk);
        const std::string* cells[] = {&set.date, &set.what, &set.result, &set.time};
        for (int column = 0; column < 4; ++column)
            DrawFitted(painter, m_layout.ListCell(r, column), Qt::AlignLeft | Qt::AlignVCenter,
                       Text(*cells[column]));
    }
}

void RecordsPainter::PaintMissed(QPainter& painter, const RecordsPage& page) const
{
    // The missed list takes the totals panel's place beside the chart.
    DrawPanel(painter, m_layout.TotalsPanel());
    painter.setFont(m_captionFont);
    painter.setPen(Mix(RecordsAccent(), Qt::black, 0.25));
    DrawTextIn(painter, m_layout.MissedHeading(), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("最常错的题"));
    const ClassTable& table = page.classTable;
    // With no rows there is no chosen pupil, so only the heading is drawn.
    if (table.rows.empty())
        return;
    // table.chosen indexes rows here; the empty check above keeps it in range.
    const ClassRowTexts& row = table.rows[static_cast<std::size_t>(table.chosen)];
    painter.setFont(m_bookFont);
    if (row.missedLines.empty()) {
        painter.setPen(kSoftInk);
        DrawTextIn(painter, m_layout.MissedLine(0), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("没有错过的题。"));
        return;
    }
    painter.setPen(kInk);
    // Draws up to kMissedLines lines, each elided to the panel's width.
    for (std::size_t line = 0; line < row.missedLines.size() && line < RecordsLayout::kMissedLines; ++line)
        DrawFitted(painter, m_layout.MissedLine(static_cast<int>(line)), Qt::AlignLeft | Qt::AlignVCenter,
                   Text(row.missedLines[line]));
}

void RecordsPainter::PaintClassTable(QPainter& painter, const RecordsPage& page) const
{
    DrawPanel(painter, m_layout.ListPanel());
    static const char16_t* const kHeadings[] = {u"学生",   u"组数",     u"题数",
                                                u"正确率", u"练习时间", u"最常错的题"};
    painter.setFont(m_captionFont);
    painter.setPen(Mix(RecordsAccent(), Qt::black, 0.25));
    for (int column = 0; column < RecordsLayout::kClassColumns; ++column)
        DrawTextIn(painter, m_layout.ClassCell(-1, column), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf16(kHeadings[column]));
    const ClassTable& table = page.classTable;
    const int count = static_cast<int>(table.rows.size());
    painter.setFont(m_listFont);
    if (count == 0) {
        painter.setPen(kSoftInk);
        // The empty-table message spans all six columns of the first row.
        DrawTextIn(painter, m_layout.ClassCell(0, 0).united(m_layout.ClassCell(0, 5)),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("服务器上还没有这个班的成绩。"));
        return;
    }
    // The count line appears only when rows exceed the five shown. For first 5 and count 12, last
    // is min(12, 10) = 10, giving "第 6–10 名，共 12 名".
    if (count > RecordsLayout::kClassRows) {
        painter.setPen(kSoftInk);
        const int last = std::min(count, table.first + RecordsLayout::kClassRows);
        DrawTextIn(
            painter, m_layout.ClassCountLine(), Qt::AlignRight | Qt::AlignVCenter,
            QStringLiteral("第 %1–%2 名，共 %3 名 · ↑↓ 翻看").arg(table.first + 1).arg(last).arg(count));
    }
    // r is the screen row and index the table row, starting at table.first. Drawing stops at five
    // rows or at the table's end.
    for (int r = 0; r < RecordsLayout::kClassRows && table.first + r < count; ++r) {
        const int index = table.first + r;
        const ClassRowTexts& row = table.rows[static_cast<std::size_t>(index)];
        const QRect band = m_layout.ClassCell(r, 0).united(m_layout.ClassCell(r, 5)).adjusted(-8, 1, 8, -1);
        const bool chosen = index == table.chosen;
        // The chosen pupil's row is highlighted, and that highlight takes the place of the odd-row
        // stripe.
        if (chosen)
            painter.fillRect(band, Mix(RecordsAccent(), Qt::white, 0.8));
        else if (r % 2 == 1)
            painter.fillRect(band, QColor(0xFB, 0xF3, 0xE2));
        painter.setPen(kInk);
        const std::string* cells[] = {&row.pupil, &row.sets, &row.exercises,
                                      &row.right, &row.time, &row.missed};
        for (int column = 0; column < RecordsLayout::kClassColumns; ++column)
            DrawFitted(painter, m_layout.ClassCell(r, column), Qt::AlignLeft | Qt::AlignVCenter,
                       Text(*cells[column]));
    }
}

void RecordsPainter::PaintBook(QPainter& painter, const RecordsPage& page) const
{
    // Half 0 is the mixed drill and half 1 the vertical drill, as in BookPanel.
    static const Mode kHalves[] = {Mode::Mixed, Mode::Vertical};
    for (int half = 0; half < 2; ++half) {
        const BookHalf& book = page.book[static_cast<std::size_t>(half)];
        const QColor accent = Accent(kHalves[half]);
        DrawPanel(painter, m_layout.BookPanel(half));
        painter.setFont(m_captionFont);
        painter.setPen(Mix(accent, Qt::black, 0.3));
        DrawTextIn(painter, m_layout.BookHeading(half), Qt::AlignLeft | Qt::AlignVCenter,
                   Text(ModeTitle(kHalves[half])) + QStringLiteral(" · 错题 %1 道").arg(book.count));
        if (book.entries.empty()) {
            painter.setFont(m_emptyFont);
            painter.setPen(kSoftInk);
            // The empty message is centred in the panel inset 16 px at the sides and 60 px at top
            // and bottom.
            DrawTextIn(painter, m_layout.BookPanel(half).adjusted(16, 60, -16, -60), Qt::AlignCenter,
                       QStringLiteral("没有错题，真棒！"));
            continue;
        }
        painter.setFont(m_listFont);
        int row = 0;
        for (const MistakeTexts& entry : book.entries) {
            // At most kBookRows (14) entries are drawn.
            if (row >= RecordsLayout::kBookRows)
                break;
            if (row % 2 == 1) {
                const QRect band = m_layout.BookCell(half, row, 0).united(m_layout.BookCell(half, row, 2));
                painter.fillRect(band.adjusted(-8, 1, 8, -1), QColor(0xFB, 0xF3, 0xE2));
            }
            painter.setPen(kInk);
            // The font switches for each cell: the exercise uses the book font, the count and date
            // the list font.
            painter.setFont(m_bookFont);
            DrawFitted(painter, m_layout.BookCell(half, row, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       Text(entry.text).replace(QLatin1Char('-'), QChar(0x2212)));
            painter.setFont(m_listFont);
            painter.setPen(QColor(0xB0, 0x2A, 0x2A));
            DrawTextIn(painter, m_layout.BookCell(half, row, 1), Qt::AlignLeft | Qt::AlignVCenter,
                       Text(entry.times));
            painter.setPen(kSoftInk);
            DrawTextIn(painter, m_layout.BookCell(half, row, 2), Qt::AlignLeft | Qt::AlignVCenter,
                       Text(entry.last));
            ++row;
        }
        // book.count counts every mistake. With 20 mistakes and 14 shown, "还有 6 道……" fills row 14
        // across all three columns. It also appears when fewer entries than count are held.
        if (book.count > row) {
            painter.setPen(kSoftInk);
            DrawTextIn(painter, m_layout.BookCell(half, row, 0).united(m_layout.BookCell(half, row, 2)),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("还有 %1 道……").arg(book.count - row));
        }
    }
}

} // namespace tallix::records

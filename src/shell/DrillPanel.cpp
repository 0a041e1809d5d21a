/*
 * Converts a row's mark and status to the texts the exercise list keeps, and paints the statistics
 * panel: three captions in the caption face, each followed by its value in the digital face. A
 * value string carries leading spaces that PaintValue turns into a horizontal offset from the
 * line's left edge, and it draws the value on the caption's baseline so the two faces line up.
 */
#include "shell/DrillPanel.h"

#include "platform/Fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace tallix::shell {

// Any mark other than a tick or a cross, None included, gives the empty string.
QString MarkText(drills::RowMark mark)
{
    switch (mark) {
    case drills::RowMark::Tick:
        return QStringLiteral("√");
    case drills::RowMark::Cross:
        return QStringLiteral("×");
    case drills::RowMark::None:
        break;
    }
    return QString();
}

// Open, and any status not listed, gives the empty string, which leaves the status column blank.
QString StatusText(drills::RowStatus status)
{
    switch (status) {
    case drills::RowStatus::Solved:
        return QStringLiteral("1");
    case drills::RowStatus::Wrong:
        return QStringLiteral("-1");
    case drills::RowStatus::Shown:
        return QStringLiteral("-2");
    case drills::RowStatus::Open:
        break;
    }
    return QString();
}

namespace {

constexpr int kLineHeight = 40;

// Pads to two digits by prefixing "0" below ten: 7 gives "07", 12 gives "12".
QString TwoDigits(int value)
{
    return value < 10 ? QStringLiteral("0%1").arg(value) : QString::number(value);
}

} // namespace

// Both faces are built once here; each Paint call reuses them.
DrillStatisticsPanel::DrillStatisticsPanel(QPoint topLeft, int width)
    : m_topLeft(topLeft), m_width(width), m_captionFont(platform::MakeFont(QStringLiteral("黑体"), 24)),
      m_digitalFont(platform::MakeFont(QStringLiteral("digifacewide"), 24))
{
}

QRect DrillStatisticsPanel::Area() const
{
    // Three lines of 40 pixels, so a panel at (10, 20) of width 200 covers (10, 20, 200, 120).
    return QRect(m_topLeft, QSize(m_width, 3 * kLineHeight));
}

void DrillStatisticsPanel::Paint(QPainter& painter, const DrillStatistics& s) const
{
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    const QRect time(m_topLeft, QSize(m_width, kLineHeight));
    const QRect right = time.translated(0, kLineHeight);
    const QRect wrong = time.translated(0, 2 * kLineHeight);
    painter.setPen(Qt::black);
    painter.setFont(m_captionFont);
    painter.drawText(time, flags, QStringLiteral("时间:"));
    painter.drawText(right, flags, QStringLiteral("答对:"));
    painter.drawText(wrong, flags, QStringLiteral("答错:"));
    // Elapsed 125 seconds gives "02:05"; minutes are not capped, so 6000 seconds gives "100:00".
    PaintValue(painter, time,
               QStringLiteral("      %1:%2").arg(TwoDigits(s.elapsed / 60), TwoDigits(s.elapsed % 60)));
    // For example 7 right of 10 exercises gives "      7/10".
    PaintValue(painter, right, QStringLiteral("      %1/%2").arg(s.right).arg(s.exerciseCount));
    PaintValue(painter, wrong, QStringLiteral("      %1").arg(s.wrong));
}

void DrillStatisticsPanel::PaintValue(QPainter& painter, const QRect& line, const QString& text) const
{
    // The values stand after their captions by their leading spaces. The digital stand-in face
    // has a space far narrower than its digits, which would push the value into the caption, so a
    // leading space advances at least half a digit. The value sits on the caption's baseline.
    const QFontMetrics digital(m_digitalFont);
    const QFontMetrics caption(m_captionFont);
    // Counts the leading spaces; only the text after them is drawn.
    int spaces = 0;
    while (spaces < text.size() && text[spaces] == QLatin1Char(' '))
        ++spaces;
    // With a digit advance of 20 and a space advance of 4, each space counts as 10, so six spaces
    // put the value 60 pixels in.
    const int space =
        qMax(digital.horizontalAdvance(QLatin1Char(' ')), digital.horizontalAdvance(QLatin1Char('0')) / 2);
    painter.setFont(m_digitalFont);
    // With a point, drawText places the text's baseline at y, so top plus the caption's ascent
    // puts the value on the caption's baseline.
    painter.drawText(QPoint(line.left() + spaces * space, line.top() + caption.ascent()), text.mid(spaces));
}

} // namespace tallix::shell

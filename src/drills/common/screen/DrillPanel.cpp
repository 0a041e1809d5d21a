// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/common/screen/DrillPanel.h"

#include "platform/Fonts.h"
#include "platform/PauseHelper.h"
#include "platform/TextAreas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tallix::drills {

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

// How wide a brush stroke is along its length, as a share of its full width: pressed on at the
// start, heaviest where the hand turns, and lifted off to a thin flick, so that it reads as
// written by hand rather than drawn.
qreal BrushWidth(qreal along)
{
    if (along < 0.25)
        return 0.7 + 0.3 * along / 0.25;
    return 1.0 - 0.8 * (along - 0.25) / 0.75;
}

// The outline of one stroke through `points`, `count` of them written, `width` at its widest.
QPainterPath BrushOutline(const std::vector<QPointF>& points, std::size_t count, qreal width)
{
    // Every third point is ample for the outline; the curves' points are 0.3 apart in x.
    constexpr std::size_t kStep = 3;
    std::vector<QPointF> left;
    std::vector<QPointF> right;
    const auto total = static_cast<qreal>(points.size() - 1);
    std::vector<std::size_t> written;
    for (std::size_t i = 0; i < count; i += kStep)
        written.push_back(i);
    if (written.back() != count - 1)
        written.push_back(count - 1); // the last written point closes the outline
    for (const std::size_t at : written) {
        const QPointF before = points[at == 0 ? 0 : at - 1];
        const QPointF after = points[std::min(at + 1, points.size() - 1)];
        QPointF tangent = after - before;
        const qreal length = std::hypot(tangent.x(), tangent.y());
        if (length == 0)
            continue;
        tangent /= length;
        const QPointF normal(-tangent.y(), tangent.x());
        const qreal half = width * BrushWidth(static_cast<qreal>(at) / total) / 2;
        left.push_back(points[at] + normal * half);
        right.push_back(points[at] - normal * half);
    }
    QPainterPath path;
    if (left.empty())
        return path;
    path.moveTo(left.front());
    for (const QPointF& p : left)
        path.lineTo(p);
    for (auto p = right.rbegin(); p != right.rend(); ++p)
        path.lineTo(*p);
    path.closeSubpath();
    return path;
}

} // namespace

QImage GrowInk(const QImage& picture, qreal radius)
{
    QImage grown(picture.size(), QImage::Format_ARGB32_Premultiplied);
    grown.setDevicePixelRatio(picture.devicePixelRatio());
    grown.fill(Qt::transparent);
    QPainter painter(&grown);
    // The picture laid over itself at every device-pixel offset of a disc: its ink grown by the
    // radius, with the ink's own soft edge at the rim.
    const qreal ratio = picture.devicePixelRatio();
    const int reach = static_cast<int>(std::ceil(radius * ratio));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= reach * reach)
                painter.drawImage(QPointF(dx / ratio, dy / ratio), picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(0, 0), picture.deviceIndependentSize()), Qt::white);
    return grown;
}

namespace {

// The canvas `painter` draws on, if it is an image.
QImage* CanvasOf(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    return device != nullptr && device->devType() == QInternal::Image ? static_cast<QImage*>(device)
                                                                      : nullptr;
}

// Where the strokes may draw, in design pixels.
QRect StrokeBounds(const std::vector<std::vector<QPointF>>& strokes, qreal width)
{
    QRectF bounds;
    for (const std::vector<QPointF>& stroke : strokes)
        for (const QPointF& p : stroke)
            bounds |= QRectF(p, QSizeF(0.001, 0.001));
    return bounds.adjusted(-width, -width, width, width).toAlignedRect();
}

// The canvas as it was in `before` (copied from `origin` on, in design pixels) wherever a halo of
// `under` lies.
void RestoreUnderHalos(QPainter& painter, const QImage& before, const QPointF& origin,
                       const std::vector<InkHalo>& under)
{
    QImage layer(before.size(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(before.devicePixelRatio());
    layer.fill(Qt::transparent);
    const QRectF area(origin, before.deviceIndependentSize());
    QPainter halos(&layer);
    halos.translate(-origin);
    bool any = false;
    for (const InkHalo& halo : under) {
        if (!QRectF(halo.at, halo.mask.deviceIndependentSize()).intersects(area))
            continue;
        halos.drawImage(halo.at, halo.mask);
        any = true;
    }
    if (!any)
        return;
    halos.resetTransform();
    halos.setCompositionMode(QPainter::CompositionMode_SourceIn);
    halos.drawImage(QPointF(0, 0), before);
    halos.end();
    painter.drawImage(origin, layer);
}

} // namespace

void PaintMarkStrokes(QPainter& painter, const std::vector<std::vector<QPointF>>& strokes,
                      const QColor& colour, qreal width, qreal progress, const std::vector<InkHalo>& under)
{
    // What the strokes may cover, kept in whole device pixels so that it goes back unblurred.
    QImage before;
    QPointF origin;
    if (QImage* canvas = under.empty() ? nullptr : CanvasOf(painter)) {
        const qreal ratio = canvas->devicePixelRatio();
        const QRect area = StrokeBounds(strokes, width);
        const QRect device =
            QRect(QPoint(qFloor(area.left() * ratio), qFloor(area.top() * ratio)),
                  QPoint(qCeil((area.right() + 1) * ratio), qCeil((area.bottom() + 1) * ratio)))
                .intersected(canvas->rect());
        before = canvas->copy(device);
        before.setDevicePixelRatio(ratio);
        origin = QPointF(device.topLeft()) / ratio;
    }
    std::size_t total = 0;
    for (const std::vector<QPointF>& stroke : strokes)
        total += stroke.size();
    auto left =
        static_cast<std::size_t>(std::lround(std::clamp(progress, 0.0, 1.0) * static_cast<qreal>(total)));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const std::vector<QPointF>& stroke : strokes) {
        const std::size_t count = std::min(left, stroke.size());
        left -= count;
        if (count < 2)
            break;
        painter.drawPath(BrushOutline(stroke, count, width));
        // Round ends, filled apart from the outline, which may wind either way.
        const qreal startHalf = width * BrushWidth(0) / 2;
        painter.drawEllipse(stroke.front(), startHalf, startHalf);
        const qreal endHalf =
            width * BrushWidth(static_cast<qreal>(count - 1) / static_cast<qreal>(stroke.size() - 1)) / 2;
        painter.drawEllipse(stroke[count - 1], endHalf, endHalf);
    }
    painter.restore();
    if (!before.isNull())
        RestoreUnderHalos(painter, before, origin, under);
}

bool MarkAnimation::Start()
{
    m_running = !platform::PauseHelper::InstantPauses();
    m_clock.start();
    return m_running;
}

qreal MarkAnimation::Progress() const
{
    if (!m_running)
        return 1.0;
    return std::min<qreal>(1.0, static_cast<qreal>(m_clock.elapsed()) / kDurationMs);
}

namespace {

constexpr int kLineHeight = 40;

QString TwoDigits(int value)
{
    return value < 10 ? QStringLiteral("0%1").arg(value) : QString::number(value);
}

} // namespace

namespace {

// The face at the largest size up to its own whose line box fits `height` pixels.
QFont FittingHeight(QFont font, int height)
{
    while (font.pixelSize() > 8 && QFontMetricsF(font).height() > height)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace

void PaintReplayBadge(QPainter& painter, const QRect& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kReplayBadgeColour);
    const qreal radius = area.height() / 2.0;
    painter.drawRoundedRect(QRectF(area), radius, radius);
    painter.setPen(Qt::white);
    painter.setFont(FittingHeight(platform::MakeFont(QStringLiteral("黑体"), 14), area.height() - 6));
    platform::DrawTextIn(painter, area, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("错题再练"));
    painter.restore();
}

DrillStatisticsPanel::DrillStatisticsPanel(QPoint topLeft, int width)
    : m_topLeft(topLeft), m_width(width),
      m_captionFont(FittingHeight(platform::MakeFont(QStringLiteral("黑体"), 24), kLineHeight)),
      m_digitalFont(FittingHeight(platform::MakeFont(QStringLiteral("digifacewide"), 24), kLineHeight))
{
}

QRect DrillStatisticsPanel::Area() const
{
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
    platform::DrawTextIn(painter, time, flags, QStringLiteral("时间:"));
    platform::DrawTextIn(painter, right, flags, QStringLiteral("答对:"));
    platform::DrawTextIn(painter, wrong, flags, QStringLiteral("答错:"));
    PaintValue(painter, time,
               QStringLiteral("      %1:%2").arg(TwoDigits(s.elapsed / 60), TwoDigits(s.elapsed % 60)));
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
    int spaces = 0;
    while (spaces < text.size() && text[spaces] == QLatin1Char(' '))
        ++spaces;
    const int space =
        qMax(digital.horizontalAdvance(QLatin1Char(' ')), digital.horizontalAdvance(QLatin1Char('0')) / 2);
    const QString value = text.mid(spaces);
    const int left = line.left() + spaces * space;
    const int room = line.right() + 1 - left;
    QFont font = m_digitalFont;
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(value) > room)
        font.setPixelSize(font.pixelSize() - 1);
    const QFontMetrics fitted(font);
    const int top = std::clamp(line.top() + caption.ascent() - fitted.ascent(), line.top(),
                               line.bottom() + 1 - fitted.height());
    painter.setFont(font);
    platform::DrawTextIn(painter, QRect(left, top, room, line.bottom() + 1 - top),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, value);
}

} // namespace tallix::drills

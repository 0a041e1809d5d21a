// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/TextAreas.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace tallix::platform {

namespace {

thread_local TextPlacementLog* t_log = nullptr;

// The outline's box of a text set at the origin's baseline. Screens repaint the same few lines
// over and over, so the boxes are kept (a bounded set, dropped whole when it grows large).
QRectF InkOf(const QFont& font, const QString& text)
{
    thread_local QHash<QString, QRectF> boxes;
    const QString key = font.key() + QChar(0) + text;
    const auto found = boxes.constFind(key);
    if (found != boxes.constEnd())
        return *found;
    if (boxes.size() > 2048)
        boxes.clear();
    QPainterPath outline;
    outline.addText(0, 0, font, text);
    return *boxes.insert(key, outline.boundingRect());
}

} // namespace

QRectF DrawTextIn(QPainter& painter, const QRectF& area, int flags, const QString& text)
{
    QRectF bounds;
    painter.drawText(area, flags, text, &bounds);
    RecordTextIn(painter, area, bounds, text);
    return bounds;
}

void RecordTextIn(const QPainter& painter, const QRectF& area, const QRectF& bounds, const QString& text)
{
    if (t_log != nullptr) {
        const QTransform& toDevice = painter.deviceTransform();
        t_log->Record({toDevice.mapRect(area), toDevice.mapRect(bounds), text, painter.pen().color()});
    }
}

void DrawTextLineIn(QPainter& painter, const QRectF& area, int flags, const QString& text)
{
    if (text.isEmpty())
        return;
    // The line is placed by the outline of its characters, exactly what the pupil sees of it:
    // centred ink stays centred whatever blank space the font gives punctuation or its line box.
    const QRectF ink = InkOf(painter.font(), text);
    qreal x = area.left() - ink.left();
    if ((flags & Qt::AlignRight) != 0)
        x = area.right() - ink.right();
    else if ((flags & Qt::AlignHCenter) != 0)
        x = area.center().x() - ink.center().x();
    qreal y = area.top() - ink.top();
    if ((flags & Qt::AlignBottom) != 0)
        y = area.bottom() - ink.bottom();
    else if ((flags & Qt::AlignVCenter) != 0)
        y = area.center().y() - ink.center().y();
    painter.drawText(QPointF(x, y), text);
    if (t_log != nullptr) {
        const QTransform& toDevice = painter.deviceTransform();
        t_log->Record(
            {toDevice.mapRect(area), toDevice.mapRect(ink.translated(x, y)), text, painter.pen().color()});
    }
}

TextPlacementLog::TextPlacementLog()
{
    Q_ASSERT(t_log == nullptr);
    t_log = this;
}

TextPlacementLog::~TextPlacementLog()
{
    t_log = nullptr;
}

std::vector<PlacedText> TextPlacementLog::Overflowing() const
{
    constexpr qreal kTolerance = 0.5;
    const QMarginsF slack(kTolerance, kTolerance, kTolerance, kTolerance);
    std::vector<PlacedText> overflowing;
    for (const PlacedText& placed : m_placed) {
        if (!placed.area.marginsAdded(slack).contains(placed.bounds))
            overflowing.push_back(placed);
    }
    return overflowing;
}

} // namespace tallix::platform

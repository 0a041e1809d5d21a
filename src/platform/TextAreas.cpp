#include "platform/TextAreas.h"

#include <QPainter>
#include <QPainterPath>

namespace tallix::platform {

namespace {

thread_local TextPlacementLog* t_log = nullptr;

} // namespace

void DrawTextIn(QPainter& painter, const QRectF& area, int flags, const QString& text)
{
    QRectF bounds;
    painter.drawText(area, flags, text, &bounds);
    if (t_log != nullptr) {
        const QTransform& toDevice = painter.deviceTransform();
        t_log->Record({toDevice.mapRect(area), toDevice.mapRect(bounds), text});
    }
}

void DrawTextLineIn(QPainter& painter, const QRectF& area, int flags, const QString& text)
{
    if (text.isEmpty())
        return;
    // The line is placed by the outline of its characters, exactly what the pupil sees of it:
    // centred ink stays centred whatever blank space the font gives punctuation or its line box.
    QPainterPath outline;
    outline.addText(0, 0, painter.font(), text);
    const QRectF ink = outline.boundingRect();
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
        t_log->Record({toDevice.mapRect(area), toDevice.mapRect(ink.translated(x, y)), text});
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

#include "platform/TextAreas.h"

#include <QPainter>

namespace tallix::platform {

namespace {

thread_local TextPlacementLog* t_log = nullptr;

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
        t_log->Record({toDevice.mapRect(area), toDevice.mapRect(bounds), text});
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

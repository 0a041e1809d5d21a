#include "platform/Canvas.h"

#include <QPaintEvent>
#include <QPainter>

namespace tallix::platform {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent)
{
    // Every pixel comes from the canvas, so the platform need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::ResizeCanvas(const QSize& size)
{
    m_canvas = QImage(size, QImage::Format_RGB32);
}

void CanvasWidget::LoadCanvas(const QImage& picture, const QColor& fallback)
{
    if (picture.isNull()) {
        if (m_canvas.isNull())
            ResizeCanvas(size());
        m_canvas.fill(fallback);
        return;
    }
    m_canvas = picture.format() == QImage::Format_RGB32 ? picture.copy()
                                                        : picture.convertToFormat(QImage::Format_RGB32);
}

void CanvasWidget::InvalidateCanvas(const QRect& area)
{
    if (area.isEmpty())
        update();
    else
        update(area);
}

void CanvasWidget::RepaintCanvas(const QRect& area)
{
    if (area.isEmpty())
        repaint();
    else
        repaint(area);
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    if (m_canvas.isNull()) {
        painter.fillRect(dirty, palette().window());
        return;
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(dirty, m_canvas, dirty);
    // Beyond the canvas (a widget larger than its picture) stays in the window colour.
    const QRegion outside = QRegion(dirty) - QRegion(m_canvas.rect());
    for (const QRect& r : outside)
        painter.fillRect(r, palette().window());
}

} // namespace tallix::platform

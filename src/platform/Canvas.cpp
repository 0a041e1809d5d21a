// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/Canvas.h"

#include "platform/DisplayScale.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace tallix::platform {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent)
{
    // Every pixel comes from the canvas, so the platform need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The stored design size is what Rescale uses to size the widget again after a scale change; at
// scale 1.25 a 1024 x 768 design size becomes a 1280 x 960 widget.
void CanvasWidget::SetDesignSize(const QSize& size)
{
    m_designSize = size;
    resize(ToLogical(size));
}

void CanvasWidget::ResizeCanvas(const QSize& size)
{
    // The old canvas and its content are dropped. Because the new image carries the canvas factor
    // as its pixel ratio, a painter on it works in design pixels.
    m_canvas = NewScaledImage(size, QImage::Format_RGB32);
}

void CanvasWidget::LoadCanvas(const QImage& picture, const QColor& fallback)
{
    // With no design size set, the widget's current rectangle mapped back to design pixels gives
    // the size, used only when a null picture needs a new canvas.
    const QSize design = m_designSize.isEmpty() ? ToDesign(rect()).size() : m_designSize;
    if (picture.isNull()) {
        // An existing canvas keeps its size, whatever it is, and is only refilled.
        if (m_canvas.isNull())
            ResizeCanvas(design);
        m_canvas.fill(fallback);
        return;
    }
    // The canvas takes the picture's own size here, even when that differs from the design size.
    if (picture.devicePixelRatio() == CanvasFactor()) {
        // Shared until either side draws: a picture handed over for good is never copied.
        m_canvas = picture.format() == QImage::Format_RGB32 ? picture
                                                            : picture.convertToFormat(QImage::Format_RGB32);
        return;
    }
    // Otherwise the picture is resampled: its size in design pixels is its pixel size over its
    // ratio, so a 2048 x 1536 picture at ratio 2 gives 1024 x 768. The canvas is remade only when
    // its factor or that size differs.
    const QSize pictureSize = picture.deviceIndependentSize().toSize();
    if (m_canvas.isNull() || m_canvas.devicePixelRatio() != CanvasFactor() ||
        m_canvas.deviceIndependentSize().toSize() != pictureSize)
        ResizeCanvas(pictureSize);
    // The fill shows through wherever the picture has transparent pixels.
    m_canvas.fill(fallback);
    QPainter painter(&m_canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target rectangle is in design pixels, and the painter on the canvas maps it to the
    // canvas resolution.
    painter.drawImage(QRectF(QPointF(0, 0), picture.deviceIndependentSize()), picture);
}

void CanvasWidget::InvalidateCanvas(const QRect& area)
{
    // At scale 1 design and logical pixels are the same, so the area needs no mapping and no
    // margin.
    if (area.isEmpty())
        update();
    else if (DesignScale() == 1.0)
        update(area);
    else
        update(ToLogical(area).adjusted(-1, -1, 1, 1)); // smoothing reaches one pixel beyond an edge
}

void CanvasWidget::RepaintCanvas(const QRect& area)
{
    if (area.isEmpty())
        repaint();
    else if (DesignScale() == 1.0)
        repaint(area);
    else
        repaint(ToLogical(area).adjusted(-1, -1, 1, 1));
}

void CanvasWidget::RepaintCanvas(const QRegion& area)
{
    if (area.isEmpty())
        return;
    if (DesignScale() == 1.0) {
        repaint(area);
        return;
    }
    // Each rectangle is mapped and widened on its own, and the union is repainted.
    QRegion mapped;
    for (const QRect& r : area)
        mapped += ToLogical(r).adjusted(-1, -1, 1, 1);
    repaint(mapped);
}

void CanvasWidget::Rescale()
{
    if (!m_designSize.isEmpty())
        resize(ToLogical(m_designSize));
    if (!m_canvas.isNull() && m_canvas.devicePixelRatio() != CanvasFactor()) {
        const QImage old = m_canvas;
        ResizeCanvas(old.deviceIndependentSize().toSize());
        QPainter painter(&m_canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), old.deviceIndependentSize()), old);
        // The painter is ended before CanvasRescaled, so an override can open its own painter on
        // the canvas; a device takes one active painter at a time.
        painter.end();
        CanvasRescaled();
    }
    RescaleControls(this);
    update();
}

bool CanvasWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        // Events from the window system carry widget positions; a screen works in design pixels.
        // Events a screen sends itself are already in design pixels.
        if (DesignScale() == 1.0 || !event->spontaneous())
            break;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The design point is the design pixel that holds the logical position, in whole design
        // pixels.
        const QPointF design = ToDesignPoint(mouse->position());
        // Both the local and the window position become the design point; the global position is
        // kept. The accepted state is copied back afterwards, so propagation to the parent follows
        // what the handler decided.
        QMouseEvent mapped(mouse->type(), design, design, mouse->globalPosition(), mouse->button(),
                           mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
        mapped.setTimestamp(mouse->timestamp());
        mapped.setAccepted(mouse->isAccepted());
        const bool handled = QWidget::event(&mapped);
        event->setAccepted(mapped.isAccepted());
        return handled;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void DrawScaledArea(QPainter& painter, const QRect& dirty, const QImage& picture, double scale)
{
    // Logical pixels to the picture's own pixels: through design pixels to its pixel ratio.
    const double toPicture = picture.devicePixelRatio() / scale;
    // Worked example: at scale 1.5 a picture at ratio 3 gives toPicture 2, so the logical area
    // (30, 30, 60 x 60) reads picture pixels (60, 60, 120 x 120).
    const QRectF source(dirty.x() * toPicture, dirty.y() * toPicture, dirty.width() * toPicture,
                        dirty.height() * toPicture);
    const QRectF inside = source.intersected(QRectF(picture.rect()));
    if (inside.isEmpty())
        return;
    // The source is clipped to the picture and mapped back, so only the part of the area the
    // picture covers is drawn.
    const QRectF target(inside.x() / toPicture, inside.y() / toPicture, inside.width() / toPicture,
                        inside.height() / toPicture);
    const double deviceRatio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    // Smoothing is needed only when the picture's pixels do not fall one to one on device pixels.
    if (std::abs(toPicture - deviceRatio) > 1e-9)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture, inside);
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    if (m_canvas.isNull()) {
        painter.fillRect(dirty, palette().window());
        return;
    }
    // Source mode replaces pixels without blending, which needs no erase because the RGB32 canvas
    // is opaque.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawScaledArea(painter, dirty, m_canvas, DesignScale());
    // Beyond the canvas (a widget larger than its picture) stays in the window colour.
    const QRect covered = ToLogical(QRect(QPoint(0, 0), m_canvas.deviceIndependentSize().toSize()));
    const QRegion outside = QRegion(dirty) - QRegion(covered);
    for (const QRect& r : outside)
        painter.fillRect(r, palette().window());
}

} // namespace tallix::platform

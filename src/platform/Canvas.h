// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A widget painted from an off-screen canvas: the screen draws into the canvas image whenever its
// state changes, marks the changed rectangle, and painting copies only that rectangle to the window.
//
// Screens work in design pixels (see DisplayScale.h): the canvas is made at the canvas factor with
// that device pixel ratio, so a QPainter on it draws in design pixels at full resolution; the
// widget's size is the design size at the current scale; mouse events from the window system
// arrive with design positions; changed areas are given in design pixels.

#include <QImage>
#include <QWidget>

namespace tallix::platform {

class CanvasWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    QImage& Canvas() { return m_canvas; }
    const QImage& Canvas() const { return m_canvas; }
    // The widget's size in design pixels; the widget takes it at the current scale.
    void SetDesignSize(const QSize& size);
    // Replaces the canvas by an opaque picture of this design size (content undefined until drawn).
    void ResizeCanvas(const QSize& size);
    // Replaces the canvas by a copy of `picture` (drawn at the canvas factor), or fills it with
    // `fallback` when it is null.
    void LoadCanvas(const QImage& picture, const QColor& fallback);

    // Schedules the copy of a changed canvas area (design pixels); an empty rectangle means the
    // whole widget.
    void InvalidateCanvas(const QRect& area = QRect());
    // Copies a changed canvas area to the window at once.
    void RepaintCanvas(const QRect& area = QRect());
    // The same for a region of design pixels (nothing when it is empty).
    void RepaintCanvas(const QRegion& area);

    // Follows a change of the design scale: the widget's size, the canvas (kept, then redrawn
    // through CanvasRescaled) and every placed control.
    void Rescale();

protected:
    // The canvas was made again at a new factor from the old content; a screen redraws it here.
    virtual void CanvasRescaled() {}

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_canvas;
    QSize m_designSize;
};

// Copies the part of `picture` (drawn in design pixels at any device pixel ratio) under the
// logical rectangle `dirty` of a widget shown at design scale `scale`.
void DrawScaledArea(QPainter& painter, const QRect& dirty, const QImage& picture, double scale);

} // namespace tallix::platform

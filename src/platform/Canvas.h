#pragma once

// A widget painted from an off-screen canvas: the screen draws into the canvas image whenever its
// state changes, marks the changed rectangle, and painting copies only that rectangle to the window.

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
    // Replaces the canvas by an opaque picture of this size (content undefined until drawn).
    void ResizeCanvas(const QSize& size);
    // Replaces the canvas by a copy of `picture`, or fills it with `fallback` when it is null.
    void LoadCanvas(const QImage& picture, const QColor& fallback);

    // Schedules the copy of a changed canvas area; an empty rectangle means the whole widget.
    void InvalidateCanvas(const QRect& area = QRect());
    // Copies a changed canvas area to the window at once.
    void RepaintCanvas(const QRect& area = QRect());

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_canvas;
};

} // namespace tallix::platform

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The program is designed for a 1024 x 768 screen: every position, size and font of the screens
// is given in design pixels. On a larger display the frame shows the whole content enlarged by one
// factor, the design scale s (design pixels to Qt's logical pixels); the screen's device pixel
// ratio, as Qt reports it, then takes logical pixels to device pixels. Canvases, masks and cached
// pictures are made at s times the device pixel ratio, so they are drawn at full resolution
// instead of being stretched.
//
// Everything here that maps between design and logical pixels uses the one program-wide scale,
// set by the frame whenever its window mode or the pupil's size choice changes.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tallix::platform {

// The screen the design was made for, and the windowed frame.
inline constexpr QSize kDesignScreen{1024, 768};
inline constexpr QSize kDesignWindow{981, 727};

// What the frame knows about its display, in Qt's logical pixels.
struct DisplayGeometry
{
    QSize screen;    // the whole screen
    QSize available; // the desktop area left by panels (the windowed frame must fit it)
    double devicePixelRatio = 1.0;
};

// The design scale for a display: in full screen the largest s at which the 1024 x 768 design
// fits the screen, windowed the largest s at which the 981 x 727 window fits the available area.
// It is never smaller than one device pixel per design pixel (a display with fewer than
// 1024 x 768 device pixels is refused at start-up). It moves in steps of 1/16.
double FittedScale(const DisplayGeometry& display, bool fullScreen);
// The pupil's "100 %": one logical pixel per design pixel, unless the design would then not fit.
double NaturalScale(const DisplayGeometry& display, bool fullScreen);

// The display the program runs on (the primary screen).
DisplayGeometry CurrentDisplay();
// The screen's size in device pixels, what the start-up check counts.
QSize DeviceScreenSize();

// The program-wide design scale (1 until the frame sets it) and the device pixel ratio the
// canvases are made for.
double DesignScale();
void SetDesignScale(double scale);
void SetDevicePixelRatio(double ratio);
// Device pixels per design pixel: what canvases and cached pictures are made at.
double CanvasFactor();

// Pictures a cache draws at the canvas factor are right for that factor only. A cache holds one
// of these and starts afresh whenever it reports a new factor, so that after a window-mode switch
// its pictures are drawn again at the new resolution instead of being resampled.
class CanvasFactorWatch
{
public:
    // True once for every change of the canvas factor since construction or the last true.
    bool Moved()
    {
        const double factor = CanvasFactor();
        if (factor == m_factor)
            return false;
        m_factor = factor;
        return true;
    }

private:
    double m_factor = CanvasFactor();
};

// Design pixels to the logical pixels of a widget's coordinates, and back. Rectangles keep their
// edges on the mapped grid, so neighbouring areas stay neighbours.
int ToLogical(int design);
QPoint ToLogical(const QPoint& design);
QSize ToLogical(const QSize& design);
QRect ToLogical(const QRect& design);
QPointF ToDesign(const QPointF& logical);
QPoint ToDesignPoint(const QPointF& logical);
QRect ToDesign(const QRect& logical);

// A blank picture of `designSize` design pixels made at the canvas factor, for drawing in design
// pixels at full resolution.
QImage NewScaledImage(const QSize& designSize, QImage::Format format);

// Places a child control at a rectangle in design pixels, with its font enlarged to match; the
// control remembers both, so RescaleControls can place it again when the scale changes.
void PlaceControl(QWidget* control, const QRect& design);
// Moves a placed control, keeping its design size.
void MoveControl(QWidget* control, const QPoint& designTopLeft);
// The design rectangle a control was placed at (its geometry mapped back when never placed).
QRect ControlDesignRect(const QWidget* control);
// The font a control shows at the current scale for a design font.
QFont ScaledFont(const QFont& design);
// Places every placed child of `parent` (and their children) again at the current scale.
void RescaleControls(QWidget* parent);
// The settings dialogs' controls are laid out in dialog units of an 8-point dialog font, too small
// for a child to read; they are shown as with a 10-point font, whose dialog units are this much
// larger, so that every control keeps its place relative to the others.
inline constexpr double kDialogReadingFactor = 1.25;

// Enlarges a dialog laid out in design pixels (fixed size, controls placed by hand) to the current
// scale times kDialogReadingFactor: its size, every control and every font in it, group boxes'
// contents included. Once per dialog.
void ScaleDialog(QWidget* dialog);

} // namespace tallix::platform

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Pictures of the media library by numeric id, and the few ways the screens draw them.
// A missing picture is silent: loading gives a null image and drawing a null image draws nothing.

#include "catalogue/MediaNames.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

class QPainter;

namespace tallix::platform {

// Loads picture `id` in its catalogue kind. Bitmaps and JPG pictures come back opaque (RGB32);
// PNG pictures come back with their alpha premultiplied exactly as PremultiplyAlpha does it, in
// QImage::Format_ARGB32_Premultiplied. Unknown or missing ids give a null image.
//
// On a display that shows the design enlarged (see DisplayScale.h) the library's pictures drawn at
// twice their size are loaded instead, with device pixel ratio 2: their device-independent size
// (PictureSize) is the design size, and painters draw them at the same design positions.
QImage LoadResourcePicture(int id);
QImage LoadResourcePicture(Picture picture);
// Always the design-size picture (masks that decide where a button is hit).
QImage LoadDesignPicture(int id);
QImage LoadDesignPicture(Picture picture);

// Puts picture `picture` into `canvas` (drawn in design pixels) with its top left corner at
// `designTopLeft`, replacing what lies there. A bitmap of the canvas's own resolution goes
// straight from the library into the canvas, without being loaded as a picture first. False when
// the picture is missing.
bool PutResourcePicture(QImage& canvas, const QPoint& designTopLeft, Picture picture);

// An opaque picture (a screen's background) at the canvas factor in QImage::Format_RGB32, ready to
// be copied into a canvas whole. A missing picture gives a picture of its catalogued size filled
// with `missing`, or a null image when `missing` is not a valid colour.
QImage LoadCanvasPicture(Picture picture, const QColor& missing = QColor());

// Whether LoadResourcePicture gives the large pictures; the program decides once at start-up
// from the largest factor it may show the design at, so the other scale is never read.
void UseLargePictures(bool large);
bool UsesLargePictures();

// A picture's size in design pixels, whatever resolution it was loaded at.
QSize PictureSize(const QImage& picture);
// The picture at the canvas factor (DisplayScale.h), so that copying it to a canvas is a plain
// copy of pixels; the picture itself when it already is.
QImage AtCanvasFactor(const QImage& picture);

// Turns straight alpha into premultiplied alpha: every colour channel c of a pixel with alpha a
// becomes floor(c * a / 255); alpha stays. The result is Format_ARGB32_Premultiplied (Qt's own
// conversion rounds instead of truncating, so it is not used). A picture without alpha is
// left alone.
void PremultiplyAlpha(QImage& picture);

// Draws a picture scaled into `target`: pictures with alpha blend source-over with their
// per-pixel alpha, others are copied.
void DrawPicture(QPainter& painter, const QRect& target, const QImage& picture);
// The same at a constant opacity 0..255, combined with the per-pixel alpha when there is one.
void DrawPictureWithOpacity(QPainter& painter, const QRect& target, const QImage& picture, int opacity);

} // namespace tallix::platform

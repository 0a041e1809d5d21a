// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A quick reader for the library's bitmaps: uncompressed 24- or 32-bit BMP files, stored bottom-up
// or top-down. The large backgrounds are read at every start, and a plain row copy takes a small
// fraction of the time of the general image reader.

#include <QByteArray>
#include <QImage>
#include <QPoint>

namespace tallix::platform {

// The picture in QImage::Format_RGB32, or a null image when the bytes are not such a bitmap (any
// other kind, compression or palette, or a file cut short); callers then fall back on QImage.
QImage DecodePlainBitmap(const QByteArray& bytes);
// Writes such a bitmap's pixels straight into an RGB32 `target` with the picture's top left
// corner at pixel `at`, clipped to the target; false (target untouched) for anything else.
bool CopyPlainBitmap(const QByteArray& bytes, QImage& target, const QPoint& at);

} // namespace tallix::platform

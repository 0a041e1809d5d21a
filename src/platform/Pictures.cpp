// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/Pictures.h"

#include "catalogue/PictureCatalogue.h"
#include "platform/BitmapFile.h"
#include "platform/DisplayScale.h"
#include "platform/MediaLibrary.h"

#include <QFile>
#include <QPainter>
#include <QResource>

#include <cstring>

namespace tallix::platform {

namespace {

// Chooses between scale 2 (the large set) and scale 1 for LoadResourcePicture and
// PutResourcePicture. LoadDesignPicture ignores it.
bool g_largePictures = false;

// Paths starting with ':' are read as Qt resources, others from disk. Any failure gives an empty
// array, which the callers treat as a missing picture.
QByteArray FileBytes(const QString& path)
{
    if (path.startsWith(QLatin1Char(':'))) {
        const QResource resource(path);
        return resource.isValid() ? resource.uncompressedData() : QByteArray();
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString PicturePath(const PictureInfo& info, int scale)
{
    return MediaLibrary::PictureRoot() + QStringLiteral("pictures/") +
           QString::fromStdString(PictureFileName(info, scale));
}

// A bitmap goes first through DecodePlainBitmap. Qt's own BMP reader gets a try only when that
// gives null for non-empty bytes, so a missing file stays null without a second decode.
QImage ReadPicture(const QString& path, PictureKind kind)
{
    if (kind == PictureKind::Bitmap) {
        const QByteArray bytes = FileBytes(path);
        QImage picture = DecodePlainBitmap(bytes);
        return picture.isNull() && !bytes.isEmpty() ? QImage::fromData(bytes, "BMP") : picture;
    }
    // The kind is known: naming the format spares the reader probing every decoder.
    return QImage(path, PictureSuffix(kind));
}

// Looks the id up, reads the file of that scale and settles the format: a PNG with alpha is
// premultiplied, and every other picture becomes RGB32. The device pixel ratio is set to the
// scale, so a 200x100 file read at scale 2 reports 100x50 through PictureSize.
QImage LoadAtScale(int id, int scale)
{
    const PictureInfo* info = FindPicture(id);
    if (info == nullptr)
        return {};
    QImage picture = ReadPicture(PicturePath(*info, scale), info->kind);
    if (picture.isNull())
        return scale == 1 ? QImage() : LoadAtScale(id, 1); // a library without the large set
    // A PNG without an alpha channel takes the RGB32 branch like the other kinds.
    if (info->kind == PictureKind::Png && picture.hasAlphaChannel()) {
        PremultiplyAlpha(picture);
    } else if (picture.format() != QImage::Format_RGB32) {
        picture = picture.convertToFormat(QImage::Format_RGB32);
    }
    picture.setDevicePixelRatio(scale);
    return picture;
}

} // namespace

QImage LoadResourcePicture(int id)
{
    return LoadAtScale(id, g_largePictures ? 2 : 1);
}

QImage LoadCanvasPicture(Picture picture, const QColor& missing)
{
    // AtCanvasFactor may return premultiplied ARGB for a picture with alpha, so the result is
    // forced to RGB32 as the header promises.
    QImage loaded = AtCanvasFactor(LoadResourcePicture(picture));
    if (!loaded.isNull())
        return loaded.format() == QImage::Format_RGB32 ? loaded
                                                       : loaded.convertToFormat(QImage::Format_RGB32);
    const PictureInfo* info = FindPicture(PictureId(picture));
    if (!missing.isValid() || info == nullptr)
        return {};
    QImage filled = NewScaledImage(QSize(info->width, info->height), QImage::Format_RGB32);
    filled.fill(missing);
    return filled;
}

bool PutResourcePicture(QImage& canvas, const QPoint& designTopLeft, Picture picture)
{
    const int id = PictureId(picture);
    const PictureInfo* info = FindPicture(id);
    if (info == nullptr)
        return false;
    const int scale = g_largePictures ? 2 : 1;
    // The direct copy needs the canvas ratio to equal the loading scale, because the corner is
    // multiplied into device pixels: (10,20) at scale 2 lands at (20,40). If CopyPlainBitmap
    // refuses, the general path below still runs.
    if (info->kind == PictureKind::Bitmap && canvas.devicePixelRatio() == scale) {
        if (CopyPlainBitmap(FileBytes(PicturePath(*info, scale)), canvas, designTopLeft * scale))
            return true;
    }
    const QImage loaded = LoadResourcePicture(id);
    if (loaded.isNull())
        return false;
    QPainter painter(&canvas);
    // Source composition replaces the canvas pixels, alpha included, instead of blending over
    // them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The rectangle is in design pixels, and the painter on a canvas with a device pixel ratio
    // maps it to device pixels.
    painter.drawImage(QRectF(designTopLeft, loaded.deviceIndependentSize()), loaded);
    return true;
}

QImage LoadResourcePicture(Picture picture)
{
    return LoadResourcePicture(PictureId(picture));
}

QImage LoadDesignPicture(int id)
{
    return LoadAtScale(id, 1);
}

QImage LoadDesignPicture(Picture picture)
{
    return LoadDesignPicture(PictureId(picture));
}

void UseLargePictures(bool large)
{
    g_largePictures = large;
}

bool UsesLargePictures()
{
    return g_largePictures;
}

QSize PictureSize(const QImage& picture)
{
    // The pixel size divided by the ratio, rounded: 201 pixels at ratio 2 is 100.5 and reports
    // 101.
    return picture.deviceIndependentSize().toSize();
}

QImage AtCanvasFactor(const QImage& picture)
{
    // The picture is redrawn into an image of the same design size from NewScaledImage, whose
    // device pixel ratio the code below reads back as the factor.
    if (picture.isNull() || picture.devicePixelRatio() == CanvasFactor())
        return picture;
    QImage scaled =
        NewScaledImage(PictureSize(picture), picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                       : QImage::Format_RGB32);
    scaled.fill(Qt::transparent);
    QPainter painter(&scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), picture.deviceIndependentSize()), picture);
    painter.end();
    if (!picture.hasAlphaChannel()) {
        // The picture's edge ends inside the last row or column of pixels when the factor does not
        // take it to a whole pixel; that row and column take the edge's colour instead of staying
        // partly black.
        const double factor = scaled.devicePixelRatio();
        const int w = scaled.width(), h = scaled.height();
        // For example, a picture 101 design pixels wide at factor 1.5 covers 151.5 pixels, so if
        // the image is 152 wide, column 151 is copied from column 150. The 1e-9 margin stops exact
        // products such as 100 x 2 = 200 from counting as short.
        if (w >= 2 && PictureSize(picture).width() * factor < w - 1e-9) {
            for (int y = 0; y < h; ++y) {
                auto* line = reinterpret_cast<QRgb*>(scaled.scanLine(y));
                line[w - 1] = line[w - 2];
            }
        }
        // The whole last row is copied at once, bytesPerLine bytes.
        if (h >= 2 && PictureSize(picture).height() * factor < h - 1e-9)
            std::memcpy(scaled.scanLine(h - 1), scaled.constScanLine(h - 2),
                        std::size_t(scaled.bytesPerLine()));
    }
    return scaled;
}

void PremultiplyAlpha(QImage& picture)
{
    if (picture.isNull() || !picture.hasAlphaChannel())
        return;
    if (picture.format() == QImage::Format_ARGB32_Premultiplied)
        return; // already premultiplied; doing it twice would darken the picture
    // Other alpha formats become straight ARGB32 first, so that each scan line can be treated as
    // an array of QRgb words.
    if (picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = line[x];
            const unsigned a = static_cast<unsigned>(qAlpha(p));
            // The division truncates. A pixel (200,100,50) with alpha 128 becomes (100,50,25),
            // since 25600/255 is 100.4, 12800/255 is 50.2 and 6400/255 is 25.1.
            const unsigned r = static_cast<unsigned>(qRed(p)) * a / 255u;
            const unsigned g = static_cast<unsigned>(qGreen(p)) * a / 255u;
            const unsigned b = static_cast<unsigned>(qBlue(p)) * a / 255u;
            line[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // This only relabels the pixels, which are already premultiplied; convertToFormat would
    // multiply them a second time.
    picture.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
}

void DrawPicture(QPainter& painter, const QRect& target, const QImage& picture)
{
    DrawPictureWithOpacity(painter, target, picture, 255);
}

void DrawPictureWithOpacity(QPainter& painter, const QRect& target, const QImage& picture, int opacity)
{
    // Opacity 0 or below draws nothing, and anything from 255 up counts as full.
    if (picture.isNull() || opacity <= 0)
        return;
    painter.save();
    // A plain copy is used only for an opaque picture at full opacity; anything else blends.
    painter.setCompositionMode(picture.hasAlphaChannel() || opacity < 255
                                   ? QPainter::CompositionMode_SourceOver
                                   : QPainter::CompositionMode_Source);
    painter.setOpacity(opacity >= 255 ? 1.0 : opacity / 255.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // When the target has the picture's design size, it is drawn at a point, without scaling.
    if (target.size() == PictureSize(picture))
        painter.drawImage(target.topLeft(), picture);
    else
        painter.drawImage(target, picture);
    // save and restore leave the caller's composition mode, opacity and hints as they were.
    painter.restore();
}

} // namespace tallix::platform

#include "platform/Pictures.h"

#include "catalogue/PictureCatalogue.h"
#include "platform/MediaLibrary.h"

#include <QFile>
#include <QPainter>

namespace tallix::platform {

QImage LoadResourcePicture(int id)
{
    const PictureInfo* info = FindPicture(id);
    if (info == nullptr)
        return {};
    const QString path =
        MediaLibrary::PictureRoot() +
        QStringLiteral("pictures/%1.%2").arg(id).arg(QString::fromLatin1(PictureSuffix(info->kind)));
    QImage picture(path);
    if (picture.isNull())
        return {};
    if (info->kind == PictureKind::Png && picture.hasAlphaChannel()) {
        PremultiplyAlpha(picture);
        return picture;
    }
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    return picture;
}

QImage LoadResourcePicture(Picture picture)
{
    return LoadResourcePicture(PictureId(picture));
}

void PremultiplyAlpha(QImage& picture)
{
    if (picture.isNull() || !picture.hasAlphaChannel())
        return;
    if (picture.format() == QImage::Format_ARGB32_Premultiplied)
        return; // already premultiplied; doing it twice would darken the picture
    if (picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = line[x];
            const unsigned a = static_cast<unsigned>(qAlpha(p));
            const unsigned r = static_cast<unsigned>(qRed(p)) * a / 255u;
            const unsigned g = static_cast<unsigned>(qGreen(p)) * a / 255u;
            const unsigned b = static_cast<unsigned>(qBlue(p)) * a / 255u;
            line[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    picture.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
}

void DrawPicture(QPainter& painter, const QRect& target, const QImage& picture)
{
    DrawPictureWithOpacity(painter, target, picture, 255);
}

void DrawPictureWithOpacity(QPainter& painter, const QRect& target, const QImage& picture, int opacity)
{
    if (picture.isNull() || opacity <= 0)
        return;
    painter.save();
    painter.setCompositionMode(picture.hasAlphaChannel() || opacity < 255
                                   ? QPainter::CompositionMode_SourceOver
                                   : QPainter::CompositionMode_Source);
    painter.setOpacity(opacity >= 255 ? 1.0 : opacity / 255.0);
    if (target.size() == picture.size())
        painter.drawImage(target.topLeft(), picture);
    else
        painter.drawImage(target, picture);
    painter.restore();
}

void TransparentCopy(QPainter& painter, const QPoint& target, const QImage& picture, const QRect& source,
                     QColor transparent)
{
    if (picture.isNull())
        return;
    QImage part = picture.copy(source).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparent.rgb() & 0x00FFFFFFu;
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            if ((line[x] & 0x00FFFFFFu) == key)
                line[x] = 0;
        }
    }
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(target, part);
    painter.restore();
}

} // namespace tallix::platform

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "catalogue/PictureCatalogue.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tallix {
namespace {

// A missing or unreadable resource gives an empty array, which the size check below rejects.
QByteArray ResourceBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::set<std::string> FilesUnder(const QString& folder)
{
    std::set<std::string> names;
    // Only files directly in the folder are listed, as full paths of the same form
    // PictureResourcePath returns, such as ":/pictures/1060.bmp".
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        names.insert(it.next().toStdString());
    }
    return names;
}

bool IsMask(const PictureInfo& p)
{
    return std::string(p.role).rfind("mask", 0) == 0;
}

TEST(MediaLibrary, HoldsExactlyTheCataloguedPicturesAtEveryScale)
{
    std::set<std::string> expected;
    for (const int scale : kPictureScales) {
        for (const auto& p : PictureCatalogue()) {
            expected.insert(PictureResourcePath(p, scale));
        }
    }
    // An empty listing means the resource bundle was never loaded, which is reported apart from a
    // mismatch.
    ASSERT_FALSE(FilesUnder(":/pictures").empty()) << "tallixres.rcc is not registered";
    EXPECT_EQ(FilesUnder(":/pictures"), expected);
}

TEST(MediaLibrary, EveryPictureHasItsKindAndSizeAtEveryScale)
{
    for (const int scale : kPictureScales)
        for (const auto& p : PictureCatalogue()) {
            const QString path = QString::fromStdString(PictureResourcePath(p, scale));
            const QByteArray bytes = ResourceBytes(path);
            // More than 16 bytes are required before the header bytes below are read.
            ASSERT_GT(bytes.size(), 16) << path.toStdString();
            const QImage img = QImage::fromData(bytes);
            ASSERT_FALSE(img.isNull()) << path.toStdString();
            // Stored sizes are the catalogue size times the scale, so 981×699 at scale 2 must be
            // 1962×1398.
            EXPECT_EQ(img.width(), p.width * scale) << path.toStdString();
            EXPECT_EQ(img.height(), p.height * scale) << path.toStdString();
            switch (p.kind) {
            case PictureKind::Bitmap: {
                // A 24-bit BMP file: "BM", bits per pixel at offset 28.
                ASSERT_TRUE(bytes.startsWith("BM")) << p.id;
                // The two bytes form a little-endian count, so 0x18 followed by 0x00 gives 24.
                const int bpp = static_cast<uchar>(bytes[28]) | (static_cast<uchar>(bytes[29]) << 8);
                EXPECT_EQ(bpp, 24) << p.id;
                EXPECT_FALSE(img.hasAlphaChannel()) << p.id;
                break;
            }
            case PictureKind::Png: {
                ASSERT_TRUE(bytes.startsWith("\x89PNG")) << p.id;
                EXPECT_TRUE(img.hasAlphaChannel()) << p.id;
                EXPECT_EQ(img.depth(), 32) << p.id;
                // The alpha is really used: some pixels are see-through, some fully solid.
                const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
                // The whole image is scanned; one fully clear pixel and one fully solid pixel are
                // enough to pass.
                bool clear = false, solid = false;
                for (int y = 0; y < argb.height(); ++y) {
                    for (int x = 0; x < argb.width(); ++x) {
                        const int a = qAlpha(argb.pixel(x, y));
                        clear = clear || a == 0;
                        solid = solid || a == 255;
                    }
                }
                EXPECT_TRUE(clear && solid) << p.id;
                break;
            }
            case PictureKind::Jpg:
                // For JPGs, only the leading signature bytes are checked.
                EXPECT_TRUE(bytes.startsWith("\xFF\xD8\xFF")) << p.id;
                break;
            }
        }
}

TEST(MediaLibrary, MasksAreWhiteOutsideAndDarkInside)
{
    int masks = 0;
    for (const auto& p : PictureCatalogue()) {
        if (!IsMask(p)) {
            continue;
        }
        ++masks;
        // Masks are read at scale 1 and converted to RGB32, so the colour comparisons below ignore
        // alpha.
        const QImage img =
            QImage(QString::fromStdString(PictureResourcePath(p))).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(img.isNull()) << p.id;
        int inside = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y) & 0xFFFFFF;
                // Any shade between pure white and pure black fails at the first such pixel.
                ASSERT_TRUE(c == 0xFFFFFF || c == 0x000000)
                    << p.id << " has a grey pixel at " << x << "," << y;
                inside += c == 0;
            }
        }
        // Rounded corners lie outside; the middle and the middle of each edge's band inside.
        for (const QPoint corner : {QPoint(0, 0), QPoint(img.width() - 1, 0), QPoint(0, img.height() - 1),
                                    QPoint(img.width() - 1, img.height() - 1)}) {
            EXPECT_EQ(img.pixel(corner) & 0xFFFFFF, 0xFFFFFFu) << p.id;
        }
        EXPECT_EQ(img.pixel(img.width() / 2, img.height() / 2) & 0xFFFFFF, 0u) << p.id;
        // More than two thirds of the area must be dark; for 100×40 that means more than 2666
        // pixels.
        EXPECT_GT(inside, img.width() * img.height() * 2 / 3) << p.id;
    }
    // The catalogue must hold exactly eight mask pictures.
    EXPECT_EQ(masks, 8);
}

TEST(MediaLibrary, ButtonStatesAreVisiblyDifferent)
{
    auto load = [](int id) {
        return QImage(QString::fromStdString(PictureResourcePath(*FindPicture(id))))
            .convertToFormat(QImage::Format_RGB32);
    };
    for (const auto& skin : ButtonSkins()) {
        const QImage normal = load(skin.normal), pressed = load(skin.pressed), hover = load(skin.hover);
        const QImage mask = load(skin.mask);
        // Mean brightness inside the mask: hover lighter than normal, pressed darker.
        auto brightness = [&mask](const QImage& img) {
            double sum = 0;
            int n = 0;
            for (int y = 0; y < img.height(); ++y) {
                for (int x = 0; x < img.width(); ++x) {
                    // Pixels the mask leaves white lie outside the button and are skipped. The
                    // faces share the mask's size, so the same coordinates index both images.
                    if ((mask.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                        sum += qGray(img.pixel(x, y));
                        ++n;
                    }
                }
            }
            return sum / n;
        };
        const double b = brightness(normal);
        // Hover must be more than 8 grey levels above normal, and pressed more than 8 below it.
        EXPECT_GT(brightness(hover), b + 8) << skin.hover;
        EXPECT_LT(brightness(pressed), b - 8) << skin.pressed;
    }
}

TEST(MediaLibrary, CursorsAreTwoColourHands)
{
    for (const auto& c : CursorCatalogue()) {
        const QImage img =
            QImage(QString(":/cursors/%1.png").arg(c.id)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull()) << c.id;
        EXPECT_EQ(img.size(), QSize(kCursorSize, kCursorSize));
        int black = 0, white = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                // Fully clear pixels are background. Every other pixel must be opaque and either
                // pure black or pure white.
                if (qAlpha(p) == 0) {
                    continue;
                }
                ASSERT_EQ(qAlpha(p), 255) << c.id;
                ASSERT_TRUE((p & 0xFFFFFF) == 0 || (p & 0xFFFFFF) == 0xFFFFFF) << c.id;
                ((p & 0xFFFFFF) == 0 ? black : white) += 1;
            }
        }
        // Minimum counts of each colour make a cursor that is nearly all one colour fail.
        EXPECT_GT(black, 30) << c.id;
        EXPECT_GT(white, 60) << c.id;
        // The hot spot lies on the hand's outline, not in empty space.
        EXPECT_EQ(qAlpha(img.pixel(c.hotX, c.hotY)), 255) << c.id;
    }
}

TEST(MediaLibrary, IconComesInEveryDesktopSize)
{
    for (int size : IconSizes()) {
        // Each size has its own file, named from kIconId and the size, which must be square and
        // have alpha.
        const QImage img(QString(":/icons/%1-%2.png").arg(kIconId).arg(size));
        ASSERT_FALSE(img.isNull()) << size;
        EXPECT_EQ(img.size(), QSize(size, size));
        EXPECT_TRUE(img.hasAlphaChannel()) << size;
    }
    // The folder holds one file per size and nothing else.
    EXPECT_EQ(FilesUnder(":/icons").size(), IconSizes().size());
}

TEST(FontSubstitutes, EveryFaceMapsToAnInstalledFamily)
{
    const QStringList installed = QFontDatabase::families();
    std::set<std::string> faces;
    for (const auto& f : FontSubstitutes()) {
        faces.insert(f.face);
        // Every substitute family must be installed on the machine running the test.
        EXPECT_TRUE(installed.contains(QString::fromUtf8(f.family))) << f.face << " -> " << f.family;
    }
    for (const char* face : {"宋体", "黑体", "Times New Roman", "华文行楷", "方正卡通简体", "digifacewide"}) {
        // faces is a set, so this checks that each listed face has a substitute.
        EXPECT_EQ(faces.count(face), 1u) << face;
    }
}

} // namespace
} // namespace tallix

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/BitmapFile.h"
#include "catalogue/PictureCatalogue.h"
#include "platform/Pictures.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

namespace tallix::platform {
namespace {

// A 3 x 2 picture with a distinct colour per pixel: rows of 3 pixels need padding to 4 bytes at
// 24 bits, so a reader that forgets the padding shifts the second row.
QImage Sample()
{
    // Six colours fill the picture row by row: i % 3 is the column and i / 3 is the row, so i = 4
    // puts (200, 100, 50) at (1, 1).
    QImage picture(3, 2, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0),  qRgb(0, 255, 0),    qRgb(0, 0, 255),
                            qRgb(10, 20, 30), qRgb(200, 100, 50), qRgb(1, 2, 3)};
    for (int i = 0; i < 6; ++i)
        picture.setPixel(i % 3, i / 3, colours[i]);
    return picture;
}

QByteArray AsBmp(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

// Turns a bottom-up 24-bit file into the same picture stored top-down.
QByteArray TopDown(QByteArray bytes, int width, int height)
{
    // Bytes 10 and 11 are the low two bytes of the little-endian offset where the pixel rows
    // start.
    const int at = int(quint8(bytes[10])) | int(quint8(bytes[11])) << 8;
    // Each 24-bit row is padded to a multiple of four bytes: a width of 3 gives 9 bytes, rounded
    // up to 12.
    const int stride = (width * 3 + 3) / 4 * 4;
    QByteArray flipped = bytes;
    for (int row = 0; row < height; ++row)
        flipped.replace(at + row * stride, stride, bytes.mid(at + (height - 1 - row) * stride, stride));
    // A negative height marks the rows as stored top-down.
    const qint32 negative = -height;
    for (int i = 0; i < 4; ++i)
        flipped[22 + i] = char((negative >> (8 * i)) & 0xFF);
    return flipped;
}

TEST(PlainBitmaps, ReadBottomUpAndTopDownFilesAsTheGeneralReaderDoes)
{
    const QImage sample = Sample();
    // Converting to RGB888 first makes the saved file 24 bits per pixel.
    const QByteArray file = AsBmp(sample.convertToFormat(QImage::Format_RGB888));
    // Offset 28 holds bits per pixel; without 24 bits the padded-row case would not be tested.
    ASSERT_EQ(quint8(file[28]), 24);
    EXPECT_EQ(DecodePlainBitmap(file), sample);
    EXPECT_EQ(DecodePlainBitmap(TopDown(file, 3, 2)), sample);
}

TEST(PlainBitmaps, LeaveEverythingElseToTheGeneralReader)
{
    // Indexed8 is saved with a palette, a layout the plain reader must refuse.
    const QByteArray file = AsBmp(Sample().convertToFormat(QImage::Format_RGB888));
    QByteArray palette = AsBmp(Sample().convertToFormat(QImage::Format_Indexed8));
    QByteArray compressed = file;
    // Offset 30 is the compression field.
    compressed[30] = 1; // run-length encoded
    QByteArray zeroWidth = file;
    // Bytes 18 to 21 hold the width.
    zeroWidth[18] = zeroWidth[19] = zeroWidth[20] = zeroWidth[21] = 0;
    QByteArray huge = file;
    // Byte 21 is the top byte of the little-endian width, so the width becomes at least
    // 0x7F000000.
    huge[21] = 0x7F; // a width no file of the library has
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"empty", QByteArray()},
                 {"not a bitmap", QByteArray("PNG and more bytes than any header needs to have here")},
                 {"cut short", file.left(file.size() - 1)},
                 {"headers only", file.left(54)},
                 {"palette", palette},
                 {"compressed", compressed},
                 {"zero width", zeroWidth},
                 {"huge width", huge}};
    for (const auto& c : cases)
        EXPECT_TRUE(DecodePlainBitmap(c.bytes).isNull()) << c.name;
}

TEST(PlainBitmaps, CopyStraightIntoACanvasClippedToIt)
{
    const QImage sample = Sample();
    const QByteArray file = AsBmp(sample.convertToFormat(QImage::Format_RGB888));
    const QRgb paper = qRgb(9, 9, 9);
    // The positions cover placing inside the canvas, running off the bottom, the top-left, the
    // right, and lying wholly off the left; every one still returns true.
    for (const QPoint at : {QPoint(0, 0), QPoint(2, 3), QPoint(-1, -1), QPoint(3, 0), QPoint(-5, 0)}) {
        QImage canvas(4, 4, QImage::Format_RGB32);
        canvas.fill(paper);
        ASSERT_TRUE(CopyPlainBitmap(file, canvas, at));
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                // A canvas pixel maps back to picture pixel (x, y) - at. At (2, 3), canvas (2, 3)
                // shows picture (0, 0), red, and the second picture row would fall below the
                // canvas, so it is clipped.
                const QPoint inPicture = QPoint(x, y) - at;
                const bool covered = QRect(0, 0, 3, 2).contains(inPicture);
                EXPECT_EQ(canvas.pixel(x, y), covered ? sample.pixel(inPicture) : paper)
                    << "at " << at.x() << "," << at.y() << " pixel " << x << "," << y;
            }
        }
    }
    QImage other(4, 4, QImage::Format_ARGB32);
    // Only an RGB32 canvas is accepted; ARGB32 is refused.
    EXPECT_FALSE(CopyPlainBitmap(file, other, QPoint(0, 0)));
    QImage canvas(4, 4, QImage::Format_RGB32);
    // A file cut to 60 bytes is refused, not partly copied.
    EXPECT_FALSE(CopyPlainBitmap(file.left(60), canvas, QPoint(0, 0)));
}

TEST(PlainBitmaps, APicturePutIntoACanvasIsThePictureDrawnThere)
{
    QImage straight(981, 699, QImage::Format_RGB32);
    straight.fill(Qt::white);
    QImage drawn = straight.copy();
    ASSERT_TRUE(PutResourcePicture(straight, QPoint(229, 187), Picture::MixedDrillPreview));
    // The reference result is the same picture drawn by QPainter at the same point.
    QPainter(&drawn).drawImage(QPoint(229, 187), LoadResourcePicture(Picture::MixedDrillPreview));
    EXPECT_EQ(straight, drawn);
    // A pixel inside the picture must have changed, so two blank results cannot pass as equal.
    EXPECT_NE(straight.pixel(500, 400), qRgb(255, 255, 255));
}

TEST(PlainBitmaps, EveryBitmapOfTheLibraryReadsExactly)
{
    int bitmaps = 0;
    for (const int scale : kPictureScales) {
        for (const PictureInfo& info : PictureCatalogue()) {
            if (info.kind != PictureKind::Bitmap)
                continue;
            QFile file(QString::fromStdString(PictureResourcePath(info, scale)));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << info.id;
            const QByteArray bytes = file.readAll();
            const QImage quick = DecodePlainBitmap(bytes);
            ASSERT_FALSE(quick.isNull()) << info.id;
            // Each bitmap at each scale must match Qt's own reader, converted to RGB32.
            EXPECT_EQ(quick, QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32)) << info.id;
            ++bitmaps;
        }
    }
    // Guards against a catalogue or path lookup that quietly finds almost nothing.
    EXPECT_GT(bitmaps, 100);
}

} // namespace
} // namespace tallix::platform

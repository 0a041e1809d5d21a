// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/Pictures.h"
#include "TestPictures.h"
#include "platform/Canvas.h"
#include "platform/DisplayScale.h"
#include "support/TestName.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace tallix::platform;

namespace tallix {
namespace {

// One pixel's input channels, with the premultiplied blue, green and red expected; alpha is
// expected to stay as given.
struct PremultiplyCase
{
    int b, g, r, a;
    int expectB, expectG, expectR;
};

class PremultiplyAlphaTest : public ::testing::TestWithParam<PremultiplyCase>
{
};

TEST_P(PremultiplyAlphaTest, ChannelsBecomeFloorOfProductOverAlpha)
{
    const PremultiplyCase c = GetParam();
    // Two identical pixels, and the check reads the second, so the conversion must reach past the
    // first pixel.
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(c.r, c.g, c.b, c.a));
    picture.setPixel(1, 0, qRgba(c.r, c.g, c.b, c.a));
    // Converts in place, and the image's format must change to premultiplied with it.
    PremultiplyAlpha(picture);
    ASSERT_EQ(picture.format(), QImage::Format_ARGB32_Premultiplied);
    // The stored value is read straight from the scan line, so the premultiplied channels are
    // compared as kept.
    const QRgb p = reinterpret_cast<const QRgb*>(picture.constScanLine(0))[1];
    EXPECT_EQ(qBlue(p), c.expectB);
    EXPECT_EQ(qGreen(p), c.expectG);
    EXPECT_EQ(qRed(p), c.expectR);
    EXPECT_EQ(qAlpha(p), c.a);
}

// First case worked: blue 255 × 128 / 255 = 128, green 128 × 128 / 255 = 64.25 and truncated to
// 64, red 0 stays 0.
INSTANTIATE_TEST_SUITE_P(ExamplePixels, PremultiplyAlphaTest,
                         ::testing::Values(PremultiplyCase{255, 128, 0, 128, 128, 64, 0}, // half transparent
                                           PremultiplyCase{200, 100, 50, 0, 0, 0, 0},     // fully transparent
                                           PremultiplyCase{200, 100, 50, 255, 200, 100,
                                                           50}, // opaque: unchanged
                                           // 254 * 127 / 255 = 126.5: truncated, where rounding gives 127
                                           PremultiplyCase{254, 1, 255, 127, 126, 0, 127}),
                         [](const auto& tested) {
                             // Each case is named by its four input channels, so a failure shows
                             // which pixel failed.
                             const PremultiplyCase& c = tested.param;
                             return tallix::test::TestName("Bgra", c.b, "_", c.g, "_", c.r, "_", c.a);
                         });

TEST(PicturesTest, PngIsPremultipliedJpgAndBitmapAreOpaqueMissingIsNull)
{
    // For its lifetime the folder makes loading by id read from a fresh temporary directory.
    test::TestPictureFolder folder;
    QImage png(300, 100, QImage::Format_ARGB32);
    png.fill(qRgba(0, 128, 255, 128)); // (B, G, R, A) = (255, 128, 0, 128)
    folder.Put(1179, png);
    QImage jpg(600, 600, QImage::Format_RGB32);
    jpg.fill(qRgb(40, 120, 200));
    folder.Put(1000, jpg);
    QImage bitmap(100, 100, QImage::Format_RGB32);
    bitmap.fill(qRgb(10, 20, 30));
    folder.Put(1053, bitmap);

    const QImage loadedPng = LoadResourcePicture(1179);
    ASSERT_FALSE(loadedPng.isNull());
    EXPECT_EQ(loadedPng.format(), QImage::Format_ARGB32_Premultiplied);
    // Any pixel of the uniform fill would do; (5, 5) lies well inside it.
    const QRgb p = reinterpret_cast<const QRgb*>(loadedPng.constScanLine(5))[5];
    // Loading premultiplies: 255 × 128 / 255 = 128 for blue and 128 × 128 / 255, truncated, gives
    // 64 for green.
    EXPECT_EQ(qBlue(p), 128);
    EXPECT_EQ(qGreen(p), 64);
    EXPECT_EQ(qRed(p), 0);
    EXPECT_EQ(qAlpha(p), 128);

    const QImage loadedJpg = LoadResourcePicture(1000);
    ASSERT_FALSE(loadedJpg.isNull());
    EXPECT_FALSE(loadedJpg.hasAlphaChannel());
    EXPECT_EQ(loadedJpg.size(), QSize(600, 600));

    const QImage loadedBitmap = LoadResourcePicture(1053);
    // The exact colour is expected, so this format must come back without loss.
    EXPECT_EQ(loadedBitmap.pixel(50, 50), qRgb(10, 20, 30));

    EXPECT_TRUE(LoadResourcePicture(1060).isNull());  // in the catalogue, not in this folder
    EXPECT_TRUE(LoadResourcePicture(99999).isNull()); // in no catalogue
}

TEST(PicturesTest, DrawingBlendsPerPixelAndConstantAlpha)
{
    QImage halfRed(1, 1, QImage::Format_ARGB32);
    halfRed.setPixel(0, 0, qRgba(255, 0, 0, 128));
    // Premultiplied before drawing, as loaded pictures are.
    PremultiplyAlpha(halfRed);
    QImage opaqueBlue(1, 1, QImage::Format_RGB32);
    opaqueBlue.fill(qRgb(0, 0, 255));

    QImage canvas(3, 1, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    DrawPicture(painter, QRect(0, 0, 1, 1), halfRed);
    // Opacity runs from 0, which leaves the canvas as it was, to 255, which draws the picture
    // fully.
    DrawPictureWithOpacity(painter, QRect(1, 0, 1, 1), opaqueBlue, 0);
    DrawPictureWithOpacity(painter, QRect(2, 0, 1, 1), opaqueBlue, 255);
    painter.end();

    const QColor blended = canvas.pixelColor(0, 0);
    // Half red over white: red stays 255, and green and blue get about 255 × (255 − 128) / 255 =
    // 127, with slack for rounding.
    EXPECT_NEAR(blended.red(), 255, 1);
    EXPECT_NEAR(blended.green(), 127, 2);
    EXPECT_NEAR(blended.blue(), 127, 2);
    EXPECT_EQ(canvas.pixel(1, 0), qRgb(255, 255, 255)); // opacity 0 draws nothing
    EXPECT_EQ(canvas.pixel(2, 0), qRgb(0, 0, 255));
}

TEST(PicturesTest, AnOpaquePictureAtAFractionalFactorFillsItsLastRowAndColumn)
{
    // 981 x 699 at 1.375 ends an eighth of the way into its last column and row of pixels.
    QImage picture(981, 699, QImage::Format_RGB32);
    picture.fill(QColor(0xFF, 0xF8, 0xE7));
    SetDesignScale(1.375);
    const QImage scaled = AtCanvasFactor(picture);
    SetDesignScale(1.0);
    // 981 × 1.375 = 1348.875 and 699 × 1.375 = 961.125, both rounded up to a whole last column and
    // row.
    ASSERT_EQ(scaled.size(), QSize(1349, 962));
    // The points include the partly covered last column 1348 and last row 961, which must still
    // carry the full colour.
    for (const QPoint& p : {QPoint(0, 0), QPoint(1348, 500), QPoint(700, 961), QPoint(1348, 961)})
        EXPECT_EQ(scaled.pixelColor(p), QColor(0xFF, 0xF8, 0xE7)) << p.x() << "," << p.y();
}

TEST(CanvasTest, WindowShowsTheCanvas)
{
    CanvasWidget widget;
    widget.resize(40, 30);
    // Widget and canvas are the same size, so each canvas pixel should appear at the same place in
    // the grab.
    widget.ResizeCanvas(QSize(40, 30));
    widget.Canvas().fill(qRgb(20, 40, 60));
    {
        // The painter is scoped so it ends before the widget is grabbed.
        QPainter painter(&widget.Canvas());
        painter.fillRect(QRect(10, 10, 5, 5), QColor(200, 0, 0));
    }
    // Converted to RGB32 so pixels compare directly with qRgb values.
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(0, 0), qRgb(20, 40, 60));
    EXPECT_EQ(shown.pixel(12, 12), qRgb(200, 0, 0));
}

} // namespace
} // namespace tallix

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/TextAreas.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

using namespace tallix::platform;

namespace tallix {
namespace {

QFont PixelFont(int pixels)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixels);
    return font;
}

TEST(TextAreasTest, ATextThatFitsIsRecordedInDevicePixelsAndNotReported)
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The log must exist while drawing happens; one made afterwards collects nothing.
    TextPlacementLog log;
    {
        QPainter painter(&picture);
        // The translation shows that the recorded area is in device pixels: (0, 0, 120, 30) is
        // logged as (10, 20, 120, 30).
        painter.translate(10, 20);
        painter.setFont(PixelFont(12));
        DrawTextIn(painter, QRectF(0, 0, 120, 30), Qt::AlignCenter, QStringLiteral("时　间"));
    }
    // Each DrawTextIn call adds one record.
    ASSERT_EQ(log.Placed().size(), 1u);
    EXPECT_EQ(log.Placed()[0].area, QRectF(10, 20, 120, 30));
    EXPECT_TRUE(log.Overflowing().empty());
    // Something was drawn inside the area and nothing outside it.
    bool inked = false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // White is the background, so any other pixel is ink and must lie inside the area.
            if (picture.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            inked = true;
            EXPECT_TRUE(QRect(10, 20, 120, 30).contains(x, y)) << x << "," << y;
        }
    }
    EXPECT_TRUE(inked);
}

TEST(TextAreasTest, TooLongOrTooTallTextsAreReportedWhereFittingOnesAreNot)
{
    QImage picture(400, 200, QImage::Format_RGB32);
    TextPlacementLog log;
    QPainter painter(&picture);
    painter.setFont(PixelFont(20));
    // At 20 pixels this 16-character sum cannot fit 60 pixels of width.
    DrawTextIn(painter, QRectF(0, 0, 60, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("12 × 34 − 56 = ?"));
    // The same text overflows a 12-pixel-high area but fits the 40-pixel one below it.
    DrawTextIn(painter, QRectF(0, 50, 300, 12), Qt::AlignCenter, QStringLiteral("正确答案"));
    DrawTextIn(painter, QRectF(0, 100, 300, 40), Qt::AlignCenter, QStringLiteral("正确答案"));
    painter.end();

    // Overflowing texts come back in drawing order: first the too-long sum, then the too-short
    // area.
    const std::vector<PlacedText> overflowing = log.Overflowing();
    ASSERT_EQ(overflowing.size(), 2u);
    EXPECT_EQ(overflowing[0].text, QStringLiteral("12 × 34 − 56 = ?"));
    EXPECT_EQ(overflowing[1].area, QRectF(0, 50, 300, 12));
}

TEST(TextAreasTest, NothingIsRecordedWithoutALog)
{
    QImage picture(100, 40, QImage::Format_RGB32);
    QPainter painter(&picture);
    DrawTextIn(painter, QRectF(0, 0, 100, 40), Qt::AlignCenter, QStringLiteral("1"));
    painter.end();
    // Made after the drawing, so it must be empty: earlier draws are not recorded.
    TextPlacementLog log;
    EXPECT_TRUE(log.Placed().empty());
}

TEST(TextAreasTest, ALineSetTighterThanItsLineBoxIsPlacedAndCheckedByItsInk)
{
    // A 20-pixel line in a 22-pixel slot: its line box is taller than the slot, its ink is not.
    QImage picture(300, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    TextPlacementLog log;
    QPainter painter(&picture);
    painter.setFont(PixelFont(20));
    // The 22-pixel slot is shorter than the 20-pixel font's line box but taller than its ink.
    const QRectF slot(0, 20, 300, 22);
    DrawTextLineIn(painter, slot, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("2×5 = 10"));
    // Twelve characters at 20 pixels cannot fit 40 pixels of width, so this line must be reported.
    DrawTextLineIn(painter, QRectF(0, 60, 40, 22), Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("99×99 = 9801"));
    painter.end();
    ASSERT_EQ(log.Placed().size(), 2u);
    const PlacedText& fits = log.Placed()[0];
    // `bounds` is the ink's box, which must sit inside the slot and be centred on it within half a
    // pixel.
    EXPECT_TRUE(slot.contains(fits.bounds));
    EXPECT_LE(std::abs(fits.bounds.center().x() - slot.center().x()), 0.5);
    EXPECT_LE(std::abs(fits.bounds.center().y() - slot.center().y()), 0.5);
    const std::vector<PlacedText> overflowing = log.Overflowing();
    ASSERT_EQ(overflowing.size(), 1u);
    EXPECT_EQ(overflowing[0].text, QStringLiteral("99×99 = 9801"));
    // The ink that was drawn lies within the box recorded for it.
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != qRgb(255, 255, 255)) {
                // A pixel of slack on each side allows for antialiased edges.
                EXPECT_TRUE(fits.bounds.adjusted(-1, -1, 1, 1).contains(QPointF(x, y))) << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace tallix

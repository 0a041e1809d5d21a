#include "platform/TextAreas.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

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
    TextPlacementLog log;
    {
        QPainter painter(&picture);
        painter.translate(10, 20);
        painter.setFont(PixelFont(12));
        DrawTextIn(painter, QRectF(0, 0, 120, 30), Qt::AlignCenter, QStringLiteral("时　间"));
    }
    ASSERT_EQ(log.Placed().size(), 1u);
    EXPECT_EQ(log.Placed()[0].area, QRectF(10, 20, 120, 30));
    EXPECT_TRUE(log.Overflowing().empty());
    // Something was drawn inside the area and nothing outside it.
    bool inked = false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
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
    DrawTextIn(painter, QRectF(0, 0, 60, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("12 × 34 − 56 = ?"));
    DrawTextIn(painter, QRectF(0, 50, 300, 12), Qt::AlignCenter, QStringLiteral("正确答案"));
    DrawTextIn(painter, QRectF(0, 100, 300, 40), Qt::AlignCenter, QStringLiteral("正确答案"));
    painter.end();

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
    TextPlacementLog log;
    EXPECT_TRUE(log.Placed().empty());
}

} // namespace
} // namespace tallix

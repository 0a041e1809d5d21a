// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/DisplayScale.h"

#include <QCheckBox>
#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tallix::platform;

namespace tallix {
namespace {

// A display as the platform reports it: logical screen and desktop area, and the device pixel
// ratio of the desktop's scaling.
struct ScaleCase
{
    const char* name;
    QSize screen;
    QSize available;
    double ratio;
    double fullScreen; // expected design scale in full screen
    double windowed;   // expected design scale windowed
};

class FittedScaleTest : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(FittedScaleTest, DesignFitsTheScreenAndTheWindowFitsTheDesktop)
{
    const ScaleCase c = GetParam();
    const DisplayGeometry display{c.screen, c.available, c.ratio};
    const double full = FittedScale(display, true);
    const double windowed = FittedScale(display, false);
    EXPECT_DOUBLE_EQ(full, c.fullScreen);
    EXPECT_DOUBLE_EQ(windowed, c.windowed);

    // Whatever the display, a design pixel gets at least one device pixel, and the design fits
    // wherever the display has the device pixels for it.
    for (const double s : {full, windowed})
        EXPECT_GE(s * c.ratio, 1.0);
    const QSize devicePixels(qRound(c.screen.width() * c.ratio), qRound(c.screen.height() * c.ratio));
    if (devicePixels.width() >= 1024 && devicePixels.height() >= 768) {
        EXPECT_LE(1024 * full, c.screen.width());
        EXPECT_LE(768 * full, c.screen.height());
    }
    // The largest such scale: one step more would not fit.
    if (full * c.ratio > 1.0) {
        const double next = full + 1.0 / 16;
        EXPECT_TRUE(1024 * next > c.screen.width() || 768 * next > c.screen.height());
    }
    if (windowed * c.ratio > 1.0) {
        const double next = windowed + 1.0 / 16;
        EXPECT_TRUE(981 * next > c.available.width() || 727 * next > c.available.height());
        EXPECT_LE(981 * windowed, c.available.width());
        EXPECT_LE(727 * windowed, c.available.height());
    }

    // "100 %" never enlarges, and never leaves the screen.
    EXPECT_DOUBLE_EQ(NaturalScale(display, true), std::min(1.0, full));
    EXPECT_DOUBLE_EQ(NaturalScale(display, false), std::min(1.0, windowed));
}

INSTANTIATE_TEST_SUITE_P(
    Displays, FittedScaleTest,
    ::testing::Values(
        // The design's own screen: nothing changes, windowed or not.
        ScaleCase{"screen1024x768", {1024, 768}, {1024, 740}, 1.0, 1.0, 1.0},
        // Wider, not taller: the height decides.
        ScaleCase{"screen1366x768", {1366, 768}, {1366, 740}, 1.0, 1.0, 1.0},
        ScaleCase{"full_hd", {1920, 1080}, {1920, 1050}, 1.0, 1.375, 1.4375},
        // 125 %: 1536 x 864 logical pixels.
        ScaleCase{"full_hd_at_125", {1536, 864}, {1536, 840}, 1.25, 1.125, 1.125},
        // 150 %: 1280 x 720 logical, too low for the design at one logical pixel per design
        // pixel; the program lowers its own scale (still 1.40625 device pixels per design pixel).
        ScaleCase{"full_hd_at_150", {1280, 720}, {1280, 690}, 1.5, 0.9375, 0.9375},
        ScaleCase{"qhd", {2560, 1440}, {2560, 1410}, 1.0, 1.875, 1.9375},
        ScaleCase{"uhd", {3840, 2160}, {3840, 2130}, 1.0, 2.8125, 2.875},
        // 4K at 200 %: the desktop reports 1920 x 1080 with two device pixels per logical pixel.
        ScaleCase{"uhd_at_200", {1920, 1080}, {1920, 1050}, 2.0, 1.375, 1.4375},
        // A desktop panel leaving less than the window's height: no shrinking below the design.
        ScaleCase{"panel_taller_than_spare", {1024, 768}, {1024, 700}, 1.0, 1.0, 1.0}),
    [](const auto& tested) { return std::string(tested.param.name); });

class ScaleMappingTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        SetDesignScale(1.0);
        SetDevicePixelRatio(1.0);
    }
};

TEST_F(ScaleMappingTest, NeighbouringDesignRectanglesStayNeighboursAtAnyScale)
{
    for (const double s : {1.0, 1.125, 1.375, 1.4375, 2.8125}) {
        SetDesignScale(s);
        for (int x = 0; x < 60; ++x) {
            const QRect left = ToLogical(QRect(0, 0, x, 10));
            const QRect right = ToLogical(QRect(x, 0, 7, 10));
            EXPECT_EQ(left.x() + left.width(), right.x()) << s << " " << x;
            // A logical point maps back into the design pixel it shows.
            const QPoint design(x, x / 2);
            const QRect shown = ToLogical(QRect(design, QSize(1, 1)));
            if (!shown.isEmpty()) {
                EXPECT_EQ(ToDesignPoint(QPointF(shown.topLeft())), design) << s;
                EXPECT_EQ(ToDesignPoint(QPointF(shown.bottomRight())), design) << s;
            }
        }
    }
}

TEST_F(ScaleMappingTest, ScaledImagesAreMadeInDevicePixelsAndDrawnInDesignPixels)
{
    SetDesignScale(1.375);
    SetDevicePixelRatio(2.0);
    const QImage image = NewScaledImage(QSize(981, 699), QImage::Format_RGB32);
    EXPECT_EQ(image.size(), QSize(2698, 1923)); // 981 * 2.75 = 2697.75, 699 * 2.75 = 1922.25
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), 2.75);
    EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(981, 699));
}

TEST_F(ScaleMappingTest, PlacedControlsFollowTheScaleWithTheirFonts)
{
    QWidget parent;
    auto* label = new QLabel(&parent);
    QFont font = label->font();
    font.setPixelSize(16);
    label->setFont(font);
    PlaceControl(label, QRect(100, 50, 80, 20));
    EXPECT_EQ(label->geometry(), QRect(100, 50, 80, 20));

    SetDesignScale(1.5);
    RescaleControls(&parent);
    EXPECT_EQ(label->geometry(), QRect(150, 75, 120, 30));
    EXPECT_EQ(label->font().pixelSize(), 24);
    EXPECT_EQ(ControlDesignRect(label), QRect(100, 50, 80, 20));

    MoveControl(label, QPoint(10, 10));
    EXPECT_EQ(label->geometry(), QRect(15, 15, 120, 30));

    // A font given after placing is the control's new design font.
    font.setPixelSize(10);
    label->setFont(font);
    SetDesignScale(2.0);
    RescaleControls(&parent);
    EXPECT_EQ(label->font().pixelSize(), 20);
    SetDesignScale(1.0);
    RescaleControls(&parent);
    EXPECT_EQ(label->font().pixelSize(), 10);
    EXPECT_EQ(label->geometry(), QRect(10, 10, 80, 20));
}

// As the style lays the box out once it is shown.
int IndicatorWidth(QCheckBox& box)
{
    box.ensurePolished();
    QStyleOptionButton option;
    option.initFrom(&box);
    return box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box).width();
}

TEST_F(ScaleMappingTest, DialogCheckBoxesGrowWithTheDialog)
{
    // 1024 x 768, 1920 x 1080 and 2560 x 1440 in full screen.
    for (const double scale : {1.0, 1.375, 1.875}) {
        SetDesignScale(scale);
        QDialog dialog;
        dialog.setFixedSize(300, 200);
        auto* group = new QGroupBox(QStringLiteral("运算"), &dialog);
        group->setGeometry(10, 10, 280, 100);
        auto* inGroup = new QCheckBox(QStringLiteral("加法"), group);
        inGroup->setGeometry(10, 20, 120, 20);
        auto* direct = new QCheckBox(QStringLiteral("减法"), &dialog);
        direct->setGeometry(10, 120, 120, 20);
        const int natural = IndicatorWidth(*direct);
        ASSERT_GT(natural, 0);

        ScaleDialog(&dialog);
        const int expected = qRound(natural * scale * kDialogReadingFactor);
        for (QCheckBox* box : {inGroup, direct}) {
            EXPECT_EQ(IndicatorWidth(*box), expected) << scale;
            EXPECT_LE(expected, box->height()) << scale;
        }
    }
}

} // namespace
} // namespace tallix

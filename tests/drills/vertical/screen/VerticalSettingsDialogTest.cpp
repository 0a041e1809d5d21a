// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The settings dialog: captions, slider ranges and labels that follow the thumbs, the couplings
// while a slider moves, the random switch, OK and Cancel. The operation that cannot be unticked is
// tested with the other drill's.

#include "drills/vertical/screen/VerticalSettingsDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

using namespace tallix::vertical;

namespace tallix {
namespace {

using S = VerticalSlider;

TEST(VerticalSettingsDialogTest, ShowsTheDefaultsWithTheirCaptionsAndRanges)
{
    VerticalSettings settings;
    VerticalSettingsDialog dialog(settings, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("竖式运算-题型设置"));
    EXPECT_EQ(dialog.findChildren<QGroupBox*>().size(), 5);
    QStringList captions;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        captions << label->text();
    for (const char* caption : {"出题数量：", "被加数位数", "加数位数", "加数个数", "被减数位数", "减数位数",
                                "被乘数位数", "乘数位数", "被除数位数", "除数位数"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_EQ(dialog.CheckBox(VerticalSettingsDialog::kChainBox)->text(), QStringLiteral("连加法："));
    EXPECT_EQ(dialog.CheckBox(VerticalSettingsDialog::kRandomBox)->text(), QStringLiteral("位数随机："));
    EXPECT_EQ(dialog.OkButton()->text(), QStringLiteral("确定"));
    EXPECT_EQ(dialog.CancelButton()->text(), QStringLiteral("取消"));

    // Sized by kVerticalSliderCount: entry i gives the range and default of the slider whose enum
    // value is i.
    const struct
    {
        DigitRange range;
        int value;
    } expected[kVerticalSliderCount] = {
        {kExerciseCountRange, 10}, {kWideDigitsRange, 4}, {kWideDigitsRange, 4},   {kWideDigitsRange, 3},
        {kWideDigitsRange, 3},     {kWideDigitsRange, 2}, {kNarrowDigitsRange, 2}, {kNarrowDigitsRange, 3},
        {kNarrowDigitsRange, 2},   {kChainCountRange, 3}, {kWideDigitsRange, 4},
    };
    for (int i = 0; i < kVerticalSliderCount; ++i) {
        const auto slider = static_cast<S>(i);
        EXPECT_EQ(dialog.Slider(slider)->minimum(), expected[i].range.low) << i;
        EXPECT_EQ(dialog.Slider(slider)->maximum(), expected[i].range.high) << i;
        EXPECT_EQ(dialog.Slider(slider)->value(), expected[i].value) << i;
        EXPECT_EQ(dialog.ValueLabel(slider)->text(), QString::number(expected[i].value)) << i;
        EXPECT_EQ(dialog.Slider(slider)->tickPosition(), QSlider::NoTicks);
        EXPECT_TRUE(dialog.Slider(slider)->isEnabled());
        // The label stands at the slider's left.
        EXPECT_LE(dialog.ValueLabel(slider)->geometry().right(), dialog.Slider(slider)->geometry().left());
    }
    // Each of these five check boxes starts ticked, and the random box starts unticked.
    for (const int id : {1114, 1115, 1116, 1117, 1118})
        EXPECT_TRUE(dialog.CheckBox(id)->isChecked());
    EXPECT_FALSE(dialog.CheckBox(VerticalSettingsDialog::kRandomBox)->isChecked());
}

TEST(VerticalSettingsDialogTest, LabelsFollowTheThumbAndTheCouplingsHold)
{
    VerticalSettings settings;
    VerticalSettingsDialog dialog(settings, nullptr);
    // The dialog is shown and exposed so the slider drag below acts on a laid-out window.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Dragging: tracking reports every position, and the label shows it at once.
    QSlider* augend = dialog.Slider(S::AugendDigits);
    // Holding the slider down and moving its position is how a drag reports each position. The
    // label and the coupled addend follow before release.
    augend->setSliderDown(true);
    augend->setSliderPosition(7);
    EXPECT_EQ(dialog.ValueLabel(S::AugendDigits)->text(), QStringLiteral("7"));
    EXPECT_EQ(dialog.Slider(S::AddendDigits)->value(), 7) << "the second addend is pulled along";
    EXPECT_EQ(dialog.ValueLabel(S::AddendDigits)->text(), QStringLiteral("7"));
    augend->setSliderDown(false);

    // Setting the addend width to 2 pulls the augend down to 2 as well. The next pairs move their
    // partner in the same way.
    dialog.Slider(S::AddendDigits)->setValue(2);
    EXPECT_EQ(dialog.ShownValue(S::AugendDigits), 2) << "the first addend is pushed down";
    dialog.Slider(S::SubtrahendDigits)->setValue(6);
    EXPECT_EQ(dialog.ShownValue(S::MinuendDigits), 6);
    dialog.Slider(S::DividendDigits)->setValue(1);
    EXPECT_EQ(dialog.ShownValue(S::DivisorDigits), 1);

    dialog.Slider(S::MultiplierDigits)->setValue(5);
    EXPECT_EQ(dialog.ShownValue(S::MultiplicandDigits), 5);
    // Asking for a multiplicand width of 8 ends at 7, with the multiplier at 3, a total of 10. The
    // multiplier's label follows.
    dialog.Slider(S::MultiplicandDigits)->setValue(8);
    EXPECT_EQ(dialog.ShownValue(S::MultiplicandDigits), 7);
    EXPECT_EQ(dialog.ShownValue(S::MultiplierDigits), 3);
    EXPECT_EQ(dialog.ValueLabel(S::MultiplierDigits)->text(), QStringLiteral("3"));

    // OK writes every shown width into the record, and the result is valid.
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.augendDigits, 2);
    EXPECT_EQ(settings.addendDigits, 2);
    EXPECT_EQ(settings.minuendDigits, 6);
    EXPECT_EQ(settings.subtrahendDigits, 6);
    EXPECT_EQ(settings.multiplicandDigits, 7);
    EXPECT_EQ(settings.multiplierDigits, 3);
    EXPECT_EQ(settings.dividendDigits, 1);
    EXPECT_EQ(settings.divisorDigits, 1);
    EXPECT_TRUE(IsValidVerticalSettings(settings));
}

TEST(VerticalSettingsDialogTest, RandomSwitchGreysTheWidthSlidersButNotTheCount)
{
    VerticalSettings settings;
    VerticalSettingsDialog dialog(settings, nullptr);
    QCheckBox* random = dialog.CheckBox(VerticalSettingsDialog::kRandomBox);
    // Turning random on greys every width slider and its label, from index 1 up. The exercise
    // count, at index 0, stays enabled.
    random->click();
    EXPECT_TRUE(dialog.Slider(S::ExerciseCount)->isEnabled());
    EXPECT_TRUE(dialog.ValueLabel(S::ExerciseCount)->isEnabled());
    for (int i = 1; i < kVerticalSliderCount; ++i) {
        EXPECT_FALSE(dialog.Slider(static_cast<S>(i))->isEnabled()) << i;
        EXPECT_FALSE(dialog.ValueLabel(static_cast<S>(i))->isEnabled()) << i;
    }
    random->click();
    EXPECT_TRUE(dialog.Slider(S::ChainDigits)->isEnabled());
    // A third click turns random on again before OK, so randomDigits is 1, while the greyed
    // sliders' shown widths are still stored.
    random->click();
    dialog.OkButton()->click();
    EXPECT_EQ(settings.randomDigits, 1);
    EXPECT_EQ(settings.addendDigits, 4) << "the shown widths are stored";

    settings.randomDigits = 1;
    // A dialog built from a record with random on starts with its width sliders greyed.
    VerticalSettingsDialog again(settings, nullptr);
    EXPECT_FALSE(again.Slider(S::MinuendDigits)->isEnabled());
}

TEST(VerticalSettingsDialogTest, CancelLeavesTheRecord)
{
    VerticalSettings settings;
    VerticalSettingsDialog dialog(settings, nullptr);
    dialog.Slider(S::ChainCount)->setValue(9);
    dialog.CheckBox(VerticalSettingsDialog::kDivideBox)->click();
    // Cancel leaves the record equal to a default-built one, although a slider and a check box
    // were changed.
    dialog.CancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(settings, VerticalSettings{});
}

// The columns a slider's thumb covers as drawn: the thumb's outline is the only thing in the
// theme's outline blue.
std::pair<int, int> ThumbColumns(QSlider* slider, int value)
{
    // Blocking signals stops the couplings from moving other sliders. The blocker ends on return,
    // but the slider keeps the value set here.
    const QSignalBlocker quiet(slider); // no couplings: this slider alone moves
    slider->setValue(value);
    const QImage drawn = slider->grab().toImage();
    // If no pixel matches, left stays the width and right stays -1. The caller's ASSERT_GE on
    // right catches that.
    int left = drawn.width(), right = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, y) == QColor(0x2A, 0x6F, 0xB5)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST(VerticalSettingsDialogTest, EverySliderThumbStaysInsideItsGroupBox)
{
    // The right-hand sliders' given places reach the group boxes' right edge; their thumbs stay
    // clear of it while still travelling most of the slider.
    VerticalSettings settings;
    VerticalSettingsDialog dialog(settings, nullptr);
    // The dialog is shown so the layout gives each slider and group box its final geometry.
    dialog.show();
    int inBoxes = 0;
    for (int i = 0; i < kVerticalSliderCount; ++i) {
        QSlider* slider = dialog.Slider(static_cast<S>(i));
        const auto [lowLeft, lowRight] = ThumbColumns(slider, slider->minimum());
        const auto [highLeft, highRight] = ThumbColumns(slider, slider->maximum());
        ASSERT_GE(lowRight, 0) << i;
        // The thumb must travel at least 60 percent of the slider's width from minimum to maximum.
        // The integer expression width * 6 / 10 gives 120 for a width of 200.
        EXPECT_GE(highLeft - lowLeft, slider->width() * 6 / 10) << i;
        // The thumb's rightmost column at maximum is mapped to dialog coordinates. It must be at
        // least 4 pixels inside every group box that holds the slider's centre.
        const int thumbRight = slider->mapTo(&dialog, QPoint(highRight, 0)).x();
        for (const QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
            if (!box->geometry().contains(slider->geometry().center()))
                continue;
            ++inBoxes;
            EXPECT_LE(thumbRight, box->geometry().right() - 4) << i;
        }
    }
    // Every slider but the exercise count's is found in a group box.
    EXPECT_EQ(inBoxes, kVerticalSliderCount - 1); // all but the exercise count's
}

} // namespace
} // namespace tallix

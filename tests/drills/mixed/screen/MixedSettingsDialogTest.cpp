// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The settings dialog: captions, slider ranges, labels that follow the thumbs, the form box, and
// OK/Cancel. The operation boxes that cannot all be cleared are tested with the other drill's.

#include "drills/mixed/screen/MixedSettingsDialog.h"
#include "shell/ScreenInfo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>

using namespace tallix::mixed;

namespace tallix {
namespace {

// With stepCount 7 and allowMultiply 0 set on an otherwise default record, the dialog must show
// its fixed title and size, exactly one group box, all five slider captions, and every control in
// the state the record gives it.
TEST(MixedSettingsDialogTest, ShowsTheRecordWithItsCaptionsAndRanges)
{
    MixedDrillSettings settings;
    settings.stepCount = 7;
    settings.allowMultiply = 0;
    MixedSettingsDialog dialog(settings, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("四则混合运算-题型设置"));
    EXPECT_EQ(dialog.size(), QSize(370, 307));
    const auto groups = dialog.findChildren<QGroupBox*>();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0]->title(), QStringLiteral("题型设置"));
    QStringList captions;
    // Captions are collected from every QLabel, value labels included, so the check below asks
    // only that each caption is present somewhere, not where or in what order.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        captions << label->text();
    for (const char* caption : {"出题数量：", "运算步数：", "最大数字位：", "最大小数位：", "最大括号级数："})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_EQ(dialog.CheckBox(MixedSettingsDialog::kFormBox)->text(), QStringLiteral("求等式/解方程："));
    // The form box's caption says what each state asks for, under the box and clear of the rest.
    const QLabel* formCaption = nullptr;
    // The caption is found by matching the UTF-16 text of kFormCaption; if several labels matched,
    // the last one found would be kept.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == QString::fromUtf16(MixedSettingsDialog::kFormCaption))
            formCaption = label;
    ASSERT_NE(formCaption, nullptr);
    const QRect formBox = dialog.CheckBox(MixedSettingsDialog::kFormBox)->geometry();
    // A top at or below the box's bottom and fewer than 10 pixels below it puts the caption
    // directly under the box.
    EXPECT_GE(formCaption->geometry().top(), formBox.bottom());
    EXPECT_LT(formCaption->geometry().top() - formBox.bottom(), 10);
    // A size hint at least two font lines tall means the caption is laid out over two or more
    // lines.
    EXPECT_GE(formCaption->sizeHint().height(), 2 * formCaption->fontMetrics().height());
    // The label's geometry must hold its whole size hint, so none of the text is cut off.
    EXPECT_TRUE(formCaption->geometry().contains(QRect(formCaption->pos(), formCaption->sizeHint())));
    for (const QWidget* other : dialog.findChildren<QWidget*>()) {
        // Only direct children of the dialog are compared, and the group box is left out because
        // its rectangle may enclose the caption.
        if (other != formCaption && other->parentWidget() == &dialog &&
            !qobject_cast<const QGroupBox*>(other)) {
            EXPECT_FALSE(formCaption->geometry().intersects(other->geometry()))
                << other->metaObject()->className();
        }
    }
    EXPECT_EQ(dialog.CheckBox(MixedSettingsDialog::kAddBox)->text(), QStringLiteral("加法："));
    // Right-to-left direction places the divide box's text before its square.
    EXPECT_EQ(dialog.CheckBox(MixedSettingsDialog::kDivideBox)->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(dialog.OkButton()->text(), QStringLiteral("确定"));
    EXPECT_EQ(dialog.CancelButton()->text(), QStringLiteral("取消"));
    EXPECT_TRUE(dialog.OkButton()->isDefault());

    // Slider and label index i runs over exercise count, steps, digits, decimals and bracket depth
    // in this order; only the 7 comes from the record, and the other expected values are those the
    // default record shows.
    const IntRange ranges[5] = {kExerciseCountRange, kStepCountRange, kMaxDigitsRange, kMaxDecimalsRange,
                                kMaxBracketDepthRange};
    const int values[5] = {10, 7, 1, 0, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dialog.Slider(i)->minimum(), ranges[i].low) << i;
        EXPECT_EQ(dialog.Slider(i)->maximum(), ranges[i].high) << i;
        EXPECT_EQ(dialog.Slider(i)->value(), values[i]) << i;
        EXPECT_EQ(dialog.Slider(i)->tickPosition(), QSlider::NoTicks);
        EXPECT_EQ(dialog.ValueLabel(i)->text(), QString::number(values[i])) << i;
    }
    // The form and subtract boxes come out checked from the default record, while the multiply box
    // follows allowMultiply 0.
    EXPECT_TRUE(dialog.CheckBox(MixedSettingsDialog::kFormBox)->isChecked());
    EXPECT_FALSE(dialog.CheckBox(MixedSettingsDialog::kMultiplyBox)->isChecked());
    EXPECT_TRUE(dialog.CheckBox(MixedSettingsDialog::kSubtractBox)->isChecked());
    // The first slider stands at its place in dialog units.
    EXPECT_EQ(dialog.Slider(0)->geometry(), shell::DialogUnitsToPixels(QRect(95, 63, 100, 15)));
}

TEST(MixedSettingsDialogTest, ValueLabelsFollowTheThumbWhileItIsDragged)
{
    MixedDrillSettings settings;
    MixedSettingsDialog dialog(settings, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QSlider* slider = dialog.Slider(1);
    // The option copies the slider's range and value so the style reports where the handle is
    // drawn; the press must land on the handle to start a drag instead of a page step.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->value();
    option.sliderValue = slider->value();
    const QRect handle =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, handle.center());
    QTest::mouseMove(slider, handle.center() + QPoint(60, 0));
    // Still held: the label already shows the new position.
    EXPECT_GT(slider->value(), 3);
    EXPECT_EQ(dialog.ValueLabel(1)->text(), QString::number(slider->value()));
    EXPECT_EQ(dialog.ShownValues()[1], slider->value());
    QTest::mouseRelease(slider, Qt::LeftButton, {}, handle.center() + QPoint(60, 0));

    // One Right key press on the bracket slider moves a single step, from the default 1 to 2.
    QTest::keyClick(dialog.Slider(4), Qt::Key_Right);
    EXPECT_EQ(dialog.ValueLabel(4)->text(), QStringLiteral("2"));
}

TEST(MixedSettingsDialogTest, TheFormBoxIsFreeToClear)
{
    MixedDrillSettings settings;
    MixedSettingsDialog dialog(settings, nullptr);
    // Clearing the form box alone is enough for OK to store askResult 0; no rule keeps it checked.
    dialog.CheckBox(MixedSettingsDialog::kFormBox)->click();
    EXPECT_FALSE(dialog.CheckBox(MixedSettingsDialog::kFormBox)->isChecked());
    dialog.OkButton()->click();
    EXPECT_EQ(settings.askResult, 0);
}

TEST(MixedSettingsDialogTest, OkStoresTheShownValuesAndCancelKeepsTheRecord)
{
    MixedDrillSettings settings;
    // 150 lies above the slider's range; the slider clamps it to 100, and OK writes that clamped
    // value back.
    settings.exerciseCount = 150; // damaged: the slider shows and stores 100
    // reserved0 has no control in the dialog, so it must come through OK unchanged.
    settings.reserved0 = {1, 2, 3, 4};
    MixedDrillSettings original = settings;
    {
        MixedSettingsDialog dialog(settings, nullptr);
        EXPECT_EQ(dialog.ValueLabel(0)->text(), QStringLiteral("100"));
        dialog.Slider(3)->setValue(4);
        // Cancel after a slider change rejects the dialog and leaves the record equal to the copy
        // taken before it opened.
        dialog.CancelButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(settings, original);
    }
    {
        MixedSettingsDialog dialog(settings, nullptr);
        dialog.Slider(3)->setValue(4);
        // QSlider clamps setValue to its maximum, so 9 becomes 5 before OK stores it.
        dialog.Slider(4)->setValue(9); // clamped to 5
        dialog.OkButton()->click();
    }
    EXPECT_EQ(settings.exerciseCount, 100);
    EXPECT_EQ(settings.maxDecimals, 4);
    EXPECT_EQ(settings.maxBracketDepth, 5);
    EXPECT_EQ(settings.reserved0, original.reserved0);
}

} // namespace
} // namespace tallix

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/mixed/screen/MixedSettingsDialog.h"

#include <QCheckBox>

namespace tallix::mixed {

namespace {

// One slider line of the dialog: its caption, the value label that starts with initialValue, the
// slider itself and the range it is built with, all placed in dialog units.
struct SliderRow
{
    const char16_t* caption;
    QRect captionUnits;
    const char16_t* initialValue;
    QRect valueUnits;
    QRect sliderUnits;
    IntRange range;
};

// In the order of the record's five integers: count, steps, digits, decimals, bracket depth.
const std::array<SliderRow, 5> kRows{{
    {u"出题数量：", QRect(37, 68, 41, 8), u"20", QRect(81, 66, 14, 8), QRect(95, 63, 100, 15),
     kExerciseCountRange},
    {u"运算步数：", QRect(37, 84, 41, 8), u"5", QRect(81, 82, 14, 8), QRect(95, 79, 100, 15),
     kStepCountRange},
    {u"最大数字位：", QRect(29, 100, 49, 8), u"5", QRect(81, 98, 14, 8), QRect(95, 95, 100, 15),
     kMaxDigitsRange},
    {u"最大小数位：", QRect(29, 116, 49, 8), u"5", QRect(81, 114, 14, 8), QRect(95, 111, 100, 15),
     kMaxDecimalsRange},
    {u"最大括号级数：", QRect(21, 132, 57, 8), u"5", QRect(81, 130, 14, 8), QRect(95, 127, 100, 15),
     kMaxBracketDepthRange},
}};

} // namespace

// Ticked asks for the result after the equals sign; clear asks for the number missing from the
// equation.
const char16_t* const MixedSettingsDialog::kFormCaption = u"勾上：算出等号后的得数\n不勾：求出等式里缺的数";

// Builds the controls first, then loads the record into them. The record is only read here and is
// written back only in accept.
MixedSettingsDialog::MixedSettingsDialog(MixedDrillSettings& settings, QWidget* parent)
    : DrillSettingsDialog(parent, QStringLiteral("四则混合运算-题型设置"), QSize(247, 189)),
      m_settings(settings)
{
    AddGroupBox(QRect(6, 3, 234, 160), QStringLiteral("题型设置"));

    m_form = AddCheckBox(u"求等式/解方程：", QRect(19, 23, 75, 10), kFormBox);
    // What the box chooses is not plain from its name: say what each state asks of the pupil.
    AddCaption(kFormCaption, QRect(19, 36, 90, 20));
    m_operations[0] = AddCheckBox(u"加法：", QRect(115, 17, 40, 10), kAddBox);
    m_operations[1] = AddCheckBox(u"减法：", QRect(177, 17, 40, 10), kSubtractBox);
    m_operations[2] = AddCheckBox(u"乘法：", QRect(115, 31, 40, 10), kMultiplyBox);
    m_operations[3] = AddCheckBox(u"除法：", QRect(177, 31, 40, 10), kDivideBox);

    // Slider i takes kSliderIds[i] and kValueLabelIds[i], so kRows, both id arrays, the values
    // below and accept must all keep the same order.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const SliderRow& row = kRows[i];
        AddCaption(row.caption, row.captionUnits);
        // The step is a fifth of the range and at least 1. A range of 1 to 20 gives 19 / 5 = 3; a
        // range of 0 to 4 gives 0, so 1.
        AddSlider({kSliderIds[i], row.sliderUnits, row.range.low, row.range.high,
                   qMax(1, (row.range.high - row.range.low) / 5), kValueLabelIds[i], row.valueUnits,
                   row.initialValue});
    }
    // The sliders clamp what they are given, so a damaged value comes back in range on OK.
    const std::array<int, 5> values{settings.exerciseCount, settings.stepCount, settings.maxDigits,
                                    settings.maxDecimals, settings.maxBracketDepth};
    SetSliderValues(values);

    // Any nonzero byte counts as ticked.
    m_form->setChecked(settings.askResult != 0);
    const std::array<std::uint8_t, 4> flags{settings.allowAdd, settings.allowSubtract, settings.allowMultiply,
                                            settings.allowDivide};
    for (std::size_t i = 0; i < m_operations.size(); ++i)
        m_operations[i]->setChecked(flags[i] != 0);
    // Called after the four boxes take the record's flags, so the rule starts from the loaded
    // state.
    KeepOneTicked(m_operations, QRect(115, 44, 102, 9));

    AddOkAndCancel(QRect(67, 168, 50, 14), QRect(131, 168, 50, 14));
}

// Reads every control back in kRows order. Cancel and the close box never come here, so the record
// changes only on OK.
void MixedSettingsDialog::accept()
{
    const std::vector<int>& values = ShownValues();
    m_settings.exerciseCount = values[0];
    m_settings.stepCount = values[1];
    m_settings.maxDigits = values[2];
    m_settings.maxDecimals = values[3];
    m_settings.maxBracketDepth = values[4];
    // Flags are stored as 1 or 0, not as the boxes' check states.
    m_settings.askResult = m_form->isChecked() ? 1 : 0;
    m_settings.allowAdd = m_operations[0]->isChecked() ? 1 : 0;
    m_settings.allowSubtract = m_operations[1]->isChecked() ? 1 : 0;
    m_settings.allowMultiply = m_operations[2]->isChecked() ? 1 : 0;
    m_settings.allowDivide = m_operations[3]->isChecked() ? 1 : 0;
    // Closing as accepted comes last, after the record is filled, so whoever reads it after Run
    // sees the new values.
    QDialog::accept();
}

} // namespace tallix::mixed

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/vertical/screen/VerticalSettingsDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>

namespace tallix::vertical {

namespace {

// Slider rectangles in dialog units, in the order of VerticalSlider.
const std::array<QRect, kVerticalSliderCount> kSliderUnits{{
    QRect(94, 12, 66, 15),   // exercises
    QRect(93, 47, 66, 15),   // first addend
    QRect(193, 47, 66, 15),  // second addend
    QRect(93, 121, 66, 15),  // minuend
    QRect(193, 121, 66, 15), // subtrahend
    QRect(93, 157, 66, 15),  // multiplicand
    QRect(193, 157, 66, 15), // multiplier
    QRect(93, 192, 66, 15),  // dividend
    QRect(193, 192, 66, 15), // divisor
    QRect(93, 84, 66, 15),   // chain addends
    QRect(193, 84, 66, 15),  // chain addend width
}};

// A caption's text and where it stands, in dialog units.
struct Caption
{
    const char16_t* text;
    QPoint units;
};

// The row captions; the same text appears twice, once for the plain addition's addend width and
// once for the chain's.
const Caption kCaptions[] = {
    {u"出题数量：", QPoint(33, 16)},   {u"被加数位数", QPoint(107, 38)},  {u"加数位数", QPoint(210, 38)},
    {u"加数个数", QPoint(109, 74)},    {u"加数位数", QPoint(208, 74)},    {u"被减数位数", QPoint(107, 111)},
    {u"减数位数", QPoint(208, 111)},   {u"被乘数位数", QPoint(105, 147)}, {u"乘数位数", QPoint(208, 147)},
    {u"被除数位数", QPoint(106, 183)}, {u"除数位数", QPoint(208, 182)},
};

} // namespace

VerticalSettingsDialog::VerticalSettingsDialog(VerticalSettings& settings, QWidget* parent,
                                               VerticalEntryOptions* entry)
    : DrillSettingsDialog(parent, QStringLiteral("竖式运算-题型设置"), QSize(267, 247)), m_settings(settings),
      m_entry(entry)
{
    // One group box per operation row, top to bottom: addition, chain addition, subtraction,
    // multiplication, division.
    for (const int top : {31, 67, 104, 140, 176})
        AddGroupBox(QRect(7, top, 253, 36));
    for (const Caption& caption : kCaptions)
        AddCaption(caption.text, caption.units);

    m_random = AddCheckBox(u"位数随机：", QRect(192, 14, 56, 10), kRandomBox);
    // The boxes are added in screen order, but m_operations keeps the order add, subtract,
    // multiply, divide, chain, which the flag arrays in the constructor and in accept() must
    // follow.
    m_operations[0] = AddCheckBox(u"加法：", QRect(28, 48, 40, 10), kAddBox);
    m_operations[4] = AddCheckBox(u"连加法：", QRect(20, 84, 48, 10), kChainBox);
    m_operations[1] = AddCheckBox(u"减法：", QRect(27, 121, 40, 10), kSubtractBox);
    m_operations[2] = AddCheckBox(u"乘法：", QRect(27, 157, 40, 10), kMultiplyBox);
    m_operations[3] = AddCheckBox(u"除法：", QRect(27, 193, 40, 10), kDivideBox);

    std::array<int, kVerticalSliderCount> values{};
    // Index i is both the slider's VerticalSlider value and its place in kSliderUnits, kSliderIds
    // and kValueLabelIds, so all four must keep one order.
    for (std::size_t i = 0; i < kSliderUnits.size(); ++i) {
        const auto which = static_cast<VerticalSlider>(i);
        const DigitRange range = RangeOf(which);
        const QRect units = kSliderUnits[i];
        // The value label is the slider's left-hand buddy.
        AddSlider({kSliderIds[i], units, range.low, range.high, 1, kValueLabelIds[i],
                   QRect(units.left() - 14, units.top() + 3, 12, 9), i == 0 ? u"20" : u"5",
                   Qt::AlignRight | Qt::AlignVCenter});
        // Values are gathered here and set together below, so no coupling runs while the sliders
        // are still being built.
        values[i] = SliderValue(settings, which);
    }
    // Positions first, couplings after: the record comes from the file already coupled.
    SetSliderValues(values);

    const std::array<std::uint8_t, 5> flags{settings.enableAdd, settings.enableSub, settings.enableMul,
                                            settings.enableDiv, settings.enableChain};
    for (std::size_t i = 0; i < m_operations.size(); ++i)
        m_operations[i]->setChecked(flags[i] != 0);
    // The rectangle is where the note shows when the last ticked operation is refused an untick.
    KeepOneTicked(m_operations, QRect(10, 214, 64, 9));
    m_random->setChecked(settings.randomDigits != 0);
    // The box was ticked before the handler below was connected, so the sliders are greyed here
    // once to match it.
    EnableWidthSliders(!m_random->isChecked());
    // clicked fires only for the user's clicks, not for setChecked calls.
    connect(m_random, &QCheckBox::clicked, this, [this] { EnableWidthSliders(!m_random->isChecked()); });

    if (m_entry != nullptr) {
        // Between the operations and the buttons, right of where the refusal note may show.
        m_autoAdvance = AddCheckBox(u"写完一格自动跳到下一格", QRect(128, 213, 128, 10), kAutoAdvanceBox);
        m_autoAdvance->setChecked(m_entry->autoAdvance);
    }

    AddOkAndCancel(QRect(78, 226, 50, 14), QRect(142, 226, 50, 14));
}

// Rebuilds the widths from every shown value rather than from `value`, and asks CouplingOf for at
// most one follow-on move.
void VerticalSettingsDialog::SliderMoved(int index, int /*value*/)
{
    // Only the slider fields are filled; the operation flags keep their defaults.
    VerticalSettings working;
    const std::vector<int>& values = ShownValues();
    for (std::size_t i = 0; i < values.size(); ++i)
        SliderValue(working, static_cast<VerticalSlider>(i)) = values[i];
    CouplingStep step{};
    // Moving the coupled slider runs this again for it, so its own coupling follows in turn.
    if (CouplingOf(working, static_cast<VerticalSlider>(index), step))
        Slider(step.slider)->setValue(step.value);
}

void VerticalSettingsDialog::EnableWidthSliders(bool enabled)
{
    // Starts at 1: slider 0 is the exercise count, which stays usable when widths are random.
    for (int i = 1; i < SliderCount(); ++i) {
        DrillSettingsDialog::Slider(i)->setEnabled(enabled);
        DrillSettingsDialog::ValueLabel(i)->setEnabled(enabled);
    }
}

// Writes everything shown into the record and options, then closes as Accepted; Cancel never runs
// this, so the record stays as it was.
void VerticalSettingsDialog::accept()
{
    const std::vector<int>& values = ShownValues();
    for (std::size_t i = 0; i < values.size(); ++i)
        SliderValue(m_settings, static_cast<VerticalSlider>(i)) = values[i];
    // Pointers in the same order as m_operations, so index i pairs each flag with its box.
    std::array<std::uint8_t*, 5> flags{&m_settings.enableAdd, &m_settings.enableSub, &m_settings.enableMul,
                                       &m_settings.enableDiv, &m_settings.enableChain};
    for (std::size_t i = 0; i < flags.size(); ++i)
        *flags[i] = m_operations[i]->isChecked() ? 1 : 0;
    m_settings.randomDigits = m_random->isChecked() ? 1 : 0;
    // m_autoAdvance was created only when entry options were given, so the same test guards it
    // here.
    if (m_entry != nullptr)
        m_entry->autoAdvance = m_autoAdvance->isChecked();
    QDialog::accept();
}

} // namespace tallix::vertical

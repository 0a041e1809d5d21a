// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The vertical drill's settings dialog: the number of exercises, the five operations (the last
// ticked one cannot be unticked), the operand widths of each operation on ten sliders whose value
// labels follow the thumbs as they move, and the random-width switch that greys the ten width
// sliders. The sliders keep their couplings while they move: the narrower operand follows the
// wider one, and the multiplication widths are lowered in turn until they add up to at most 10.
// A switch below lets the entry box move on by itself once a digit is written.
// OK writes the shown values into the record it was given; Cancel leaves it untouched.

#include "drills/common/screen/DrillSettingsDialog.h"
#include "drills/vertical/VerticalEntryOptions.h"
#include "drills/vertical/VerticalSettings.h"

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QSlider;

namespace tallix::vertical {

class VerticalSettingsDialog : public drills::DrillSettingsDialog
{
    Q_OBJECT
public:
    // Control ids, sliders and value labels in the order of VerticalSlider.
    static constexpr std::array<int, kVerticalSliderCount> kSliderIds{1119, 1124, 1125, 1127, 1128, 1131,
                                                                      1132, 1135, 1136, 1038, 1037};
    static constexpr std::array<int, kVerticalSliderCount> kValueLabelIds{1139, 1120, 1121, 1126, 1129, 1130,
                                                                          1133, 1134, 1137, 1123, 1122};
    static constexpr int kAddBox = 1114;
    static constexpr int kSubtractBox = 1115;
    static constexpr int kMultiplyBox = 1116;
    static constexpr int kDivideBox = 1117;
    static constexpr int kChainBox = 1118;
    static constexpr int kRandomBox = 1138;
    static constexpr int kAutoAdvanceBox = 1140;

    // `entry`, when given, is the entry options the switch edits with the rest; without them the
    // switch is not shown.
    VerticalSettingsDialog(VerticalSettings& settings, QWidget* parent,
                           VerticalEntryOptions* entry = nullptr);

    // Shows the dialog modally and returns QDialog::Accepted or QDialog::Rejected. Under a test
    // responder the dialog is handed to the responder instead, which works its controls and ends
    // it through the OK or Cancel button (no button: Cancel).
    int Run() { return DrillSettingsDialog::Run(*this); }
    static void SetResponder(std::function<void(VerticalSettingsDialog&)> responder)
    {
        ResponderFor<VerticalSettingsDialog>() = std::move(responder);
    }

    QSlider* Slider(VerticalSlider slider) const
    {
        return DrillSettingsDialog::Slider(static_cast<int>(slider));
    }
    QLabel* ValueLabel(VerticalSlider slider) const
    {
        return DrillSettingsDialog::ValueLabel(static_cast<int>(slider));
    }
    // The working value of a slider, as its label shows it.
    int ShownValue(VerticalSlider slider) const { return ShownValues()[static_cast<std::size_t>(slider)]; }

    void accept() override;

protected:
    void SliderMoved(int index, int value) override;

private:
    void EnableWidthSliders(bool enabled);

    VerticalSettings& m_settings;
    VerticalEntryOptions* m_entry = nullptr;
    QCheckBox* m_autoAdvance = nullptr;
    std::array<QCheckBox*, 5> m_operations{}; // add, subtract, multiply, divide, chain
    QCheckBox* m_random = nullptr;
};

} // namespace tallix::vertical

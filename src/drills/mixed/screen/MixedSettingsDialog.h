// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The mixed drill's settings dialog: set size, steps, digits, decimals and bracket depth on five
// sliders whose value labels follow the thumbs as they move, the four operations (at least one
// stays ticked) and the exercise form. OK writes the shown values into the record it was given;
// Cancel and the close box leave the record untouched.

#include "drills/common/screen/DrillSettingsDialog.h"
#include "drills/mixed/MixedDrillSettings.h"

#include <array>
#include <functional>

class QCheckBox;

namespace tallix::mixed {

class MixedSettingsDialog : public drills::DrillSettingsDialog
{
    Q_OBJECT
public:
    // Control ids of the dialog.
    static constexpr int kFormBox = 1045;
    static constexpr int kAddBox = 1043;
    static constexpr int kSubtractBox = 1047;
    static constexpr int kMultiplyBox = 1044;
    static constexpr int kDivideBox = 1048;
    // Sliders and their value labels, in the order of the record's five integers.
    static constexpr std::array<int, 5> kSliderIds{1032, 1035, 1036, 1037, 1038};
    static constexpr std::array<int, 5> kValueLabelIds{1033, 1034, 1039, 1040, 1041};

    // The caption under the form box: what ticked and clear ask for.
    static const char16_t* const kFormCaption;

    MixedSettingsDialog(MixedDrillSettings& settings, QWidget* parent);

    // Shows the dialog modally and returns QDialog::Accepted or QDialog::Rejected. Under a test
    // responder the dialog is handed to the responder instead, which works its controls and ends
    // it through the OK or Cancel button (no button: Cancel).
    int Run() { return DrillSettingsDialog::Run(*this); }
    static void SetResponder(std::function<void(MixedSettingsDialog&)> responder)
    {
        ResponderFor<MixedSettingsDialog>() = std::move(responder);
    }

    void accept() override;

private:
    MixedDrillSettings& m_settings;
    QCheckBox* m_form = nullptr;
    std::array<QCheckBox*, 4> m_operations{}; // add, subtract, multiply, divide
};

} // namespace tallix::mixed

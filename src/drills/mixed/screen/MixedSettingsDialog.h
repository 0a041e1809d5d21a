#pragma once

// The mixed drill's settings dialog: set size, steps, digits, decimals and bracket depth on five
// sliders whose value labels follow the thumbs as they move, the four operations (at least one
// stays ticked) and the exercise form. OK writes the shown values into the record it was given;
// Cancel and the close box leave the record untouched.

#include "drills/mixed/MixedDrillSettings.h"
#include "shell/DrillSettingsDialog.h"

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace tallix::mixed {

class MixedSettingsDialog : public shell::DrillSettingsDialog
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

    MixedSettingsDialog(MixedDrillSettings& settings, QWidget* parent);

    // Shows the dialog modally and returns QDialog::Accepted or QDialog::Rejected. Under a test
    // responder the dialog is handed to the responder instead, which works its controls and ends
    // it through the OK or Cancel button (no button: Cancel).
    int Run();
    static void SetResponder(std::function<void(MixedSettingsDialog&)> responder);

    QSlider* Slider(int index) const { return m_sliders[static_cast<std::size_t>(index)]; }
    QLabel* ValueLabel(int index) const { return m_valueLabels[static_cast<std::size_t>(index)]; }
    // The check box of id 1043, 1044, 1045, 1047 or 1048, or nullptr.
    QCheckBox* CheckBox(int id) const;
    // The integers the value labels show.
    const std::array<int, 5>& ShownValues() const { return m_values; }

    void accept() override;

private:
    void RefreshValueLabels();

    MixedDrillSettings& m_settings;
    std::array<QSlider*, 5> m_sliders{};
    std::array<QLabel*, 5> m_valueLabels{};
    std::array<int, 5> m_values{};
    QCheckBox* m_form = nullptr;
    std::array<QCheckBox*, 4> m_operations{}; // add, subtract, multiply, divide
};

} // namespace tallix::mixed

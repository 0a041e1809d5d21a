// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// What the two drills' settings dialogs share: the dialog's frame and font, group boxes, captions,
// check boxes with their caption on the left, sliders whose value labels follow the thumbs as they
// move, OK and Cancel at their places, the rule that the last ticked operation stays ticked, and
// running modally or, in tests, through a responder that works the controls instead of a person.

#include <QDialog>
#include <QHash>
#include <QRect>

#include <functional>
#include <span>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace tallix::drills {

class DrillSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }
    // The check box of this id, or nullptr.
    QCheckBox* CheckBox(int id) const { return m_checkBoxes.value(id, nullptr); }
    QSlider* Slider(int index) const { return m_sliders[static_cast<std::size_t>(index)]; }
    QLabel* ValueLabel(int index) const { return m_valueLabels[static_cast<std::size_t>(index)]; }
    // The note that tells why a click did not clear the last ticked operation; hidden until then.
    QLabel* RefusalNote() const { return m_refusalNote; }
    // The integers the value labels show, in the order the sliders were added.
    const std::vector<int>& ShownValues() const { return m_values; }

protected:
    // A fixed-size dialog of `sizeUnits` dialog units with its title.
    DrillSettingsDialog(QWidget* parent, const QString& title, QSize sizeUnits);

    // A group box behind the controls, at a rectangle in dialog units.
    void AddGroupBox(const QRect& units, const QString& title = QString());
    void AddCaption(const char16_t* text, const QRect& units);
    // A caption whose top left stands at `units`, as large as its text.
    void AddCaption(const char16_t* text, const QPoint& units);
    // A check box with its caption on its left.
    QCheckBox* AddCheckBox(const char16_t* text, const QRect& units, int id);

    struct SliderPlace
    {
        int id;
        QRect units;
        int low;
        int high;
        int pageStep;
        int labelId;
        QRect labelUnits;
        const char16_t* labelText; // what the label shows before the slider takes its value
        Qt::Alignment labelAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    };
    // A horizontal slider without ticks and its value label; the index is the order of adding.
    void AddSlider(const SliderPlace& place);
    // Puts every slider at its value (clamped to its range), shows the values and lets the labels
    // follow the thumbs from now on. Tracking is on: a label follows while the thumb is dragged,
    // not only on release.
    void SetSliderValues(std::span<const int> values);
    // Slider `index` moved to `value`; it has stored the value and shown it.
    virtual void SliderMoved(int /*index*/, int /*value*/) {}
    int SliderCount() const { return static_cast<int>(m_sliders.size()); }

    // OK (the default button, accept) and Cancel (reject) at rectangles in dialog units.
    void AddOkAndCancel(const QRect& okUnits, const QRect& cancelUnits);
    // A click that would clear the last ticked box of `operations` ticks it again and shows the
    // note at `noteUnits` saying why; the next click that is not refused hides it.
    void KeepOneTicked(std::span<QCheckBox* const> operations, const QRect& noteUnits);

    // Shows `dialog` modally, enlarged for reading, and returns QDialog::Accepted or Rejected.
    // Under its type's responder the dialog is handed to it instead; it ends the dialog through
    // OK or Cancel (no button: Cancel).
    template <typename Dialog> static int Run(Dialog& dialog)
    {
        if (const std::function<void(Dialog&)>& responder = ResponderFor<Dialog>()) {
            dialog.setResult(QDialog::Rejected);
            responder(dialog);
            return dialog.result();
        }
        return dialog.ShowModal();
    }
    template <typename Dialog> static std::function<void(Dialog&)>& ResponderFor()
    {
        static std::function<void(Dialog&)> responder;
        return responder;
    }

private:
    int ShowModal();

    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QHash<int, QCheckBox*> m_checkBoxes;
    QLabel* m_refusalNote = nullptr;
    std::vector<QSlider*> m_sliders;
    std::vector<QLabel*> m_valueLabels;
    std::vector<int> m_values;
};

} // namespace tallix::drills

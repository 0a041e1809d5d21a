#pragma once

// What the two drills' settings dialogs share: OK and Cancel at their places, the rule that the
// last ticked operation stays ticked, and running modally or, in tests, through a responder that
// works the controls instead of a person.

#include <QDialog>
#include <QRect>

#include <functional>
#include <span>

class QCheckBox;
class QPushButton;

namespace tallix::shell {

class DrillSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    explicit DrillSettingsDialog(QWidget* parent);

    // OK (the default button, accept) and Cancel (reject) at rectangles in dialog units.
    void AddOkAndCancel(const QRect& okUnits, const QRect& cancelUnits);
    // A click that would clear the last ticked box of `operations` ticks it again.
    void KeepOneTicked(std::span<QCheckBox* const> operations);

    // Shows `dialog` modally, enlarged for reading, and returns QDialog::Accepted or Rejected.
    // Under a responder the dialog is handed to it instead; it ends the dialog through OK or
    // Cancel (no button: Cancel).
    template <typename Dialog> static int Run(Dialog& dialog, const std::function<void(Dialog&)>& responder)
    {
        if (responder) {
            dialog.setResult(QDialog::Rejected);
            responder(dialog);
            return dialog.result();
        }
        return dialog.ShowModal();
    }

private:
    int ShowModal();

    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace tallix::shell

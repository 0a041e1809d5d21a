/*
 * Builds the OK and Cancel buttons the drills' settings dialogs share, holds a group of operation
 * check boxes to at least one ticked, and runs a dialog modally after scaling it, unless the
 * program is already ending.
 */
#include "shell/DrillSettingsDialog.h"

#include "platform/DisplayScale.h"
#include "platform/ProgramEnding.h"
#include "shell/ScreenInfo.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace tallix::shell {

DrillSettingsDialog::DrillSettingsDialog(QWidget* parent) : QDialog(parent) {}

void DrillSettingsDialog::AddOkAndCancel(const QRect& okUnits, const QRect& cancelUnits)
{
    m_ok = new QPushButton(QStringLiteral("确定"), this);
    // Only OK is the default, so Enter accepts unless focus is on a button that handles Enter
    // itself.
    m_ok->setGeometry(DialogUnitsToPixels(okUnits));
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_cancel = new QPushButton(QStringLiteral("取消"), this);
    m_cancel->setGeometry(DialogUnitsToPixels(cancelUnits));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void DrillSettingsDialog::KeepOneTicked(std::span<QCheckBox* const> operations)
{
    // The boxes are copied into a vector that each lambda holds by value, so the check still works
    // after the caller's span is gone.
    const std::vector<QCheckBox*> boxes(operations.begin(), operations.end());
    for (QCheckBox* box : boxes) {
        // clicked fires after the box has toggled, so when no box is ticked any more the one just
        // cleared is ticked again.
        connect(box, &QCheckBox::clicked, this, [boxes, box] {
            if (std::none_of(boxes.begin(), boxes.end(), [](const QCheckBox* b) { return b->isChecked(); }))
                box->setChecked(true);
        });
    }
}

int DrillSettingsDialog::ShowModal()
{
    // While the program ends, no dialog is shown and the result is Rejected, as if Cancel had been
    // pressed.
    if (platform::IsProgramEnding())
        return QDialog::Rejected;
    platform::ScaleDialog(this);
    return exec();
}

} // namespace tallix::shell

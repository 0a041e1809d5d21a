// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The dialog before a worksheet is made from a drill screen: how many exercises, the title, the
// answer key on or off, and whether the sheet is saved as a PDF file or printed. It wears the
// look of the drills' settings dialogs.

#include "drills/common/screen/DrillSettingsDialog.h"

#include <QString>

#include <functional>

class QLineEdit;
class QRadioButton;

namespace tallix::drills {

enum class SheetTarget
{
    PdfFile,
    Printer,
};

struct WorksheetChoice
{
    int count = 10;
    QString title;
    bool key = true;
    SheetTarget target = SheetTarget::PdfFile;
};

class WorksheetDialog : public DrillSettingsDialog
{
    Q_OBJECT
public:
    // Control ids.
    static constexpr int kCountSliderId = 1301;
    static constexpr int kCountLabelId = 1302;
    static constexpr int kTitleBoxId = 1303;
    static constexpr int kKeyBoxId = 1304;
    static constexpr int kPdfButtonId = 1305;
    static constexpr int kPrintButtonId = 1306;
    // Long titles would crowd the header's blanks.
    static constexpr int kTitleLength = 20;

    // The controls start at `defaults`; an empty title confirmed falls back to `defaultTitle`.
    WorksheetDialog(const WorksheetChoice& defaults, const QString& defaultTitle, QWidget* parent);

    // Shows the dialog modally and returns QDialog::Accepted or QDialog::Rejected; under a test
    // responder the responder works the controls and ends it through OK or Cancel.
    int Run() { return DrillSettingsDialog::Run(*this); }
    static void SetResponder(std::function<void(WorksheetDialog&)> responder)
    {
        ResponderFor<WorksheetDialog>() = std::move(responder);
    }

    // What the controls say now.
    WorksheetChoice Choice() const;

    QSlider* CountSlider() const { return Slider(0); }
    QLineEdit* TitleBox() const { return m_title; }
    QCheckBox* KeyBox() const { return CheckBox(kKeyBoxId); }
    QRadioButton* PdfButton() const { return m_pdf; }
    QRadioButton* PrintButton() const { return m_print; }

private:
    QString m_defaultTitle;
    QLineEdit* m_title = nullptr;
    QRadioButton* m_pdf = nullptr;
    QRadioButton* m_print = nullptr;
};

} // namespace tallix::drills

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/common/screen/WorksheetDialog.h"

#include "shell/ScreenInfo.h"
#include "worksheet/Worksheet.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include <array>

using tallix::shell::DialogUnitsToPixels;

namespace tallix::drills {

// Each control's rectangle is given in dialog units and turned into pixels, either by the Add
// helpers or directly through DialogUnitsToPixels.
WorksheetDialog::WorksheetDialog(const WorksheetChoice& defaults, const QString& defaultTitle,
                                 QWidget* parent)
    : DrillSettingsDialog(parent, QStringLiteral("打印练习纸"), QSize(200, 134)), m_defaultTitle(defaultTitle)
{
    AddGroupBox(QRect(7, 4, 186, 68));
    AddCaption(u"出题数量：", QPoint(16, 16));
    // The slider runs from the worksheet's minimum to its maximum sheet count and starts at 10.
    // Its label, with id kCountLabelId, shows "10" right-aligned.
    AddSlider({kCountSliderId, QRect(80, 12, 104, 15), worksheet::kMinSheetCount, worksheet::kMaxSheetCount,
               10, kCountLabelId, QRect(58, 15, 18, 9), u"10", Qt::AlignRight | Qt::AlignVCenter});
    // Replaces the slider's starting 10 with the caller's default count.
    SetSliderValues(std::array<int, 1>{defaults.count});

    AddCaption(u"标题：", QPoint(16, 37));
    m_title = new QLineEdit(defaults.title, this);
    // The hand-made controls get their id, as text, for their object name.
    m_title->setObjectName(QString::number(kTitleBoxId));
    // Typed titles stop at kTitleLength characters.
    m_title->setMaxLength(kTitleLength);
    m_title->setGeometry(DialogUnitsToPixels(QRect(58, 34, 126, 13)));

    AddCheckBox(u"附答案：", QRect(13, 55, 55, 10), kKeyBoxId)->setChecked(defaults.key);

    AddGroupBox(QRect(7, 76, 186, 30), QStringLiteral("输出"));
    m_pdf = new QRadioButton(QStringLiteral("保存为 PDF 文件"), this);
    m_pdf->setObjectName(QString::number(kPdfButtonId));
    m_pdf->setGeometry(DialogUnitsToPixels(QRect(16, 88, 84, 10)));
    // Both radio buttons share this parent, so Qt's auto-exclusivity keeps only one checked.
    // Printer checks the print button; any other target checks PDF.
    m_print = new QRadioButton(QStringLiteral("打印"), this);
    m_print->setObjectName(QString::number(kPrintButtonId));
    m_print->setGeometry(DialogUnitsToPixels(QRect(110, 88, 60, 10)));
    (defaults.target == SheetTarget::Printer ? m_print : m_pdf)->setChecked(true);

    AddOkAndCancel(QRect(42, 114, 50, 14), QRect(108, 114, 50, 14));
}

WorksheetChoice WorksheetDialog::Choice() const
{
    WorksheetChoice choice;
    choice.count = ShownValues()[0];
    // A title of only spaces trims to empty and takes m_defaultTitle instead.
    choice.title = m_title->text().trimmed();
    if (choice.title.isEmpty())
        choice.title = m_defaultTitle;
    choice.key = KeyBox()->isChecked();
    // Only the print button is read, so if it is unchecked the target is PdfFile.
    choice.target = m_print->isChecked() ? SheetTarget::Printer : SheetTarget::PdfFile;
    return choice;
}

} // namespace tallix::drills

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Where a worksheet made on a screen goes: a PDF file the pupil names in the file dialog, or a
// printer chosen in the platform's print dialog. Both dialogs live here, and tests answer them
// through a responder instead of a person.

#include "worksheet/Worksheet.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace tallix::platform {

// "练习纸-YYYY-MM-DD.pdf" in the user's documents folder (the home folder without one).
QString DefaultSheetPdfPath(const QDate& date);

// The save dialog for a PDF file, starting at `suggestedPath`; an empty string when cancelled.
QString AskSheetPdfPath(QWidget* owner, const QString& suggestedPath);

// Sets `printer` up for a worksheet: A4 portrait, painted from the paper's corner, so that the
// layout's own margins are the only ones and the pages match the PDF file's.
void PrepareSheetPrinter(QPrinter& printer);

// A printer prepared as above for the document `name`, chosen and set up in the print dialog;
// null when cancelled.
std::shared_ptr<QPrinter> ChooseSheetPrinter(QWidget* owner, const QString& name);

// The file a printer writes when the print dialog's "print to file" was chosen, in the platform's
// notation; empty for a real printer.
QString SheetPrinterFile(const QPrinter& printer);

// Paints `sheet` on `printer`, which the dialog may have changed, from the paper's corner. False
// when the printer refuses to paint.
bool PrintSheet(const worksheet::Sheet& sheet, QPrinter& printer);

// Tests: answer the dialogs without showing them; empty functions restore the real dialogs.
struct SheetDialogResponder
{
    // The path chosen for the suggested one, or an empty string to cancel.
    std::function<QString(const QString& suggestedPath)> pdfPath;
    // Sets the printer up as a person would and returns whether to print.
    std::function<bool(QPrinter& printer)> printer;
};
void SetSheetDialogResponder(SheetDialogResponder responder);

} // namespace tallix::platform

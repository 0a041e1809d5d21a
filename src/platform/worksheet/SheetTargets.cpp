// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/worksheet/SheetTargets.h"

#include "platform/ProgramEnding.h"
#include "platform/worksheet/WorksheetPdf.h"

#include <QDir>
#include <QFileDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <utility>

namespace tallix::platform {

namespace {

// The function-local static holds one responder for the program, built on first use. Both dialogs
// read it on every call, so a new responder applies from the next dialog on.
SheetDialogResponder& Responder()
{
    static SheetDialogResponder responder;
    return responder;
}

} // namespace

void SetSheetDialogResponder(SheetDialogResponder responder)
{
    // Moving in a responder with empty functions brings back the real dialogs.
    Responder() = std::move(responder);
}

QString DefaultSheetPdfPath(const QDate& date)
{
    // Falls back to the home folder when the documents location is unknown or does not exist. The
    // date goes into the name in ISO year-month-day form.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("练习纸-%1.pdf").arg(date.toString(Qt::ISODate)));
}

QString AskSheetPdfPath(QWidget* owner, const QString& suggestedPath)
{
    // A test responder answers first, even while the program is ending. Without one, an ending
    // program shows no dialog and returns an empty path, the same as a cancel.
    if (Responder().pdfPath)
        return Responder().pdfPath(suggestedPath);
    if (IsProgramEnding())
        return QString();
    QString path = QFileDialog::getSaveFileName(owner, QStringLiteral("保存练习纸"), suggestedPath,
                                                QStringLiteral("PDF 文件 (*.pdf)"));
    // A name typed without its ending still makes a PDF file others recognise.
    if (!path.isEmpty() && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    return path;
}

void PrepareSheetPrinter(QPrinter& printer)
{
    // Zero margins together with full-page painting put the origin at the paper's corner, which
    // PaintSheet's millimetre positions assume.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true);
}

std::shared_ptr<QPrinter> ChooseSheetPrinter(QWidget* owner, const QString& name)
{
    // Shared ownership lets the caller keep the printer after the dialog closes. On a cancel, null
    // is returned and the printer is released with the last reference.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    PrepareSheetPrinter(*printer);
    printer->setDocName(name);
    bool chosen = false;
    if (Responder().printer) {
        chosen = Responder().printer(*printer);
    } else if (!IsProgramEnding()) {
        QPrintDialog dialog(printer.get(), owner);
        dialog.setWindowTitle(QStringLiteral("打印练习纸"));
        // While the program is ending and no responder is set, chosen stays false and null is
        // returned.
        chosen = dialog.exec() == QDialog::Accepted;
    }
    return chosen ? printer : nullptr;
}

QString SheetPrinterFile(const QPrinter& printer)
{
    // An empty output name means a real printer. Otherwise the path is given with the platform's
    // separators.
    return printer.outputFileName().isEmpty() ? QString()
                                              : QDir::toNativeSeparators(printer.outputFileName());
}

bool PrintSheet(const worksheet::Sheet& sheet, QPrinter& printer)
{
    // Whatever margins the dialog left, the layout keeps its own from the paper's edge.
    printer.setFullPage(true);
    return PaintSheet(sheet, printer);
}

} // namespace tallix::platform

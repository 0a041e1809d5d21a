// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/FileDialog.h"

#include "platform/ProgramEnding.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace tallix::platform {

namespace {

// Function-local static, so the responder exists on first use. It stays empty until a test sets
// one through SetSaveFileResponder.
std::function<QString(const QString&)>& Responder()
{
    static std::function<QString(const QString&)> responder;
    return responder;
}

} // namespace

QString DocumentsPath(const QString& fileName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A missing documents location, or one whose folder was never created, falls back to the home
    // folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileName);
}

QString AskSaveFilePath(QWidget* owner, const QString& caption, const QString& suggestedPath,
                        const QString& filter, const QString& suffix)
{
    // Stays empty when nothing answers, and the suffix step skips empty paths, so a cancel stays a
    // cancel. For example, "report" with suffix ".csv" becomes "report.csv", while "Report.CSV" is
    // kept as typed.
    QString path;
    // A set responder answers even while the program is ending. Without one, an ending program
    // gets an empty path, as if cancelled.
    if (Responder())
        path = Responder()(suggestedPath);
    else if (!IsProgramEnding())
        path = QFileDialog::getSaveFileName(owner, caption, suggestedPath, filter);
    // A name typed without its ending still makes a file others recognise.
    if (!path.isEmpty() && !suffix.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    return path;
}

void SetSaveFileResponder(std::function<QString(const QString& suggestedPath)> responder)
{
    Responder() = std::move(responder);
}

} // namespace tallix::platform

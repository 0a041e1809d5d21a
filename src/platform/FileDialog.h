// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The platform's save-file dialog for what a screen exports, and the folder it starts in. Tests
// answer it through a responder instead of a person.

#include <QString>

#include <functional>

class QWidget;

namespace tallix::platform {

// `fileName` in the user's documents folder (the home folder without one).
QString DocumentsPath(const QString& fileName);

// The save dialog titled `caption`, starting at `suggestedPath`, offering files of `filter`
// ("CSV 表格 (*.csv)"); a name typed without `suffix` gets it. An empty string when cancelled,
// and always while the program is ending.
QString AskSaveFilePath(QWidget* owner, const QString& caption, const QString& suggestedPath,
                        const QString& filter, const QString& suffix);

// Tests: the path chosen for the suggested one, or an empty string to cancel; an empty function
// restores the real dialog.
void SetSaveFileResponder(std::function<QString(const QString& suggestedPath)> responder);

} // namespace tallix::platform

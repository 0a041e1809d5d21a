// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Once the program has been told to end from outside (a termination signal, the session ending),
// nobody is there to answer: message boxes and panels are not shown (their text goes to standard
// error and they answer as closing them would), dialogs are not opened, and pauses stop waiting so
// that whatever animation is under way runs to its end at once.

class QString;

namespace tallix::platform {

void SetProgramEnding(bool ending);
bool IsProgramEnding();

// What a box would have shown, written to standard error for whoever started the program from a
// terminal or reads the session's log.
void ReportOnStandardError(const QString& caption, const QString& text);

} // namespace tallix::platform

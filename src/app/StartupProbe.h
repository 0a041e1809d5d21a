// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Developer measurement of start-up cost: when TALLIX_STARTUP_PROBE is set, the program prints the
// wall-clock time (nanoseconds since the epoch) at which the menu was first painted, its resident
// memory and the processor time it used so far, then ends. scripts/measure-startup.sh drives it.
// With TALLIX_STARTUP_PROBE=media it first lets the work that follows the menu's first paint run
// (the sound module comes then), and also prints where the program took its media from: the data
// folder, each file it looks for there (present or missing), and the program's own files mapped
// into the process. scripts/test-package.sh checks an installed package with it.

class QApplication;

namespace tallix::app {

void InstallStartupProbe(QApplication& application);

} // namespace tallix::app

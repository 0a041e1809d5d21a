// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Developer measurement of start-up cost: when TALLIX_STARTUP_PROBE is set, the program prints the
// wall-clock time (nanoseconds since the epoch) at which the menu was first painted, its resident
// memory and the processor time it used so far, then ends. scripts/measure-startup.sh drives it.

class QApplication;

namespace tallix::app {

void InstallStartupProbe(QApplication& application);

} // namespace tallix::app

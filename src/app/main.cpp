// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// Tallix: maths practice for primary-school pupils.

#include "app/Application.h"
#include "app/ModeRegistry.h"
#include "app/StartupProbe.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("tallix"));
    // Wayland desktops find the window's icon and name through the installed desktop entry.
    application.setDesktopFileName(QStringLiteral("org.tallix.tallix"));
    application.setQuitOnLastWindowClosed(false); // the frame's end, not its last window, ends the program
    tallix::app::InstallStartupProbe(application);
    tallix::app::Application program;
    return program.Run(application, tallix::app::RegisterBuiltInModeScreens);
}

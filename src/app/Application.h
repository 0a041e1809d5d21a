// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The application object: checks the screen, opens the media library and runs the frame until it
// ends; the program ends with it.

#include <QSize>
#include <QString>

#include <functional>

class QApplication;

namespace tallix::app {

class ModeRegistry;

class Application
{
public:
    // The program needs a screen of at least 1024 x 768 device pixels.
    static bool ScreenLargeEnough(const QSize& devicePixels);

    static QString ScreenTooSmallText();
    static QString LibraryMissingText();

    // Start-up steps before the frame: refuses a screen of too few device pixels with the warning box, then
    // opens the media library with `openLibrary`, showing the information box when it fails. Returns whether
    // the program may go on.
    static bool StartupChecks(const QSize& screen, const std::function<bool()>& openLibrary);

    // Runs the whole program with the mode screens that `registerScreens` puts in the
    // registry (modes without one open a placeholder); returns the exit status.
    int Run(QApplication& application, const std::function<void(ModeRegistry&)>& registerScreens);
};

} // namespace tallix::app
